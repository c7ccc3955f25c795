#include "MainSlotsFixture.h"

namespace vt::test {
namespace {

// This machine's pay table with a sticky main scatter: its free spins are sticky spins, in which
// the scatters stay where they landed, which this machine never does.
class StickyScatterTable : public MainSlotsPayTable {
 public:
  const std::vector<SymbolType>& SymbolTypeLookup() const override {
    static std::vector<SymbolType> types;
    if (types.empty()) {
      types = MainSlotsPayTable::SymbolTypeLookup();
      types[9].sticky = true;
    }
    return types;
  }
};

class MainSlotsStickyStartTest : public MainSlotsFixture {
 protected:
  MainSlotsStickyStartTest() {
    newMaths = [](Money balance) -> std::shared_ptr<SlotsMaths> {
      return SlotsMaths::create<MainSlotsMaths>(balance, Money::zero,
                                                PayTablePtr(PayTable::create<StickyScatterTable>()));
    };
  }
  std::string bannerText() const {
    std::string text = screen->winWindow()->text().toString();
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // Spins the three scatters that start sticky spins and runs until the reels are down.
  void landStickyStart() {
    queueSpin(THREE_SCATTERS);
    pressSpin();
    for (Millis t = 0; t < 20000 && (reels().spinning() || !maths().freeSpinModeActive()); t += 10) sched.advance(10);
    ASSERT_TRUE(maths().stickyStart()) << "the spin starts sticky spins";
  }
};

// The spin that starts sticky spins drops the banner in with the sticky message before the wins
// are shown; without a message (this game) the wins are shown at once.
TEST_F(MainSlotsStickyStartTest, TheStickyStartMessageDropsTheBannerInBeforeTheWins) {
  build();
  screen->setStickyStartMessage(TString("STICKY SPINS"));
  landStickyStart();
  EXPECT_TRUE(screen->winWindow()->visible());
  EXPECT_EQ(bannerText(), "STICKY SPINS");
  sched.advance(500);
  EXPECT_EQ(bannerText(), "STICKY SPINS") << "no part win is shown while the message runs";
  dropScreen();

  build();
  landStickyStart();
  sched.advance(20);
  EXPECT_NE(bannerText(), "STICKY SPINS") << "the wins are shown at once";
}

// Sticky free spins run in the sticky control states, not the free-spin ones.
TEST_F(MainSlotsStickyStartTest, StickySpinsRunInTheStickyControlStates) {
  build();
  landStickyStart();
  for (Millis t = 0; t < 30000 && !maths().inFreeSpin(); t += 10) sched.advance(10);
  ASSERT_TRUE(maths().inFreeSpin());
  EXPECT_EQ(screen->buttons().currentState(), SlotControlState::STICKY_SPIN);
}

}  // namespace
}  // namespace vt::test
