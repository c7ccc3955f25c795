#include "MainSlotsFixture.h"

#include "slots/wins/WinDisplayEvents.h"

namespace vt::test {
namespace {

// The screen on this machine's real reel window and win presentation, as the application builds it.
class MainSlotsLiveReelsTest : public MainSlotsFixture {
 protected:
  std::vector<int> shownStops() const {
    std::vector<int> stops;
    for (int reel = 0; reel < SlotReelSet::NUM_REELS; ++reel) stops.push_back(screen->reels()->reelStop(reel));
    return stops;
  }
};

// A losing and a winning round each play to the end on the real reels: the reels show the drawn
// stops, the win is presented part by part, counted and reported, and the screen is idle again.
TEST_F(MainSlotsLiveReelsTest, RoundsPlayToTheEndOnTheRealReels) {
  struct Case {
    const char* what;
    std::vector<int> stops;
    const char* result;
    double win;
    std::vector<double> parts;
  };
  const Case cases[] = {
      {"loss", LOSING, "NoWin", 0, {}},
      {"one line of four", FOUR_TWOS, "FourInARow", 400, {400}},
  };
  build();
  ASSERT_TRUE(std::dynamic_pointer_cast<LiveReelSet>(screen->reels()));
  std::vector<double> parts;
  screen->reels()->addEventListener(PartWinDisplayedEvent::PART_WIN_DISPLAYED,
                                    [&](Event& e) { parts.push_back(e.as<PartWinDisplayedEvent>().amount().value()); });
  double balance = maths().balance().value();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reports.clear();
    parts.clear();
    playRound(c.stops);
    ASSERT_TRUE(screen->isIdle());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].result, c.result);
    EXPECT_EQ(reports[0].win, c.win);
    EXPECT_EQ(parts, c.parts);
    EXPECT_EQ(shownStops(), c.stops);
    balance += c.win - 90;
    EXPECT_EQ(maths().balance().value(), balance);
  }
}

}  // namespace
}  // namespace vt::test
