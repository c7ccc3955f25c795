#pragma once
#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "slots/PayTable.h"
#include "slots/SlotsMaths.h"

namespace vt {

// A small machine that switches every engine extra on. Symbols: 0 wild, 1 to 3 plain, 4 a wild that
// hides (shown disguised until the reels stop), 5 the super wild, 6 the random-bonus trigger (collectable, counted on the screen), 7 the
// main scatter, 8 sticky. Every reel of every set carries the same strip, whose windows are:
//   stop 0: 4 4 4   stop 3: 1 2 3   stop 6: 6 6 6   stop 9: 7 1 2   stop 12: 8 3 3   stop 13: 3 3 4
class TestPayTable : public PayTable {
 public:
  static inline const std::vector<int> STRIP = {4, 4, 4, 1, 2, 3, 6, 6, 6, 7, 1, 2, 8, 3, 3};

  int MaxLines() const override { return 3; }
  const std::vector<SymbolType>& SymbolTypeLookup() const override {
    static const std::vector<SymbolType> types = [] {
      std::vector<SymbolType> t(9);
      t[0].wild = true;
      t[4].wild = t[4].canHide = true;
      t[5].wild = t[5].isFxSym = true;
      t[6].bonusID = BONUS_A;
      t[6].scatterMode = t[6].collectable = true;
      t[7].bonusID = MAIN_SCATTER;
      t[7].scatterMode = t[7].mainScatter = true;
      t[8].sticky = true;
      return t;
    }();
    return types;
  }
  const std::vector<SymbolPays>& PayTableLookup() const override {
    static const std::vector<SymbolPays> pays = {
        SymbolPays({0, 0, 20, 40, 80}), SymbolPays({0, 0, 10, 20, 40}), SymbolPays({0, 0, 5, 10, 20}),
        SymbolPays({0, 0, 2, 4, 8}),    SymbolPays({0, 0, 1, 2, 4}),    SymbolPays({0, 0, 0, 0, 0}),
        SymbolPays({0, 0, 0, 0, 0}),    SymbolPays({0, 0, 2, 3, 5}),    SymbolPays({0, 0, 3, 6, 9}),
    };
    return pays;
  }
  const std::vector<RandomBonusAward>& RandomBonusLookup() const override {
    static const std::vector<RandomBonusAward> awards = {{NO_SYMBOL, 10, 11}, {4, 12, 13}, {NO_SYMBOL, 14, 15}};
    return awards;
  }
  bool wildWinAsSymbol() const override { return false; }
  OptionalSymbol randomBonusTriggerSymbol() const override { return 6; }
  OptionalSymbol hiddenWildSymbol() const override { return 0; }
  OptionalSymbol superWildSymbol() const override { return 5; }
  std::vector<bool> getBonusTriggers(double id) const override {
    return tableRow<bool>({{false, false, true, true, true}, {}, {false, false, true, true, true}}, id, 5);
  }
  std::vector<bool> getBonusReelMask(double) const override { return std::vector<bool>(5, false); }
  std::vector<bool> getWildScatters(double) const override { return std::vector<bool>(6, false); }
  std::vector<int> getBonusFreeSpinsTable(double id) const override { return tableRow<int>({{0, 0, 5, 5, 5}}, id, 5); }

 protected:
  std::vector<std::shared_ptr<ReelStrip>> createReelLayouts() const override {
    std::vector<std::shared_ptr<ReelStrip>> sets;
    for (int set = 0; set < 5; ++set) sets.push_back(std::make_shared<ReelStrip>(StripLayout(5, STRIP)));
    return sets;
  }
};

// The test machine's settings: holds of two spins after a wild or a scatter in free spins, the
// random bonus in normal play, one cent per collectable.
class TestSlotsMaths : public SlotsMaths {
 public:
  int maxLines() const override { return 3; }
  int wildReelHolds() const override { return 2; }
  int scatterReelHolds() const override { return 1; }
  int hidden = 0;
  int hiddenEnabledMode() const override { return hidden; }

 protected:
  using SlotsMaths::SlotsMaths;
};

// Drives the test machine on a virtual clock with a scripted random source.
class TestMachineFixture : public ::testing::Test {
 protected:
  // Rows 1 2 1 2 1 / 2 3 2 3 2 / 3 6 3 6 3: nothing pays, hides or sticks.
  static inline const std::vector<int> LOSING = {3, 4, 3, 4, 3};
  VirtualScheduler sched;
  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>(std::vector<double>{});
  ScopedRandom scoped{random};

  std::shared_ptr<TestSlotsMaths> makeMaths() {
    pushStops(LOSING);
    auto maths = SlotsMaths::create<TestSlotsMaths>(Money(100000), Money::zero, PayTablePtr(PayTable::create<TestPayTable>()));
    maths->setLinesAndStakePerLine(3, Money(10));
    return maths;
  }
  void pushStops(const std::vector<int>& stops) {
    for (const int stop : stops) random->pushIndex(static_cast<std::size_t>(stop), TestPayTable::STRIP.size());
  }
  // The spin cycle to "LOADED"; `extra` are the random numbers the extras draw after the stops.
  void spinTo(SlotsMaths& maths, const std::vector<int>& stops, const std::vector<double>& extra = {}) {
    random->push(0.0);
    pushStops(stops);
    for (const double r : extra) random->push(r);
    maths.startSpining();
    sched.advance(SlotsMaths::FAKE_BET_DELAY);
    ASSERT_EQ(random->remaining(), 0u);
  }
  // Three scatters award free spins; the run starts and its first spin is taken.
  void enterFreeSpin(SlotsMaths& maths) {
    spinTo(maths, {9, 9, 9, 3, 3});
    maths.calcWin(false);
    pushStops(LOSING);
    maths.startFreeSpins();
    maths.doFreeSpin();
  }
  static std::vector<int> screenRow(const CalcWinResult& result, int line) {
    return result.screenLines[static_cast<std::size_t>(line)].symbols;
  }
};

}  // namespace vt
