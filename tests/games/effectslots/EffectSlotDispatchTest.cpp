// The dispatch on the virtual clock: which slots each moment of a round starts or stops, and how
// long the round waits for them.
#include "EffectSlotsFixture.h"

namespace vt::effectslots_test {
namespace {

using T = SlotFxTrigger;
using AfterGame = MainSlotsEffectSlots::AfterGame;

class EffectSlotDispatch : public EffectSlotsFixture {
 protected:
  std::set<int> started(const std::set<int>& among) const {
    std::set<int> result;
    for (int i : among)
      if (fg(i).startedSinceStop) result.insert(i);
    return result;
  }
};

const std::set<int> END_OF_GAME = {22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 36};

TEST_F(EffectSlotDispatch, TheRoundTotalPicksOneWinTierAndTheFreeBonusPressItsOwnSlots) {
  struct Case {
    const char* name;
    double total;
    bool buttonVisible, pressed;
    std::set<int> slots;
    Millis wait;
  } cases[] = {
      {"below twice the bet", 1999, false, false, {}, 0},
      {"exactly twice the bet", 2000, false, false, {22, 23, 24}, 1901},
      {"just below ten times", 9999, false, false, {22, 23, 24}, 1901},
      {"exactly ten times", 10000, false, false, {30, 31, 32, 33, 34, 35, 36}, 6001},
      {"far above ten times", 1e7, false, false, {30, 31, 32, 33, 34, 35, 36}, 6001},
      {"free bonus press at idle", 0, true, true, {25, 26}, 3001},
      {"press flag with the button hidden", 0, false, true, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.totalBet = Money(1000);
    state.totalGameWin = Money(c.total);
    state.freeBonusButtonVisible = c.buttonVisible;
    state.freeBonusButtonPressed = c.pressed;
    build();
    EXPECT_EQ(slots().startAfterGameTweens(AfterGame::EndOfGame), c.wait);
    EXPECT_EQ(started(END_OF_GAME), c.slots);
  }
}

// Synthetic slots of one trigger each, all playing a long chain when the spin starts.
TEST_F(EffectSlotDispatch, ASpinStartStopsEverySlotExceptThoseWhoseConditionHolds) {
  struct Case {
    int trigger;
    const char* state;
    bool kept;
  } cases[] = {
      {T::FREE_SPINS, "free spins", true},        {T::FREE_SPINS, "base game", false},
      {T::FREE_SPINS_RETRIGGER, "free spins", true}, {T::FS_WIN_MULTIPLIER_CHANGE, "free spins", true},
      {T::FS_WIN_MULTIPLIER_CHANGE, "base game", false}, {T::BIG_TOTAL_BET, "bet 1000", true},
      {T::BIG_TOTAL_BET, "bet 999", false},       {T::SMALL_TOTAL_BET, "bet 999", true},
      {T::SMALL_TOTAL_BET, "bet 1000", false},    {T::MAX_LINES, "max lines", true},
      {T::MAX_LINES, "fewer lines", false},       {T::START_NORMAL_STICKY, "sticky", true},
      {T::START_NORMAL_STICKY, "base game", false}, {T::GAMESTART, "free spins", false},
      {T::FIXED_PERIOD, "bet 1000", false},       {T::ANY_WIN, "free spins", false},
      {T::HUGE_WIN_AFTER_GAME_END, "free spins", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.trigger) + " in " + c.state);
    const std::string s = c.state;
    state = {};
    state.freeSpinModeActive = s == "free spins";
    state.totalBet = Money(s == "bet 999" ? 999 : 1000);
    state.maxLines = 9;
    state.lines = s == "fewer lines" ? 8 : 9;
    state.stickyEnabled = s == "sticky";
    assets.pictures["Foreground0"] = {10, 10};
    std::vector<EffectSlotSettings> fore(1);
    fore[0].trigger = c.trigger;
    fore[0].chain = {hold(60000)};
    build({}, fore);
    fg(0).tween->start(fg(0).chain);
    advance(100);
    ASSERT_TRUE(running(0));
    slots().startSpinTweens();
    EXPECT_EQ(running(0), c.kept);
  }
}

TEST_F(EffectSlotDispatch, SpinSlotsRestartAtEverySpinAndEachFreeSpinSlotsOnlyInFreeSpins) {
  assets.pictures["Foreground0"] = assets.pictures["Foreground1"] = {10, 10};
  std::vector<EffectSlotSettings> fore(2);
  fore[0].trigger = T::SPIN;
  fore[1].trigger = T::EACH_FREE_SPIN;
  for (auto& row : fore) row.chain = {hold(60000)};
  build({}, fore);
  slots().startSpinTweens();
  advance(50);
  EXPECT_TRUE(running(0));
  EXPECT_FALSE(running(1));
  state.freeSpinModeActive = true;
  slots().startSpinTweens();
  advance(50);
  EXPECT_FALSE(running(0));
  EXPECT_TRUE(running(1));
}

// Foreground 1 plays 13000 ms after the build or a return to idle, then every 20000 ms.
TEST_F(EffectSlotDispatch, APeriodicSlotWaitsItsDelayAfterEachReturnToIdle) {
  struct Case {
    const char* name;
    Millis spinAt;  // -1: no spin
    Millis idleAt;  // -1: no return to idle
    std::vector<Millis> plays;
  } cases[] = {
      {"left alone", -1, -1, {13000, 33000, 53000}},
      {"spin and return to idle", 5000, 9000, {22000, 42000}},
      {"a spin cancels the pending start", 5000, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    const Millis begin = sched.now();
    std::vector<Millis> plays;
    for (Millis t = 0; t < 60000; t += 100) {
      if (t == c.spinAt) slots().startSpinTweens();
      if (t == c.idleAt) {
        slots().stopEffects();
        slots().startRepeatingTweens();
      }
      const int before = soundStarts("ForeSound1");
      advance(100);
      if (soundStarts("ForeSound1") > before) plays.push_back((sched.now() - begin) / 1000 * 1000);
    }
    EXPECT_EQ(plays, c.plays);
    mixer.starts.clear();
  }
}

TEST_F(EffectSlotDispatch, TheAfterSpinWaitCoversTheLongestStartedChain) {
  struct Case {
    const char* name;
    std::function<void(EffectSlotRound&)> spin;
    Millis wait;
    int lastStarted;  // foreground slot the free spin waits for, the last one started; -1 none
  } cases[] = {
      {"a losing spin", [](EffectSlotRound&) {}, 0, -1},
      {"a winning base spin", [](EffectSlotRound& r) { r.win = Money(500); }, 2001, -1},
      {"a bonus-symbol win",
       [](EffectSlotRound& r) {
         r.win = Money(500);
         r.bonusScatterWins[1] = Money(500);
       },
       5001, -1},
      {"a winning free spin with spins left",
       [](EffectSlotRound& r) {
         r.win = Money(500);
         r.freeSpinModeActive = r.inFreeSpin = true;
         r.freeSpins = 3;
       },
       2001, 21},
      {"the last free spin with a win",
       [](EffectSlotRound& r) {
         r.win = Money(500);
         r.freeSpinModeActive = r.inFreeSpin = true;
       },
       5001, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state = {};
    state.totalBet = Money(100);
    c.spin(state);
    build();
    EXPECT_EQ(slots().startAfterSpinTweens(), c.wait);
    if (c.lastStarted < 0)
      EXPECT_EQ(slots().lastAfterSpinTweenStarted(), nullptr);
    else
      EXPECT_EQ(slots().lastAfterSpinTweenStarted(), fg(c.lastStarted).tween);
  }
}

TEST_F(EffectSlotDispatch, FiveOfAKindHoldsTheWinDisplayAndWinsBeforeItAddNoWait) {
  state.maxRun = 5;
  state.win = Money(500);
  build();
  EXPECT_EQ(slots().startAfterSpinStage3Tweens(), 3251);
  EXPECT_EQ(started({40, 41, 42, 43, 44, 45, 46}), (std::set<int>{40, 41, 42, 43, 44, 45, 46}));
  // The words come up 250 ms apart and are all gone a few frames after the wait (every stage
  // begins on the frame after it is due).
  advance(400);
  EXPECT_TRUE(shown(fg(43).picture));
  EXPECT_FALSE(shown(fg(44).picture));
  advance(3251 - 400 + 300);
  for (int i = 40; i <= 46; ++i) EXPECT_FALSE(shown(fg(i).picture)) << i;

  assets.pictures["Foreground0"] = {10, 10};
  std::vector<EffectSlotSettings> fore(1);
  fore[0].trigger = T::BEFORE_ANY_WIN;
  fore[0].chain = {hold(4000)};
  build({}, fore);
  EXPECT_EQ(slots().startAfterSpinStage3Tweens(), 0);
  EXPECT_TRUE(fg(0).startedSinceStop);
}

TEST_F(EffectSlotDispatch, AReelStopMarksEveryCellShowingTheBoundSymbolAndPlaysItsSoundOnce) {
  struct Case {
    const char* name;
    int reel;
    std::vector<int> rows;
    bool possible;
    int slot;
    std::set<int> cells;
    int sounds;
  } cases[] = {
      {"bonus scatter in all three rows", 2, {8, 8, 8}, true, 6, {2, 7, 12}, 1},
      {"free-spin scatter in the top and bottom rows", 0, {9, 3, 9}, true, 5, {0, 10}, 1},
      {"jackpot symbol in the middle row", 4, {2, 1, 2}, true, 7, {9}, 1},
      {"no win possible any more", 3, {8, 8, 8}, false, 6, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    slots().reelFinished(c.reel, c.rows, [&c](int) { return c.possible; });
    advance(50);
    std::set<int> cells;
    for (int cell = 0; cell < EffectSlot::CELLS; ++cell)
      if (fg(c.slot).clones[static_cast<std::size_t>(cell)].tween->isRunning()) cells.insert(cell);
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(soundStarts("ForeSound" + std::to_string(c.slot)), c.sounds);
    mixer.starts.clear();
  }
}

TEST_F(EffectSlotDispatch, AMarkedCellIsCentredOnItsSymbolAndAPlayingMarkStaysSilent) {
  build();
  slots().reelFinished(2, {8, 3, 3}, [](int) { return true; });
  const EffectSlotClone& clone = fg(6).clones[2];
  // Reel 2 of the reel set at (142, 57): x 278, y 7; the 110 px clone sits in the 121 px cell.
  EXPECT_DOUBLE_EQ(clone.chain->front()->number("startX"), 142 + 278 + 5.5);
  EXPECT_DOUBLE_EQ(clone.chain->front()->number("startY"), 57 + 7 + 5.5);
  advance(50);
  slots().reelFinished(2, {8, 3, 3}, [](int) { return true; });
  EXPECT_EQ(soundStarts("ForeSound6"), 1);
  // The result report stops every mark.
  slots().setSymbolSpecificFxState(true);
  EXPECT_FALSE(clone.tween->isRunning());
  EXPECT_FALSE(clone.picture->visible());
}

}  // namespace
}  // namespace vt::effectslots_test
