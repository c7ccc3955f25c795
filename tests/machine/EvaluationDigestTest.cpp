/*
 * Runs three machines through 20000 seeded spins each and compares one number per machine with a
 * recorded one. Every spin draws new reel positions, evaluates them, and feeds the result and then
 * the maths' own state into a Digest. The sequence of random draws is part of what is pinned, so
 * an extra or reordered draw changes the digest as surely as a wrong win. A mismatch shows that
 * something changed, not which field or spin.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "machine/MainSlotsMaths.h"
#include "platform/core/Random.h"
#include "slots/PayTable.h"
#include "slots/SlotsMaths.h"

namespace vt {
namespace {

// A 64-bit FNV-1a digest of every field of a run of evaluations. The evaluation is tuned for speed
// (flat tables, reused buffers, cached settings); any drift in what it reports, in any field and
// on any spin, changes the digest.
class Digest {
 public:
  // Takes the eight bytes lowest first by shifting, so the digest does not depend on the host's
  // byte order. The exclusive-or comes before the multiplication, as FNV-1a requires, and the
  // product wraps modulo 2^64.
  void add(std::uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      _hash ^= (value >> (8 * byte)) & 0xFF;
      _hash *= 0x100000001B3ull;
    }
  }
  // Widened with its sign, so -1 enters as eight bytes of 0xFF and every int takes the same eight
  // steps.
  void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
  void add(bool value) { add(value ? 1 : 0); }
  // Hashes the bits, not the value: a NaN, which never equals itself, still digests the same each
  // time, while 0.0 and -0.0 count as different.
  void add(double value) { add(std::bit_cast<std::uint64_t>(value)); }
  void add(Money value) { add(value.value()); }
  // The length goes in first to keep neighbours apart; otherwise "ab" then "c" would digest like
  // "a" then "bc".
  void add(const std::string& text) {
    add(static_cast<int>(text.size()));
    for (const char c : text) add(static_cast<int>(c));
  }
  void add(const ReelAndStop& cell) {
    add(cell.reel);
    add(cell.stop);
    add(cell.row);
  }
  // The count keeps {1}, {2, 3} distinct from {1, 2}, {3}, and an empty list still leaves its
  // mark. Elements go through the overload for their type.
  template <class T>
  void add(const std::vector<T>& values) {
    add(static_cast<int>(values.size()));
    for (const T& value : values) add(value);
  }
  // The order of these calls is part of the recorded digests: adding, dropping or moving one
  // changes the numbers even when the evaluation is unchanged.
  void add(const CalcWinResult& result) {
    const auto& lines = result.lineResults;
    add(static_cast<int>(lines.winingLines.size()));
    for (const WinLine& line : lines.winingLines) {
      add(line.number);
      add(line.win);
      add(line.stops);
      add(line.run);
      add(line.symbols);
      add(line.winSymbol);
      add(line.winLineWilds);
    }
    add(lines.winTotal);
    add(lines.maxRun);
    add(lines.bonusSymbolRuns);
    add(lines.bonusSymbolWins);
    add(lines.bonusSetForAnimate);
    add(lines.endBonusSymbolRun);
    const auto& screen = result.onScreenResults;
    add(screen.totalScatterWin);
    add(screen.endBonusSymbolCount);
    add(screen.collectables);
    add(screen.collectSymbol);
    add(screen.bonusSymbolRuns);
    add(screen.bonusSymbolWins);
    add(screen.bonusSymbols);
    add(screen.animateBonus);
    add(screen.setForAnimate);
    add(result.minimumRunsNeeded);
    add(static_cast<int>(result.screenLines.size()));
    for (const ScreenLine& line : result.screenLines) {
      add(line.number);
      add(line.symbols);
      add(line.stops);
    }
    add(result.winTotal);
    add(result.bonusResult);
    add(result.progressiveWin);
    add(result.progressiveTriggered);
  }
  // What the maths keeps from an evaluation that settles the spin.
  void addState(const SlotsMaths& maths) {
    add(maths.freeSpins());
    add(maths.lastFreeSpins());
    add(maths.freeSpinWin());
    add(maths.freeSpinsWinMultiplier());
    add(maths.freeSpinModeActive());
    add(maths.numberOfMaxLineRunWins());
    add(maths.collectables());
    add(maths.endBonusSymbolCount());
  }
  std::uint64_t value() const { return _hash; }

 private:
  std::uint64_t _hash = 0xCBF29CE484222325ull;
};

// calcWin takes true for an evaluation that only shows the result, hence the negation. The state
// is added after the evaluation, so a settled spin contributes the free spins it has just awarded.
std::uint64_t digestOfSpins(SlotsMaths& maths, int spins, bool settle) {
  Digest digest;
  for (int spin = 0; spin < spins; ++spin) {
    maths.reelPositions()->nextReelPositions();
    digest.add(maths.calcWin(!settle));
    digest.addState(maths);
  }
  return digest.value();
}

std::shared_ptr<SlotsMaths> machineAtTopBet() {
  auto maths = MainSlotsMaths::make(Money(1e12), Money::zero);
  maths->setMaxNumGameLevels(21);
  maths->setGameLevel(16);
  maths->betMax();
  maths->resetProgressive();
  return maths;
}

std::shared_ptr<SlotsMaths> machineInFreeSpins() {
  auto maths = machineAtTopBet();
  maths->startFreeSpins();
  return maths;
}

// Uses SlotsMaths with the PayTable directly, without MainSlotsMaths, at a total bet of 30 x 10 =
// 300.
std::shared_ptr<SlotsMaths> engineOnThirtyLines() {
  auto maths = SlotsMaths::create(Money(1e9), Money::zero, PayTablePtr(PayTable::create()));
  maths->setLinesAndStakePerLine(30, Money(10));
  return maths;
}

// The digests were recorded from the straightforward evaluation (nested pay-table getters, fresh
// records every spin); each pins every field of 20000 seeded spins.
TEST(EvaluationDigestTest, SeededSpinsReportWhatTheyAlwaysReported) {
  struct Case {
    const char* name;
    // A function, not a finished machine, so that nothing is built before the case's random source
    // is in place.
    std::shared_ptr<SlotsMaths> (*make)();
    bool settle;
    std::uint64_t seed;
    std::uint64_t digest;
  };
  const Case cases[] = {
      {"this machine, paid spins", machineAtTopBet, false, 7, 0x2E7FDA42FD5ECF39ull},
      {"this machine, settled free spins", machineInFreeSpins, true, 11, 0x26FA601F63CFAB5Aull},
      {"the engine's own table on 30 lines", engineOnThirtyLines, false, 3, 0x183B14457CEF94E2ull},
  };
  for (const Case& c : cases) {
    // Has to come before make(), since starting free spins already draws stops; the new seed also
    // keeps each case independent of the ones before it.
    ScopedRandom scoped(std::make_shared<SeededRandom>(c.seed));
    auto maths = c.make();
    EXPECT_EQ(digestOfSpins(*maths, 20000, c.settle), c.digest) << c.name;
  }
}

}  // namespace
}  // namespace vt
