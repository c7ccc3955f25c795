#include "reels/ReelSetFixture.h"
#include "slots/wins/WinDisplayEvents.h"

namespace vt {
namespace {

using ReelSetWins = ReelSetFixture;

// One winning line of symbol 1 on the middle row: after the 1000 ms of all lines, its part is
// reported once on the reel set, as the presentation sent it, and its cells animate on the reels.
TEST_F(ReelSetWins, ThePresentationsPartsReachTheReelSetsListenersOnce) {
  reels->setReelStops(std::vector<int>{0, 0, 0, 0, 0});
  std::vector<std::string> parts;
  reels->addEventListener(PartWinDisplayedEvent::PART_WIN_DISPLAYED, [&](Event& e) {
    const auto& part = e.as<PartWinDisplayedEvent>();
    parts.push_back(std::to_string(sched.now()) + " " + std::to_string(int(part.amount().value())) + " line " +
                    std::to_string(int(part.lineNum())) + " for " + std::to_string(part.displayTime()));
  });
  bool finished = false;
  reels->winLogic()->addEventListener(WinDisplays::WIN_DISPLAY_FINISHED, [&](Event&) { finished = true; });
  WinLine line;
  line.number = 0;
  line.win = Money(500);
  line.run = 3;
  line.winSymbol = 1;
  for (int reel = 0; reel < 5; ++reel) {
    line.symbols.push_back(1);
    if (reel < 3) line.stops.push_back({reel, 1, 1});
  }
  ScattersInfo scatters;
  reels->showWins({line}, 1000, Money(500), scatters);
  sched.advance(1100);
  EXPECT_EQ(parts, (std::vector<std::string>{"1000 500 line 0 for 1500"}));
  EXPECT_NE(reels->reels()[0]->rowTween(1), nullptr);
  EXPECT_EQ(reels->reels()[3]->rowTween(1), nullptr);
  sched.advance(3000);
  EXPECT_EQ(parts.size(), 1u);
  EXPECT_TRUE(finished);
  EXPECT_EQ(reels->tryShowHiddenSymbols(0), 0);
}

}  // namespace
}  // namespace vt
