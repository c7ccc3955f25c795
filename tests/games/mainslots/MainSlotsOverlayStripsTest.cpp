#include "MainSlotsFixture.h"

namespace vt::test {
namespace {

// This machine's pay table with symbol 2 hideable: three of it on screen hide behind random
// symbols, which this machine never does. (The opening screen shows none, as it must.)
class HidingTable : public MainSlotsPayTable {
 public:
  const std::vector<SymbolType>& SymbolTypeLookup() const override {
    static std::vector<SymbolType> types;
    if (types.empty()) {
      types = MainSlotsPayTable::SymbolTypeLookup();
      types[2].canHide = true;
    }
    return types;
  }
};

// The scripted draws first; once they run out (the hidden symbols' replacements) always the first
// choice.
class ScriptThenFirst final : public Random {
 public:
  explicit ScriptThenFirst(std::shared_ptr<ScriptedRandom> script) : _script(std::move(script)) {}
  double next() override { return _script->remaining() > 0 ? _script->next() : 0.0; }

 private:
  std::shared_ptr<ScriptedRandom> _script;
};

class MainSlotsOverlayStripsTest : public MainSlotsFixture {
 protected:
  MainSlotsOverlayStripsTest() {
    newMaths = [](Money balance) -> std::shared_ptr<SlotsMaths> {
      return SlotsMaths::create<MainSlotsMaths>(balance, Money::zero, PayTablePtr(PayTable::create<HidingTable>()));
    };
  }
  ScopedRandom fallback{std::make_shared<ScriptThenFirst>(random)};
};

// A spin with hidden symbols is evaluated and reported like any other; the next spin starts with
// the maths back on its own strips and the reels on the same ones.
TEST_F(MainSlotsOverlayStripsTest, AfterHiddenSymbolsTheNextSpinRollsOnTheMathsOwnStrips) {
  build();
  playRound(FOUR_TWOS);  // four 2s on screen
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_TRUE(maths().hiddenEnabled()) << "the spin showed hideable symbols";

  queueSpin(LOSING);
  pressSpin();
  const PayTable& table = *maths().currentPaytable();
  EXPECT_EQ(table.currentReelStripId(), NORMAL_SET) << "not the strips the hidden symbols were laid on";
  for (const auto& reel : reelWindow().reels()) EXPECT_EQ(reel->reelStrip(), table.currentReels());
  runUntilIdle();
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_TRUE(screen->isIdle());
}

}  // namespace
}  // namespace vt::test
