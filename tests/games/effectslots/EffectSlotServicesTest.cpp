// The playback services on the virtual clock: the dim layer, value windows, the screen and
// round-end stops, and whole sequences of the machine's slots.
#include "EffectSlotsFixture.h"
#include "effects/M2GraphicUtils.h"
#include "platform/core/Timer.h"
#include "widgets/MWindow.h"

namespace vt::effectslots_test {
namespace {

using T = SlotFxTrigger;
using V = ValueShowType;
using AfterGame = MainSlotsEffectSlots::AfterGame;

class EffectSlotServices : public EffectSlotsFixture {
 protected:
  static std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  static std::string textOf(const DisplayObjectPtr& picture) {
    return trimmed(std::dynamic_pointer_cast<MWindow>(picture)->text().toString());
  }
};

TEST_F(EffectSlotServices, TheDimLayerFollowsTheLastDimmingSlotAndHidesAtItsEnd) {
  for (const char* name : {"Foreground0", "Foreground1", "Foreground2"}) assets.pictures[name] = {10, 10};
  std::vector<EffectSlotSettings> fore(3);
  for (auto& row : fore) {
    row.trigger = T::ANY_WIN;
    row.dimBackground = true;
  }
  fore[0].chain = {hold(1000, "reset ")};
  fore[1].chain = {hold(3000, "reset ")};
  fore[2].trigger = T::ANY_NORMAL_WIN;
  fore[2].chain = {slotrows::callback(0, "com.brevanox.vantrello.SupportGame.OnFreeBonus")};
  build({}, fore);
  state.win = Money(100);
  state.freeSpinModeActive = true;  // the 0 ms slot does not start
  slots().startAfterSpinTweens();
  ASSERT_NE(slots().dimLayer(), nullptr);
  EXPECT_EQ(screen->getChildIndex(slots().dimLayer()), screen->getChildIndex(fg(1).picture) - 1);
  EXPECT_EQ(slots().dimOwner(), fg(1).tween.get());
  advance(1200);
  EXPECT_TRUE(slots().dimLayer()->visible());
  advance(2000);
  EXPECT_FALSE(slots().dimLayer()->visible());
  EXPECT_EQ(slots().dimOwner(), nullptr);

  // A dimming slot whose chain lasts 0 ms never shows it.
  state.freeSpinModeActive = false;
  state.win = Money(0);
  build({}, fore);
  state.win = Money(100);
  fore[0].trigger = fore[1].trigger = T::NO_TRIGGER;
  slots().checkDimBackground(2, fg(2).tween);
  EXPECT_EQ(slots().dimLayer(), nullptr);
}

TEST_F(EffectSlotServices, EachValueTypeWritesItsTextIntoTheWindow) {
  struct Case {
    const char* name;
    int type;
    std::optional<std::string> valueTemplate;
    std::function<void(EffectSlotRound&)> round;
    std::string text;
  } cases[] = {
      {"jackpot is the whole win", V::SHOW_WIN_VALUE, "",
       [](auto& r) { r.win = r.progressiveWin = Money(500); }, "JACKPOT $5.00 !"},
      {"jackpot and more", V::SHOW_WIN_VALUE, "",
       [](auto& r) { r.win = Money(1500), r.progressiveWin = Money(500); }, "$15.00 - JACKPOT $5.00"},
      {"capped win", V::SHOW_WIN_VALUE, "{0}", [](auto& r) { r.win = Money(1500), r.winIsCapped = true; },
       "MAX WIN $15.00 !"},
      {"empty template: the bare amount", V::SHOW_WIN_VALUE, "", [](auto& r) { r.win = Money(1500); }, "$15.00"},
      {"no template at all", V::SHOW_WIN_VALUE, std::nullopt, [](auto& r) { r.win = Money(1500); },
       "BIG WIN $15.00 !"},
      {"free spins awarded", V::SHOW_FREESPINS_AWARDED, "", [](auto& r) { r.freeSpins = 10; },
       "10 FREE SPINS AWARDED !"},
      {"free spins with a bonus", V::SHOW_FREESPINS_AWARDED_BONUSWIN, "",
       [](auto& r) { r.win = Money(1500), r.lineWinTotal = Money(1000), r.hasLineResults = true, r.freeSpins = 8; },
       "8 FREE SPINS AWARDED !\nWITH BONUS $5.00"},
      {"free spins over with a win", V::SHOW_FREESPINS_END_WIN, "FREE SPINS OVER\nYOU WIN\n{0}",
       [](auto& r) { r.interimWinAmount = Money(2500); }, "FREE SPINS OVER\nYOU WIN\n$25.00"},
      {"free spins over without a win: the amount goes on the last line", V::SHOW_FREESPINS_END_WIN,
       "FREE SPINS OVER\nYOU WIN\n{0}", [](auto&) {}, "\nFREE SPINS OVER\n$0.00"},
      {"free spins over without a win or template: the window keeps its text", V::SHOW_FREESPINS_END_WIN, "",
       [](auto&) {}, "$42.42"},
      {"multiplier", V::SHOW_FS_MULTIPLER_VALUE, "", [](auto& r) { r.freeSpinsWinMultiplier = 3; },
       "WIN MULTIPLIER NOW X3"},
      {"level description", V::SHOW_GAME_LEVEL_DESCRIPTION, "", [](auto& r) { r.gameLevelDesc = TString("LEVEL UP"); },
       "LEVEL UP"},
      {"generic level text", V::SHOW_GENERIC_GAME_LEVEL_DESCRIPTION, "", [](auto& r) { r.gameLevel = 7; },
       "CONGRATULATIONS!\nYOU ARE NOW ON LEVEL 7"},
      {"free coins", V::FREE_BONUS_COINS, "FREE COINS {0}", [](auto& r) { r.currentFreeCoins = Money(20000); },
       "FREE COINS $200.00"},
      {"level number", V::GAME_LEVEL_VALUE, "", [](auto& r) { r.gameLevel = 7; }, "7"},
  };
  build({}, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state = {};
    state.hasSpinResult = true;
    c.round(state);
    auto window = M2GraphicUtils::createWindow(std::make_shared<Shape>(), Point{}, Point{200, 50}, nullptr);
    window->setAmount(Money(4242));  // an earlier series' amount must not stay
    slots().showValue(*window, c.type, c.valueTemplate);
    EXPECT_EQ(trimmed(window->text().toString()), c.text);
  }
}

TEST_F(EffectSlotServices, TheFreeSpinsEndPanelCountsUpFromItsLastAmount) {
  build();
  state.freeSpinModeActive = state.inFreeSpin = true;
  state.interimWinAmount = Money(1000);
  EXPECT_EQ(slots().startAfterSpinTweens(), 5001);
  advance(500);
  EXPECT_NE(textOf(fg(27).picture), "FREE SPINS OVER\nYOU WIN\n$10.00");
  advance(600);
  EXPECT_EQ(textOf(fg(27).picture), "FREE SPINS OVER\nYOU WIN\n$10.00");
  advance(5000);
  slots().startSpinTweens();
  state.interimWinAmount = Money(400);  // smaller: shown at once
  slots().startAfterSpinTweens();
  EXPECT_EQ(textOf(fg(27).picture), "FREE SPINS OVER\nYOU WIN\n$4.00");
  EXPECT_EQ(slots().dimOwner(), fg(27).tween.get());
}

TEST_F(EffectSlotServices, FreeSpinAwardStartsTheFreeSpinLookWhichHoldsUntilTheSeriesEnds) {
  build();
  state.freeSpins = 10;
  slots().startFreeSpinAwardTweens();
  advance(100);
  for (int i : {3, 10, 11}) EXPECT_TRUE(running(i)) << i;
  EXPECT_TRUE(bd(1).tween->isRunning());
  EXPECT_FALSE(running(12));
  EXPECT_EQ(soundStarts("ForeSound12"), 0);
  advance(500);
  EXPECT_TRUE(running(12));
  EXPECT_TRUE(running(13));
  EXPECT_EQ(soundStarts("ForeSound12"), 1);
  EXPECT_EQ(soundStarts("ForeSound13"), 1);
  // Through the series: spin starts and the screen stop leave the look alone.
  state.freeSpinModeActive = true;
  for (int spin = 0; spin < 3; ++spin) {
    slots().startSpinTweens();
    advance(3000);
    slots().stopEffects();
  }
  EXPECT_FALSE(shown(fg(3).picture));
  EXPECT_TRUE(shown(fg(10).picture));
  EXPECT_TRUE(shown(bd(1).picture));
  EXPECT_DOUBLE_EQ(bd(1).picture->alpha(), 1.0);
  // The round-end stop after the last spin.
  state.freeSpinModeActive = false;
  state.freeSpins = 0;
  slots().stopAnySpecialFx();
  EXPECT_TRUE(shown(fg(3).picture));
  EXPECT_FALSE(shown(fg(10).picture));
  EXPECT_FALSE(shown(bd(1).picture));
}

TEST_F(EffectSlotServices, TheMaxBetNoticeFollowsTheBetThroughTheScreenStop) {
  struct Case {
    double bet;
    bool noticeShown;
  } cases[] = {{1000, false}, {999, true}, {5000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bet);
    build();
    state.totalBet = Money(c.bet);
    slots().updateBetTweens();
    advance(100);
    EXPECT_EQ(shown(fg(8).picture), c.noticeShown);
    slots().startSpinTweens();
    advance(100);
    slots().stopEffects();
    advance(100);
    EXPECT_EQ(shown(fg(8).picture), c.noticeShown);
  }
}

// The end-of-round stop clears the huge-win group whether or not a frame fell just before the wait
// ended: slots 32 to 34 have no closing reset of their own. As in the round, the group starts from
// a timer and the stop comes from the timer of the wait; with phase 0 both fall on frames.
TEST_F(EffectSlotServices, TheHugeWinGroupIsClearedAfterItsWaitWhateverTheFramePhase) {
  for (Millis phase : {0, 16}) {
    SCOPED_TRACE(phase);
    build();
    advance(phase);
    state.totalBet = Money(100);
    state.totalGameWin = Money(1000);
    Millis wait = 0;
    Timer endOfGame(100, 1);
    Timer waited(1, 1);
    waited.addEventListener(Timer::TIMER, [this](Event&) { slots().stopAnySpecialFx(); });
    endOfGame.addEventListener(Timer::TIMER, [&](Event&) {
      wait = slots().startAfterGameTweens(AfterGame::EndOfGame);
      waited.setDelay(wait);
      waited.start();
    });
    endOfGame.start();
    advance(800);
    EXPECT_EQ(wait, 6001);
    EXPECT_TRUE(shown(fg(33).picture));
    EXPECT_TRUE(shown(fg(34).picture));
    EXPECT_EQ(textOf(fg(32).picture), "$10.00");
    advance(6001 + 100 - 800 + 10);
    for (int i = 30; i <= 35; ++i) EXPECT_FALSE(shown(fg(i).picture)) << i;
    EXPECT_EQ(SupportCalls::counts()["com.brevanox.vantrello.SupportGame.OnHugeWin"], 1);
    SupportCalls::counts().clear();
  }
}

TEST_F(EffectSlotServices, ALevelRiseShowsTheJourneyMapOnceAndDimsUnderTheLevelClip) {
  build();
  state.gameLevel = 3;
  state.lastGameLevel = 2;
  state.gameLevelDesc = TString("WELCOME TO LEVEL 3");
  EXPECT_EQ(slots().startAfterGameTweens(AfterGame::LevelChange), 5001);
  advance(700);
  EXPECT_EQ(slots().dimOwner(), fg(50).tween.get());
  EXPECT_TRUE(slots().dimLayer()->visible());
  EXPECT_EQ(textOf(fg(52).picture), "3");
  advance(5001 - 700);
  // The return to idle after the level wait.
  state.lastGameLevel = 3;
  slots().stopEffects();
  slots().startRepeatingTweens();
  advance(10000);
  EXPECT_EQ(SupportCalls::counts()["com.brevanox.vantrello.SupportGame.gameLevelDisplayTrigger"], 1);
  EXPECT_FALSE(slots().dimLayer()->visible());
  for (int i = 50; i <= 52; ++i) EXPECT_FALSE(shown(fg(i).picture)) << i;
}

TEST_F(EffectSlotServices, TheScreenStopLeavesFreeSpinsAloneAndStopsEverythingElse) {
  build();
  state.freeSpins = 5;
  slots().startFreeSpinAwardTweens();
  state.win = Money(500);
  slots().startAfterSpinTweens();
  advance(100);
  slots().stopEffects();  // free spins remain
  EXPECT_TRUE(running(3));
  EXPECT_TRUE(running(14));
  state = {};
  state.totalBet = Money(100);
  slots().stopEffects();
  for (int i : {0, 3, 10, 14, 21}) EXPECT_FALSE(running(i)) << i;
  EXPECT_FALSE(bd(1).tween->isRunning());
  EXPECT_TRUE(shown(fg(3).picture));
  EXPECT_FALSE(shown(fg(14).picture));
}

}  // namespace
}  // namespace vt::effectslots_test
