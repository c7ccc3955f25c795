/*
 * Drives a win display that shows a super wild, reveals hidden cells and then plays the ordinary
 * line and scatter wins. The tests build it with make, hand it the screen through superWild, start
 * the reveal with tryShowHiddenSymbols and move the virtual clock with at. superWild has to come
 * before the reveal, because it supplies the hidden cells, the reveal symbol and the scatter
 * record that the later steps work from. Results are read from the recording reels, the mixer and
 * the event log, with times counted from the origin.
 */
#include <algorithm>

#include "WinPresentationFixture.h"
#include "slots/wins/SequenceWithHiddenWilds.h"

namespace vt {
namespace {

constexpr int HIDDEN = 0;      // what a revealed cell becomes
constexpr int REVEAL_ANIM = 14;
constexpr int SUPER_WILD = 16;
// An overlay cell that holds nothing. Grids written with it read like the screen: rows top to
// bottom, reels left to right.
const double _ = NO_SYMBOL;

class SequenceWithHiddenWildsTest : public test::WinPresentationFixture {
 protected:
  SequenceWithHiddenWildsTest() {
    // The expected times below rest on this length: with the 0.5 passed in make, one reveal starts
    // 500 ms after the one before.
    info->winLengths[REVEAL_ANIM] = 1000;
    info->winLengths[SUPER_WILD] = 1200;
    scatters.screenLines = screen({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}});
  }
  // The origin moves to the present because the virtual clock runs on when a test builds several
  // displays.
  void make(int hiddenMode, int stickyMode = 3, int endMode = 2) {
    display = std::make_unique<SequenceWithHiddenWilds>(winReels(), mask, lines, winSound, info, true, endMode, true,
                                                        true, 0.5, NO_SYMBOL, hiddenMode, stickyMode);
    log = std::make_unique<test::EventLog>(*display, sched);
    origin = log->origin = sched.now();
  }
  // hiddenCount includes the super wild's own cell when the overlay holds one. The answer is the
  // time the super wild takes, 0 for an empty overlay.
  int superWild(const SymbolOverlay& overlay, int hiddenCount, bool stickyEnded = false, int period = 0,
                const SymbolOverlay& sticky = {}, OptionalSymbol inPlace = NO_SYMBOL, bool showingSticky = false) {
    return display->tryShowSuperWild(scatters, overlay, SUPER_WILD, HIDDEN, hiddenCount, sticky, inPlace,
                                     showingSticky, REVEAL_ANIM, stickyEnded, period);
  }
  // (time from the origin, stop) of every reveal animation, in time order; stop = 10 x row + reel.
  std::vector<std::pair<Millis, int>> revealed() const {
    std::vector<std::pair<Millis, int>> all;
    for (const auto& r : reels)
      for (auto [t, stop] : r->animatedStops) all.push_back({t - origin, stop});
    // The sort must be stable: cells that start together keep the order in which they were
    // collected, so {500, 1} stays before {500, 21}.
    std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return all;
  }

  // Four hidden cells: reel 1 rows 0 and 2, reel 3 row 1, reel 4 row 0.
  const SymbolOverlay FOUR_HIDDEN = {{_, 7, _, _, 7}, {_, _, _, 7, _}, {_, 7, _, _, _}};
  ScattersInfo scatters;
  std::unique_ptr<SequenceWithHiddenWilds> display;
  std::unique_ptr<test::EventLog> log;
};

TEST_F(SequenceWithHiddenWildsTest, RevealTimeByMode) {
  struct Case {
    int mode;
    int initialDelay;
    int period;
    int expected;
  };
  // The time is the delay, plus one step for each reveal after the first, plus one full reveal.
  // Mode 1 walks four cells: 3 x 500 + 1000 = 2500. Mode 2 walks all five reels: 4 x 500 + 1000 =
  // 3000. Mode 3 has no steps: 1000. A non-zero period replaces the symbol's length, so 400 gives
  // 3 x 200 + 400 = 1000, and 333 gives 4 x 166.5 + 333 = 999, which holds only if the half step
  // isn't rounded.
  const std::vector<Case> cases = {
      {0, 0, 0, 2500},    {1, 0, 0, 2500},  {2, 0, 0, 3000},   {3, 0, 0, 1000},   {4, 0, 0, 2500},
      {5, 0, 0, 2500},    {6, 0, 0, 2500},  {3, 500, 0, 1500}, {5, 500, 0, 3000}, {5, 0, 400, 1000},
      {2, 0, 333, 999},
  };
  for (const auto& c : cases) {
    make(c.mode);
    superWild(FOUR_HIDDEN, 4, false, c.period);
    EXPECT_EQ(display->tryShowHiddenSymbols(c.initialDelay), c.expected) << "mode " << c.mode;
    display->dispose();
  }
}

// The first call comes before any superWild, so there is no reveal data yet. In the last one the
// 500 ms delay isn't added either, so a caller doesn't wait for a reveal that never starts.
TEST_F(SequenceWithHiddenWildsTest, NothingHiddenOrNoRevealDataAnswersZero) {
  make(1);
  EXPECT_EQ(display->tryShowHiddenSymbols(0), 0);
  EXPECT_EQ(superWild({}, 0), 0);
  EXPECT_EQ(display->tryShowHiddenSymbols(500), 0);
  EXPECT_TRUE(revealed().empty());
}

TEST_F(SequenceWithHiddenWildsTest, PerCellWalksRevealInTheirOrderOverlappingByHalf) {
  struct Case {
    int mode;
    std::vector<std::pair<Millis, int>> expected;
  };
  // Mode 1 takes the reels left to right and mode 6 right to left. Within reel 1 both go from the
  // top down, stop 1 before stop 21.
  const std::vector<Case> cases = {
      {1, {{0, 1}, {500, 21}, {1000, 13}, {1500, 4}}},
      {6, {{0, 4}, {500, 13}, {1000, 1}, {1500, 21}}},
  };
  for (const auto& c : cases) {
    // The reels are shared by the displays of both cases, so the stops recorded by the first must
    // be dropped.
    for (auto& r : reels) r->animatedStops.clear();
    make(c.mode);
    superWild(FOUR_HIDDEN, 4);
    display->tryShowHiddenSymbols(0);
    at(5000);
    EXPECT_EQ(revealed(), c.expected) << "mode " << c.mode;
    display->dispose();
  }
}

TEST_F(SequenceWithHiddenWildsTest, ByDistanceStartsAtTheSuperWildWhichTakesNoTimeAndNoSound) {
  make(5);
  const SymbolOverlay overlay = {{_, 7, _, _, 7}, {_, _, _, SUPER_WILD, _}, {_, 7, _, _, _}};
  EXPECT_EQ(superWild(overlay, 4), 1200);
  EXPECT_EQ(reels[3]->masks, 1);
  EXPECT_EQ(revealed(), (std::vector<std::pair<Millis, int>>{{0, 13}}));
  at(600);
  // The cell is redrawn 600 ms into the super wild's 1200, while its animation still covers the
  // change.
  EXPECT_EQ(reels[3]->redraws, (std::vector<std::pair<int, int>>{{HIDDEN, 1}}));  // after half its time
  for (auto& r : reels) r->animatedStops.clear();
  // Forgets the super wild's own sound, so that the count at the end covers the reveals alone.
  mixer.started.clear();
  display->tryShowHiddenSymbols(0);
  at(5000);
  // reel 4 row 0 is 2 away, reel 1 row 0 and row 2 are 3 away (row by row when equal)
  EXPECT_EQ(revealed(), (std::vector<std::pair<Millis, int>>{{600, 4}, {1100, 1}, {1600, 21}}));
  EXPECT_EQ(mixer.started.size(), 3u);
}

TEST_F(SequenceWithHiddenWildsTest, AllAtOnceRevealsEveryCellUnmaskedAndRedrawsAtOnce) {
  make(3);
  superWild(FOUR_HIDDEN, 4);
  EXPECT_EQ(display->tryShowHiddenSymbols(0), 1000);
  const auto cells = animations();
  ASSERT_EQ(cells.size(), 4u);
  for (const auto& a : cells) EXPECT_FALSE(a.mask);
  EXPECT_EQ(reels[1]->redraws, (std::vector<std::pair<int, int>>{{HIDDEN, 0}, {HIDDEN, 2}}));
  EXPECT_EQ(reels[1]->redrawnAt, (std::vector<Millis>{origin, origin}));
  at(100);
  EXPECT_EQ(display->state(), SequenceWithHiddenWilds::SHOW_HIDDEN_SYMS);
  EXPECT_EQ(animations().size(), 4u);  // without a forced period the reveals run on
}

TEST_F(SequenceWithHiddenWildsTest, PerReelGivesAReelWithoutHiddenCellsItsShareSilently) {
  make(2);
  superWild(FOUR_HIDDEN, 4);
  mixer.started.clear();
  display->tryShowHiddenSymbols(0);
  at(5000);
  // reels 0 and 2 hold nothing: each still waits half the reveal symbol's length
  EXPECT_EQ(revealed(), (std::vector<std::pair<Millis, int>>{{500, 1}, {500, 21}, {1500, 13}, {2000, 4}}));
  // One sound for each reel with hidden cells: the two cells of reel 1 start together and share
  // theirs.
  EXPECT_EQ(mixer.started.size(), 3u);
}

// Steps are half of the forced 400 ms, so reveals start at 500, 700, 900 and 1100 and the walk
// ends at 1300. The animations then get another 1000 ms and are cleared at 2300.
TEST_F(SequenceWithHiddenWildsTest, ForcedPeriodEndsTheRevealAnimationsASecondAfterTheWalk) {
  make(1);
  superWild(FOUR_HIDDEN, 4, false, 400);
  display->tryShowHiddenSymbols(500);
  at(499);
  EXPECT_TRUE(revealed().empty());
  at(500);
  EXPECT_EQ(revealed().front(), (std::pair<Millis, int>{500, 1}));
  at(500 + 3 * 200);
  EXPECT_EQ(revealed().back(), (std::pair<Millis, int>{1100, 4}));
  EXPECT_EQ(display->state(), SequenceWithHiddenWilds::SHOW_HIDDEN_SYMS);
  at(1100 + 200 + 999);
  EXPECT_EQ(display->state(), SequenceWithHiddenWilds::END_HIDDEN_SYMS);
  EXPECT_FALSE(animations().empty());
  at(1100 + 200 + 1000);
  EXPECT_TRUE(animations().empty());
  EXPECT_TRUE(reels[4]->stops.back());  // all done
}

// The sticky mode applies only to a call that says the sticky wilds have ended; the second call
// goes back to mode 1. The 9 just marks the sticky cell, which is redrawn as 11, the symbol passed
// for it.
TEST_F(SequenceWithHiddenWildsTest, StickyEndUsesTheStickyModeAndStickyCellsTakeTheirSymbolAtOnce) {
  make(1, 3);
  const SymbolOverlay sticky = {{_, _, 9, _, _}, {_, _, _, _, _}, {_, _, _, _, _}};
  superWild(FOUR_HIDDEN, 4, true, 0, sticky, 11, true);
  EXPECT_EQ(display->revealMode(), 3);
  EXPECT_EQ(reels[2]->redraws, (std::vector<std::pair<int, int>>{{11, 0}}));
  superWild(FOUR_HIDDEN, 4, false);
  EXPECT_EQ(display->revealMode(), 1);
}

// The line gets 1000 ms in the all-lines phase and 1500 ms alone, then the 300 of scatters follows
// from 2500 to 4000. That record came in through superWild, so the null passed here doesn't
// suppress it.
TEST_F(SequenceWithHiddenWildsTest, WinsShowWithLinesHiddenNoDimWhileStickyShowsAndReturnTheRevealsScatters) {
  make(1, 3, 1);
  scatters.totalScatterWin = 300;
  scatters.bonusSymbolWins = {300};
  scatters.bonusSymbols = {3};
  superWild({}, 0, false, 0, {}, NO_SYMBOL, true);
  display->startWinDisplay({line(4, 50, 2, {2, 2, 2})}, 0, Money(350), nullptr);  // its record is ignored
  EXPECT_EQ(lines->shown, std::vector<int>{4});
  at(1000);
  EXPECT_TRUE(lines->shown.empty());  // only the line's symbols animate
  EXPECT_FALSE(allDimmed(true));
  at(2500);
  EXPECT_EQ(log->lines.back(), "2500:Part Win Displayed 300 NaN 1500");
  at(4000);
  EXPECT_EQ(log->lines.back(), "4000:Win Display Finished");
  EXPECT_TRUE(lines->flashing.empty());  // end mode 1 hides instead of blinking
}

TEST_F(SequenceWithHiddenWildsTest, SkipDuringTheRevealGoesOnToTheScattersAndTheClose) {
  make(1);
  scatters.setForAnimate = true;
  scatters.bonusSymbolWins = {0};
  scatters.bonusSymbols = {3};
  scatters.animateBonusSym = {5};
  superWild(FOUR_HIDDEN, 4);
  display->tryShowHiddenSymbols(0);
  at(700);
  display->skipWinDisplay();
  EXPECT_EQ(log->lines, (std::vector<std::string>{"0:Move Reel Overlay Z Bottom", "700:Disable Skip",
                                                  "700:Move Reel Overlay Z Bottom",
                                                  "700:Part Win Displayed 0 NaN 1500"}));
  at(2200);
  EXPECT_EQ(log->lines.back(), "2200:Win Display Finished");
  const auto all = revealed();  // the walk was abandoned: reveals at 0 and 500, then only the scatters at 700
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](auto& r) { return r.first != 700; }), 2);
}

TEST_F(SequenceWithHiddenWildsTest, RedrawsScheduledTogetherAreDrawnTogetherAtTheLastOnesTime) {
  // Reveals overlap by a quarter: each reveal comes before the redraw of the one before is due, and
  // every new redraw pushes the pending ones to its own time.
  display = std::make_unique<SequenceWithHiddenWilds>(winReels(), mask, lines, winSound, info, true, 2, false, false,
                                                      0.25, NO_SYMBOL, 1, 3);
  superWild(FOUR_HIDDEN, 4);
  display->tryShowHiddenSymbols(0);
  at(750);
  EXPECT_EQ(revealed().back(), (std::pair<Millis, int>{750, 4}));
  // Steps are 250 ms, so reveals start at 0, 250, 500 and 750. A redraw falls due 500 ms after its
  // reveal, and the last one, 750 + 500 = 1250, carries the others with it.
  at(1249);
  for (const auto& r : reels) EXPECT_TRUE(r->redraws.empty());
  at(1250);
  EXPECT_EQ(reels[1]->redraws, (std::vector<std::pair<int, int>>{{HIDDEN, 0}, {HIDDEN, 2}}));
  EXPECT_EQ(reels[1]->redrawnAt, (std::vector<Millis>{1250, 1250}));
  EXPECT_EQ(reels[3]->redrawnAt, std::vector<Millis>{1250});
  EXPECT_EQ(reels[4]->redrawnAt, std::vector<Millis>{1250});
}

TEST(SortedPositionsByDistance, ReferenceFirstThenNearestRowByRowOnTies) {
  struct Case {
    const char* name;
    SymbolOverlay overlay;
    OptionalSymbol symbol;
    std::vector<WinDisplays::DistancePosition> expected;
  };
  // Expected entries read distance, row, reel, where distance is rows plus reels apart. The 5 on
  // row 0, reel 1 is the reference; the other 5, on row 2, reel 2, is listed like an ordinary cell
  // at 2 + 1 = 3.
  const std::vector<Case> cases = {
      {"no symbol", {{1, 2}}, NO_SYMBOL, {}},
      {"empty overlay", {}, 5, {}},
      {"symbol absent", {{1, 2}}, 5, {}},
      {"reference on reel 1",
       {{_, 5, 7}, {7, _, _}, {_, 7, 5}},
       5,
       {{0, 0, 1}, {1, 0, 2}, {2, 1, 0}, {2, 2, 1}, {3, 2, 2}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WinDisplays::getSortedPostionsByDistance(c.symbol, c.overlay), c.expected) << c.name;
}

}  // namespace
}  // namespace vt
