/*
 * Plays games on the virtual clock and checks what a pick sets off, from the touch through its
 * result to the win handed back. The fixture deals scripted prizes; items are then touched, or
 * chosen by the auto-play timer or the reveal button. A touch made while another pick resolves is
 * lost, so the tests wait for an item's end event before they go on to the next.
 */
#include "app/money/MoneyFormatting.h"
#include "games/pick2/ZuvFixture.h"

namespace vt::test {
namespace {

class ZuvPlayTest : public ZuvFixture {
 public:
  // What ran at each item event, seen just after the screen handled it.
  struct Moment {
    std::string type;
    int item;
    std::vector<int> fore, back;
  };
  void watchLayers() {
    for (const auto& each : screen->items())
      for (const std::string& type : {SuperPickItem::ITEM_SELECTED, SuperPickItem::ITEM_WINLOSE_STARTED,
                                      SuperPickItem::ITEM_WINLOSE_END})
        each->addEventListener(type, [this, type](Event& e) {
          moments.push_back({type, e.as<SuperPickEvent>().itemNum(), runningLayers(screen->foregrounds()),
                             runningLayers(screen->backdrops())});
        });
  }
  // Returns the first match, which is enough as the test picks each item at most once. The
  // reference points into moments and is good only until the next event is recorded.
  const Moment& moment(const std::string& type, int item) const {
    for (const Moment& m : moments)
      if (m.type == type && m.item == item) return m;
    throw std::logic_error("no such moment");
  }
  bool musicPlaying() const {
    const auto& channel = screen->backgroundMusic()->channel();
    return channel && channel->playing();
  }
  static std::string money(double cents) { return MoneyFormatting::format(Money(cents)); }
  // For a text of blanks only, find_last_not_of gives npos, npos + 1 wraps to 0 and the result is
  // empty.
  static std::string trimmed(std::string text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

  std::vector<Moment> moments;
};

TEST_F(ZuvPlayTest, ThreePicksPayTheStakeTimesTheirSumAndHandTheWinBack) {
  buildAndStart({0, 7, 0, 3});
  watchLayers();
  const Millis start = sched.now();

  // A pick worth nothing.
  touch(0);
  EXPECT_EQ(maths->clicked(), 1);
  EXPECT_EQ(states(), (std::vector<int>{SuperPickItem::STATE_IS_SELECTED, 8, 8, 8}));
  EXPECT_EQ(trimmed(text(screen->picksLeftWindow())), "2");
  EXPECT_FALSE(musicPlaying()) << "the music rests while a pick resolves";
  touch(1);
  EXPECT_EQ(maths->clicked(), 1) << "a touch while a pick resolves is lost";
  const Millis firstEnd = settlePick(0);
  EXPECT_NEAR(firstEnd - start, 2001 + 3001, 350) << "about a frame late at each stage";
  EXPECT_EQ(screen->getChildAt(1), screen->captionWindows()[0]) << "the caption takes its item's slot";
  EXPECT_EQ(trimmed(text(screen->captionWindows()[0])), "Bad Luck");
  EXPECT_EQ(text(screen->winningsWindow()), money(STAKE)) << "a pick worth nothing leaves the winnings";
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(states(), (std::vector<int>{SuperPickItem::STATE_IS_RESULT_SHOW, 1, 1, 1}));

  // A pick worth 7.
  touch(1);
  settlePick(1);
  sched.advance(510);
  // The win replaces the stake shown at first instead of adding to it: 7 x 90 = 630 cents, not
  // 720.
  EXPECT_EQ(text(screen->winningsWindow()), money(7 * STAKE));
  EXPECT_EQ(trimmed(text(screen->captionWindows()[1])), "X7");

  // The last pick, worth nothing again; the fourth item keeps its idle picture.
  touch(2);
  EXPECT_EQ(trimmed(text(screen->picksLeftWindow())), "0");
  const Millis lastEnd = settlePick(2);
  EXPECT_EQ(states()[3], SuperPickItem::STATE_IS_IDLE);
  touch(3);
  EXPECT_EQ(maths->clicked(), 3);
  EXPECT_EQ(playsOf(ZuvSounds::BONUS_WIN), 0);
  // settlePick runs the clock in steps of 25 ms and may stop later than the end it returns.
  // Advancing to a time counted from lastEnd takes that surplus off, so the window's sound is
  // checked exactly when it is due.
  sched.advance(lastEnd + SubAdvancedPick2::END_WINDOW_DELAY - sched.now());
  EXPECT_EQ(playsOf(ZuvSounds::BONUS_WIN), 1) << "the end window comes up with its sound";
  sched.advance(1010);
  EXPECT_TRUE(screen->finalWinWindow()->visible());
  EXPECT_EQ(trimmed(text(screen->finalWinWindow())), money(7 * STAKE));
  EXPECT_TRUE(musicPlaying()) << "the music plays until the hand-back";
  EXPECT_TRUE(reported.empty());

  sched.advance(lastEnd + SubAdvancedPick2::END_WINDOW_DELAY + SubAdvancedPick2::HAND_BACK_DELAY - sched.now());
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].win, 7 * STAKE);
  EXPECT_EQ(reported[0].result, "OneWin");
  EXPECT_FALSE(musicPlaying());
  EXPECT_EQ(playsOf(ZuvSounds::LOSE), 2);
  EXPECT_EQ(playsOf(ZuvSounds::WIN), 1);

  // The layers that each kind of pick starts, and that its end stops.
  EXPECT_EQ(moment(SuperPickItem::ITEM_SELECTED, 0).back, (std::vector<int>{4, 5})) << "backdrop 6 waits 500 ms";
  EXPECT_EQ(moment(SuperPickItem::ITEM_WINLOSE_STARTED, 0).fore, (std::vector<int>{1}));
  EXPECT_EQ(moment(SuperPickItem::ITEM_WINLOSE_STARTED, 1).fore, (std::vector<int>{2, 3, 5, 7, 9}))
      << "the spinning pieces wait 250 ms";
  for (int n : {0, 1, 2}) {
    EXPECT_TRUE(moment(SuperPickItem::ITEM_WINLOSE_END, n).fore.empty()) << n;
    EXPECT_TRUE(moment(SuperPickItem::ITEM_WINLOSE_END, n).back.empty()) << n;
  }
  EXPECT_FALSE(screen->backdrops().picture(5)->visible()) << "its long chain is cut at the result's end";
}

TEST_F(ZuvPlayTest, TheResultCountsTheWinningPicks) {
  struct Case {
    std::vector<std::int32_t> prizes;
    double win;
    const char* result;
  };
  // Only picked items count: 3, 0 and 2 give 5 and two wins, while the 7 under item 3 stays out.
  for (const Case& c : {Case{{0, 7, 0, 3}, 7, "OneWin"}, Case{{3, 0, 2, 7}, 5, "TwoWins"},
                        Case{{7, 3, 2, 0}, 12, "ThreeWins"}}) {
    if (screen) screen->dispose();
    reported.clear();
    // settlePick returns at the first entry for its item. An entry left from the case before would
    // end the wait at once, with the new pick still resolving.
    ended.clear();
    buildAndStart(c.prizes);
    for (int n : {0, 1, 2}) {
      touch(n);
      settlePick(n);
    }
    sched.advance(SubAdvancedPick2::END_WINDOW_DELAY + SubAdvancedPick2::HAND_BACK_DELAY);
    ASSERT_EQ(reported.size(), 1u) << c.result;
    EXPECT_EQ(reported[0].win, c.win * STAKE) << c.result;
    EXPECT_EQ(reported[0].result, c.result);
  }
}

TEST_F(ZuvPlayTest, WaitingThirtySecondsPicksForThePlayer) {
  buildAndStart({0, 7, 0, 3});
  const Millis start = sched.now();
  sched.advance(SubAdvancedPick2::AUTO_PLAY_TIME - 10);
  EXPECT_EQ(maths->clicked(), 0);
  // Effects draw from the same source, and scripted values go to whoever draws first, so the draw
  // is pushed right before the tick it is meant for. Index 2 of 4 means item 2.
  random->pushIndex(2, 4);
  sched.advance(10);
  EXPECT_EQ(maths->clicked(), 1);
  EXPECT_EQ(item(2).State(), SuperPickItem::STATE_IS_SELECTED);
  EXPECT_TRUE(logs.contains("items picked for auto reveal =  2 "));
  // A pick takes about 5 s, so the tick 3 s after it finds nothing idle; the next one picks.
  random->pushIndex(2, 4);
  random->pushIndex(0, 4);
  sched.advance(3000);
  EXPECT_EQ(maths->clicked(), 1);
  // Effects may have used up the pair above. If not, the queue reads 2, 0, 2, 0 and still leads to
  // item 0.
  random->pushIndex(2, 4);
  random->pushIndex(0, 4);
  sched.advance(3000);
  EXPECT_EQ(maths->clicked(), 2) << "item 2 is drawn again but taken; item 0 is idle";
  EXPECT_EQ(item(0).State(), SuperPickItem::STATE_IS_SELECTED);
  EXPECT_EQ(sched.now() - start, SubAdvancedPick2::AUTO_PLAY_TIME + 6000);
  EXPECT_FALSE(screen->playButtonsEnabled());
}

TEST_F(ZuvPlayTest, TheRevealButtonPicksAtOnceAndThenStaysOff) {
  buildAndStart({0, 7, 0, 3});
  touch(0);
  settlePick(0);
  const Millis afterFirst = sched.now();
  random->pushIndex(3, 4);
  pressReveal();
  EXPECT_EQ(maths->clicked(), 2);
  EXPECT_EQ(item(3).State(), SuperPickItem::STATE_IS_SELECTED);
  EXPECT_TRUE(screen->revealStarted());
  settlePick(3);
  pressReveal();
  EXPECT_EQ(maths->clicked(), 2) << "the reveal button stays off once the reveal began";
  // The timer, now at 3 s, picks the last one: the tick during the resolution found nothing.
  random->pushIndex(1, 4);
  // The button was pressed at afterFirst, so ticks fall 3 s and 6 s after it. Item 3 resolves in
  // about 5 s: the first tick comes while it is busy, the second picks item 1.
  sched.advance(afterFirst + 6000 - sched.now());
  EXPECT_EQ(maths->clicked(), 3);
  EXPECT_EQ(item(1).State(), SuperPickItem::STATE_IS_SELECTED);
  settlePick(1);
  sched.advance(SubAdvancedPick2::END_WINDOW_DELAY + SubAdvancedPick2::HAND_BACK_DELAY);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].win, 10 * STAKE);
  EXPECT_EQ(reported[0].result, "TwoWins");
}

TEST_F(ZuvPlayTest, DisposedMidPlayItStopsEverything) {
  buildAndStart({0, 7, 0, 3});
  touch(1);
  // The pick is past its first stage of about 2 s and within the result that follows, so its end
  // event is still to come.
  sched.advance(2500);
  const auto music = screen->backgroundMusic();
  screen->dispose();
  EXPECT_EQ(screen->numChildren(), 0);
  screen.reset();
  // Runs well past the auto-play time, so a timer left alive would show as another pick in the
  // maths, which the fixture still holds.
  sched.advance(SubAdvancedPick2::AUTO_PLAY_TIME + 20000);
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(maths->clicked(), 1);
  EXPECT_EQ(music->channel(), nullptr);
}

}  // namespace
}  // namespace vt::test
