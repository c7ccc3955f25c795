#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "machine/MainSlotsMaths.h"
#include "machine/MainSlotsPayTable.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"

namespace vt {

// This machine's maths on a virtual clock with a scripted random source: a test names the stops
// of the screen it wants and the real spin cycle draws them.
class MachineFixture : public ::testing::Test {
 protected:
  static constexpr int NORMAL_SET = 0;
  static constexpr int FREE_SPIN_SET = 1;
  // A screen of set 0 on which none of the 18 lines pays and nothing triggers.
  static inline const std::vector<int> LOSING_START = {8, 21, 22, 5, 21};

  VirtualScheduler sched;
  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>(std::vector<double>{});
  ScopedRandom scoped{random};

  // A maths object at a level, as the application builds it (21 levels).
  std::shared_ptr<MainSlotsMaths> makeMaths(double balance = 20000, int level = 1) {
    pushStops(LOSING_START, NORMAL_SET);
    auto maths = MainSlotsMaths::make(Money(balance), Money::zero);
    maths->setMaxNumGameLevels(21);
    maths->setGameLevel(level);
    return maths;
  }

  void pushStops(const std::vector<int>& stops, int set) {
    const auto& layout = MainSlotsPayTable::stripLayouts()[static_cast<std::size_t>(set)];
    for (std::size_t reel = 0; reel < stops.size(); ++reel)
      random->pushIndex(static_cast<std::size_t>(stops[reel]), layout[reel].size());
  }

  // Runs the spin cycle to "LOADED" with the given stops (the strip-set pick takes one number).
  void spinTo(SlotsMaths& maths, const std::vector<int>& stops, int set = NORMAL_SET) {
    random->push(0.0);
    pushStops(stops, set);
    maths.startSpining();
    sched.advance(SlotsMaths::FAKE_BET_DELAY);
    ASSERT_EQ(random->remaining(), 0u);
  }

  // The symbols of the three rows, top row first.
  static std::vector<std::vector<int>> rows(const CalcWinResult& result) {
    std::vector<std::vector<int>> rows(3);
    for (const auto& line : result.screenLines) {
      const int row = line.number == 0 ? 1 : line.number == 1 ? 0 : 2;
      rows[static_cast<std::size_t>(row)] = line.symbols;
    }
    return rows;
  }
};

}  // namespace vt
