/*
 * Checks the timeline of a win display that shows all winning lines together, then one line at a
 * time, then the scatters, then an optional delay before it closes. The tests build a display with
 * make, start it with startWinDisplay and step the virtual clock with at. They compare the event
 * log, whose entries carry the time since the origin, with what the recording reels, lines layer
 * and mixer hold at that moment. Symbol lengths set in the fixture or in a test decide how long a
 * single line stays, so changing one shifts the expected times after it.
 */
#include "WinPresentationFixture.h"
#include "slots/wins/SequentialWinDisplay.h"

namespace vt {
namespace {

using Log = std::vector<std::string>;

class SequentialWinDisplayTest : public test::WinPresentationFixture {
 protected:
  // Symbols 2 and 3 win the two standard lines. Their lengths differ so that a line timed by the
  // wrong symbol shows up in the log.
  SequentialWinDisplayTest() {
    info->winLengths[2] = 1500;
    info->winLengths[3] = 1000;
  }
  void make(int endMode = 2, bool previewWilds = false, bool overlayMoves = false, bool byValue = false) {
    display = std::make_unique<SequentialWinDisplay>(winReels(), mask, lines, winSound, info, true, endMode,
                                                     previewWilds, overlayMoves, byValue);
    log = std::make_unique<test::EventLog>(*display, sched);
    origin = log->origin = sched.now();
  }
  std::vector<WinLine> twoLines() const { return {line(4, 50, 2, {2, 2, 2, 5, 6}), line(7, 20, 3, {3, 0, 3, 1, 1})}; }
  // The 9s lie on reel 0 row 0, reel 1 row 1 and reel 4 row 2, so the stops to animate are 0, 11
  // and 24. A trigger with a win of 0 leaves animateBonusSym empty, which gives a scatter part of
  // no length.
  ScattersInfo scatterOf(double win, bool trigger) const {
    ScattersInfo s;
    s.screenLines = screen({{9, 1, 2, 3, 4}, {5, 9, 6, 7, 1}, {2, 3, 4, 5, 9}});
    s.totalScatterWin = win;
    s.setForAnimate = trigger;
    s.bonusSymbolWins = {win};
    s.bonusSymbols = {9};
    return s;
  }

  std::unique_ptr<SequentialWinDisplay> display;
  std::unique_ptr<test::EventLog> log;
};

TEST_F(SequentialWinDisplayTest, TwoLinesThenPostWinDelayFollowTheirTimeline) {
  make();
  display->startWinDisplay(twoLines(), 1000, Money(70), nullptr);
  EXPECT_EQ(lines->shown, (std::vector<int>{4, 7}));
  EXPECT_EQ(mixer.started, std::vector<Millis>{WIN_SOUND});
  EXPECT_FALSE(allDimmed(true));
  at(1000);
  EXPECT_TRUE(allDimmed(true));
  EXPECT_EQ(lines->shown, std::vector<int>{4});
  // the run of three cells animates as the win symbol, static pictures hidden
  EXPECT_EQ(animations(), (std::vector<test::Animation>{{0, 100, 2, 1500, true}, {1, 101, 2, 1500, true},
                                                       {2, 102, 2, 1500, true}}));
  EXPECT_EQ(mixer.started.back(), test::soundLengthOf(2));
  at(2500);
  EXPECT_EQ(lines->shown, std::vector<int>{7});
  EXPECT_EQ(animations().front().symbol, 3);
  at(3500);
  EXPECT_TRUE(allDimmed(false));
  EXPECT_TRUE(animations().empty());
  EXPECT_EQ(lines->shown, std::vector<int>{7});  // the last line stays through the delay
  at(4500);
  EXPECT_TRUE(lines->shown.empty());
  EXPECT_EQ(log->lines, (Log{"0:Enable Skip", "0:Move Line Z Top", "1000:Move Line Z Bottom",
                             "1000:Part Win Displayed 50 4 1500", "2500:Move Line Z Bottom",
                             "2500:Part Win Displayed 20 7 1000", "3500:Wins Displayed", "4500:Move Line Z Default",
                             "4500:Win Display Finished"}));
  // Running well past the close shows that no timer is left to send a tenth event.
  at(10000);
  EXPECT_EQ(log->lines.size(), 9u);
  EXPECT_EQ(display->state(), SequentialWinDisplay::NO_DISPLAY);
}

// The closing events are sent before startWinDisplay returns, so a caller must be ready for them
// inside the call. Skipping is never enabled.
TEST_F(SequentialWinDisplayTest, NothingToShowClosesWithinTheCall) {
  make();
  display->startWinDisplay({}, 0, Money(0), nullptr);
  EXPECT_EQ(log->lines, (Log{"0:Wins Displayed", "0:Move Line Z Default", "0:Win Display Finished"}));
  EXPECT_TRUE(mixer.started.empty());
}

TEST_F(SequentialWinDisplayTest, ScatterPartShowsForAWinOrATriggerAlone) {
  struct Case {
    const char* name;
    double win;
    bool trigger;
    Log expected;
  };
  const std::vector<Case> cases = {
      {"scatter win", 200, false,
       {"0:Disable Skip", "0:Part Win Displayed 200 NaN 1500", "1500:Wins Displayed", "1500:Move Line Z Default",
        "1500:Win Display Finished"}},
      {"trigger without win or cells to animate", 0, true,
       {"0:Disable Skip", "0:Part Win Displayed 0 NaN 0", "0:Wins Displayed", "0:Move Line Z Default",
        "0:Win Display Finished"}},
      {"neither", 0, false, {"0:Wins Displayed", "0:Move Line Z Default", "0:Win Display Finished"}},
  };
  for (const auto& c : cases) {
    make();
    const ScattersInfo scatters = scatterOf(c.win, c.trigger);
    display->startWinDisplay({}, 0, Money(c.win), &scatters);
    if (c.win != 0) {
      EXPECT_TRUE(allDimmed(true)) << c.name;
      EXPECT_EQ(animations(), (std::vector<test::Animation>{{0, 0, 9, 1500, true}, {1, 11, 9, 1500, true},
                                                           {4, 24, 9, 1500, true}}))
          << c.name;
      EXPECT_EQ(mixer.started.back(), test::soundLengthOf(9)) << c.name;
    }
    at(1500);
    EXPECT_EQ(log->lines, c.expected) << c.name;
  }
}

TEST_F(SequentialWinDisplayTest, TriggeredBonusCellsAnimateAsTheirReplacementForTheBonusSymbolsLength) {
  make();
  info->winLengths[8] = 1600;
  info->winLengths[12] = 1000;
  // The mask is indexed by symbol. Clearing the entry of the replacement, 12, and not that of 8,
  // shows which of the two decides the last field of the expected animations.
  mask[12] = false;
  display = std::make_unique<SequentialWinDisplay>(winReels(), mask, lines, winSound, info, true, 2, false, false,
                                                   false);
  ScattersInfo scatters;
  scatters.screenLines = screen({{8, 1, 2, 3, 4}, {5, 6, 8, 7, 1}, {2, 3, 4, 5, 6}});
  scatters.setForAnimate = true;
  // The three bonus lists run in parallel. Symbol 9 has NO_SYMBOL as its replacement and adds
  // nothing; symbol 8 animates as 12 on stops 0 and 12, with the sound of 12 but the 1600 ms of 8.
  scatters.bonusSymbolWins = {0, 0};
  scatters.bonusSymbols = {9, 8};
  scatters.animateBonusSym = {NO_SYMBOL, 12};
  display->startWinDisplay({}, 0, Money(0), &scatters);
  EXPECT_EQ(animations(), (std::vector<test::Animation>{{0, 0, 12, 1600, false}, {2, 12, 12, 1600, false}}));
  EXPECT_EQ(mixer.started.back(), test::soundLengthOf(12));
}

TEST_F(SequentialWinDisplayTest, NewPresentationMidLinesStartsFromItsOwnFirstLineWithoutClosingTheOld) {
  make();
  display->startWinDisplay(twoLines(), 1000, Money(70), nullptr);
  at(1200);
  log->lines.clear();
  display->startWinDisplay({line(9, 5, 3, {3, 3, 3, 0, 0})}, 0, Money(5), nullptr);
  EXPECT_EQ(lines->shown, std::vector<int>{9});
  at(2200);
  at(3200);
  EXPECT_EQ(log->lines, (Log{"1200:Enable Skip", "1200:Move Line Z Top", "2200:Move Line Z Bottom",
                             "2200:Part Win Displayed 5 9 1000", "3200:Wins Displayed", "3200:Move Line Z Default",
                             "3200:Win Display Finished"}));
}

TEST_F(SequentialWinDisplayTest, LinesByValueShowTheSmallestWinFirstEqualWinsInGivenOrder) {
  make(2, false, false, true);
  display->startWinDisplay({line(1, 50, 2, {2, 2, 2}), line(2, 20, 2, {2, 2, 2}), line(3, 10, 2, {2, 2, 2}),
                            line(4, 20, 2, {2, 2, 2})},
                           0, Money(100), nullptr);
  std::vector<int> order;
  for (Millis t = 1000; t <= 5500; t += 1500) {
    at(t);
    order.push_back(lines->shown.front());
  }
  EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1}));
}

// A length of 0 must not stall the sequence: the line's part win and the close all carry the time
// 1000.
TEST_F(SequentialWinDisplayTest, LineOfAZeroLengthSymbolEndsAtTheNextTick) {
  info->winLengths[5] = 0;
  make();
  display->startWinDisplay({line(2, 10, 5, {5, 5, 5})}, 0, Money(10), nullptr);
  at(1000);
  EXPECT_EQ(log->lines, (Log{"0:Enable Skip", "0:Move Line Z Top", "1000:Move Line Z Bottom",
                             "1000:Part Win Displayed 10 2 0", "1000:Wins Displayed", "1000:Move Line Z Default",
                             "1000:Win Display Finished"}));
}

TEST_F(SequentialWinDisplayTest, SkipByState) {
  struct Case {
    const char* name;
    Millis skipAt;
    bool withScatters;
    Log afterSkip;  // events sent by the skip itself
  };
  // A skip during the lines drops all the lines still to come and goes to the scatters if there
  // are any, otherwise to the end of the wins. Lines end at 3500, so 3600 falls in the scatter
  // part, which can't be skipped, or in the delay, which a skip cuts short. After the close a skip
  // sends nothing.
  const std::vector<Case> cases = {
      {"all lines", 500, true, {"500:Disable Skip", "500:Part Win Displayed 200 NaN 1500"}},
      {"single line", 1200, false, {"1200:Wins Displayed"}},
      {"scatter part", 3600, true, {}},
      {"post-win delay", 3600, false, {"3600:Move Line Z Default", "3600:Win Display Finished"}},
      {"nothing shown", 9000, false, {}},
  };
  for (const auto& c : cases) {
    make();
    const ScattersInfo scatters = scatterOf(200, false);
    display->startWinDisplay(twoLines(), 1000, Money(270), c.withScatters ? &scatters : nullptr);
    at(c.skipAt);
    // Taking the log's size first separates the events sent inside the skip call from those that
    // time brings.
    const std::size_t before = log->lines.size();
    display->skipWinDisplay();
    const Log sent(log->lines.begin() + static_cast<long>(before), log->lines.end());
    EXPECT_EQ(sent, c.afterSkip) << c.name;
    // Lets the presentation run out before the next case builds its display on the same clock and
    // reels.
    at(20000);
  }
}

// Without lines the final display just resets the line layer's order. With lines it sends no part
// wins and doesn't enable skipping, so code waiting for the finished event would wait forever.
TEST_F(SequentialWinDisplayTest, FinalDisplayShowsTheLinesForASecondAndNeverSendsFinished) {
  make(1);
  display->startFinalWinDisplay({}, nullptr);
  EXPECT_EQ(log->lines, Log{"0:Move Line Z Default"});
  display->startFinalWinDisplay(twoLines(), nullptr);
  EXPECT_EQ(lines->shown, (std::vector<int>{4, 7}));
  at(1000);
  EXPECT_EQ(log->lines, (Log{"0:Move Line Z Default", "0:Move Line Z Bottom", "1000:Move Line Z Default"}));
  EXPECT_EQ(lines->flashing, (std::vector<int>{4, 7}));  // end mode 1 blinks them
}

TEST_F(SequentialWinDisplayTest, EndModeDecidesWhatTheLinesShowAfterwards) {
  struct Case {
    int endMode;
    std::vector<int> shown, flashing;
  };
  // Mode 0 leaves the last single line, 7, on show, mode 1 blinks both lines and mode 2 clears
  // them. The cases share one lines layer, so the last one also shows that the blinking left by
  // mode 1 is gone.
  for (const auto& c : std::vector<Case>{{0, {7}, {}}, {1, {}, {4, 7}}, {2, {}, {}}}) {
    make(c.endMode);
    EXPECT_EQ(WinDisplays::endMode(), c.endMode);
    EXPECT_EQ(WinDisplays::hiddenRevealMode(), 1);
    display->startWinDisplay(twoLines(), 0, Money(70), nullptr);
    // Without a delay the close comes at 1000 + 1500 + 1000 = 3500.
    at(3500);
    EXPECT_EQ(lines->shown, c.shown) << c.endMode;
    EXPECT_EQ(lines->flashing, c.flashing) << c.endMode;
  }
}

TEST_F(SequentialWinDisplayTest, DisposeMidPresentationStopsItsSoundAndEverythingAfter) {
  make();
  display->startWinDisplay(twoLines(), 1000, Money(70), nullptr);
  at(1100);
  const int stopsBefore = mixer.stops;
  const std::size_t eventsBefore = log->lines.size();
  display->dispose();
  EXPECT_EQ(mixer.stops, stopsBefore + 1);
  at(20000);
  EXPECT_EQ(log->lines.size(), eventsBefore);
}

TEST_F(SequentialWinDisplayTest, EverySoundSilencesTheOneBeforeEvenWithoutASoundOfItsOwn) {
  info->silent = {3};
  make();
  display->startWinDisplay(twoLines(), 0, Money(70), nullptr);
  at(1000);
  const int stopsAtFirstLine = mixer.stops;
  at(2500);  // the second line's symbol has no sound
  EXPECT_EQ(mixer.stops, stopsAtFirstLine + 1);
  EXPECT_EQ(mixer.started.size(), 2u);
}

TEST_F(SequentialWinDisplayTest, WildPreviewAnimatesTheRunsWildsBeforeTheLines) {
  info->winLengths[0] = 1200;
  make(2, true, true);
  WinLine first = line(4, 50, 2, {0, 2, 2});
  // The list has one entry per cell of the run, naming the wild there. Only reel 0 holds one, and
  // both lines give it stop 100, which is why a single animation is expected.
  first.winLineWilds = {0, NO_SYMBOL, NO_SYMBOL};
  WinLine second = line(5, 30, 2, {0, 2, 2});  // the same wild cell: animated once
  second.winLineWilds = {0, NO_SYMBOL, NO_SYMBOL};
  display->startWinDisplay({first, second}, 0, Money(80), nullptr);
  EXPECT_EQ(animations(), (std::vector<test::Animation>{{0, 100, 0, 1200, true}}));
  EXPECT_EQ(display->state(), SequentialWinDisplay::PREVIEW_WILD_WINS);
  at(1199);
  // Skipping isn't enabled during the preview. The all-lines phase starts when the 1200 ms of
  // symbol 0 are over, which moves the rest of the timeline back by as much.
  EXPECT_EQ(log->lines, (Log{"0:Move Reel Overlay Z Default", "0:Move Reel Overlay Z Bottom"}));
  at(1200);
  EXPECT_EQ(display->state(), SequentialWinDisplay::ALL_LINES);
  EXPECT_EQ(animations().size(), 1u);  // the wild keeps running into the all-lines phase
}

}  // namespace
}  // namespace vt
