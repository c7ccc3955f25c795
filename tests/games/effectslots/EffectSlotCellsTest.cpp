// The symbol-bound slots after the spin and the reveal slots, on the virtual clock: which cells
// start their clones, how long the round waits, when the slot's sound plays, and what a sticky
// symbol keeps on the screen.
#include <deque>

#include "EffectSlotsFixture.h"
#include "widgets/MWindow.h"

namespace vt::effectslots_test {
namespace {

using T = SlotFxTrigger;

constexpr int FOLLOWED = 3;  // the symbol the test slots follow

class EffectSlotCells : public EffectSlotsFixture {
 protected:
  EffectSlotCells() {
    for (int cell = 0; cell < EffectSlot::CELLS; ++cell) assets.pictures["Foreground0-" + std::to_string(cell)] = {110, 110};
    assets.soundNames.insert("ForeSound0");
  }
  // A slot with one clone per cell that follows FOLLOWED on every reel or on its one reel.
  static EffectSlotSettings cellRow(int trigger, Millis delay = 0, std::optional<int> reel = std::nullopt) {
    EffectSlotSettings row;
    row.trigger = trigger;
    row.delay = delay;
    row.symbolFx.symbolNumber = FOLLOWED;
    row.symbolFx.reelNumber = reel;
    row.chain = {hold(1000)};
    return row;
  }
  // Builds the foreground over these rows, kept for the test's length (the slots read their rows).
  void buildFore(std::vector<EffectSlotSettings> rows) { build({}, _rows.emplace_back(std::move(rows))); }
  void showAt(int symbol, std::initializer_list<int> cells) {
    for (auto& row : screenSymbols) std::fill(row.begin(), row.end(), -1);
    for (int cell : cells) screenSymbols[static_cast<std::size_t>(cell / 5)][static_cast<std::size_t>(cell % 5)] = symbol;
  }
  std::set<int> runningCells() const {
    std::set<int> cells;
    for (int cell = 0; cell < EffectSlot::CELLS; ++cell)
      if (fg(0).clones[static_cast<std::size_t>(cell)].tween->isRunning()) cells.insert(cell);
    return cells;
  }
  Millis chainWait(int slot, Millis delay) const {
    return static_cast<Millis>(EffectParams::getEffectsDuration(*fg(slot).chain)) + delay;
  }

 private:
  std::deque<std::vector<EffectSlotSettings>> _rows;
};

// The screen at the landing shows the symbol on cells 1, 6 and 13; by the end of the spin it
// shows it on cells 1, 4 and 6 (as after a reveal).
TEST_F(EffectSlotCells, AfterTheSpinEachSlotStartsTheClonesOfItsCellsAndTheRoundWaitsForThem) {
  struct Case {
    const char* name;
    int trigger;
    std::optional<int> reel;
    bool landing, spinStartAfterLanding, hiddenEnabled, sticky, idle;
    std::set<int> cells;
    bool waits;
  } cases[] = {
      {"selected symbol on every reel", T::SELECTED_SYMBOL_AFTER_SPIN, {}, false, false, false, false, false, {1, 4, 6}, true},
      {"selected symbol on its one reel", T::SELECTED_SYMBOL_AFTER_SPIN, 2, false, false, false, false, false, {1, 6}, true},
      {"a symbol with no part in the spin", T::SELECTED_SYMBOL_AFTER_SPIN, {}, false, false, false, false, true, {}, false},
      {"the cells noted at the landing", T::SYMBOL_DURING_SPIN_DELAYED, {}, true, false, false, false, false, {1, 6, 13}, true},
      {"a note on its one reel", T::SYMBOL_DURING_SPIN_DELAYED, 4, true, false, false, false, false, {13}, true},
      {"nothing noted", T::SYMBOL_DURING_SPIN_DELAYED, {}, false, false, false, false, false, {1, 4, 6}, true},
      {"a note forgotten at the next spin", T::SYMBOL_DURING_SPIN_DELAYED, {}, true, true, false, false, false, {1, 4, 6}, true},
      {"a sticky symbol's note", T::SYMBOL_DURING_SPIN_DELAYED, {}, true, false, false, true, false, {1, 6, 13}, false},
      {"hidden symbols on its one reel", T::ANY_HIDDEN_SYMBOLS_AFTER_SPIN, 1, false, false, true, false, false, {0, 10}, true},
      {"hidden symbols switched off", T::ANY_HIDDEN_SYMBOLS_AFTER_SPIN, {}, false, false, false, false, false, {1, 4, 6}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state = {};
    state.hiddenEnabled = c.hiddenEnabled;
    hiddenCells = {0, 10, 7};
    stickySymbols = c.sticky ? std::set<int>{FOLLOWED} : std::set<int>{};
    idleSymbols = c.idle ? std::set<int>{FOLLOWED} : std::set<int>{};
    buildFore({cellRow(c.trigger, 250, c.reel)});
    showAt(FOLLOWED, {1, 6, 13});
    if (c.landing) slots().reelFinished(c.reel ? *c.reel - 1 : 1, {FOLLOWED, FOLLOWED, -1}, nullptr);
    if (c.spinStartAfterLanding) slots().startSpinTweens();
    showAt(FOLLOWED, {1, 4, 6});
    const Millis wait = slots().doPerSymbolAfterSpinFx();
    EXPECT_EQ(wait, c.waits ? chainWait(0, 250) : 0);
    advance(300);
    EXPECT_EQ(runningCells(), c.cells);
  }
}

TEST_F(EffectSlotCells, ACloneStartsOverItsCellAndTheSlotSoundsOnceWhenTheFirstChainBegins) {
  struct Case {
    Millis delay;
    int atOnce, afterDelay;
  } cases[] = {{0, 1, 1}, {500, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    buildFore({cellRow(T::SELECTED_SYMBOL_AFTER_SPIN, c.delay)});
    showAt(FOLLOWED, {6, 8, 14});
    slots().doPerSymbolAfterSpinFx();
    EXPECT_EQ(soundStarts("ForeSound0"), c.atOnce);
    advance(c.delay + 100);
    EXPECT_EQ(soundStarts("ForeSound0"), c.afterDelay);
    // Reel 1 of the reel set at (142, 57): x 144, y 7; the 110 px clone sits in the 121 px cell of row 1.
    const EffectSlotClone& clone = fg(0).clones[6];
    EXPECT_DOUBLE_EQ(clone.chain->front()->number("startX"), 142 + 144 + 5.5);
    EXPECT_DOUBLE_EQ(clone.chain->front()->number("startY"), 57 + 7 + 121 + 5.5);
    mixer.starts.clear();
  }

  // A delayed start cut short by a spin start, then made again from another first cell, sounds once.
  buildFore({cellRow(T::SELECTED_SYMBOL_AFTER_SPIN, 500)});
  showAt(FOLLOWED, {2, 7});
  slots().doPerSymbolAfterSpinFx();
  advance(100);
  slots().setSymbolSpecificFxState(false, true);
  showAt(FOLLOWED, {0, 2});
  slots().doPerSymbolAfterSpinFx();
  advance(1000);
  EXPECT_EQ(soundStarts("ForeSound0"), 1);
}

TEST_F(EffectSlotCells, AReelBoundRevealNeedsItsSymbolOnThatReelOftenEnough) {
  struct Case {
    const char* name;
    int trigger;
    std::optional<int> reel;
    int minNumOnReel;
    std::initializer_list<int> cells;
    bool idle;
    bool starts;
  } cases[] = {
      {"twice on reel 3 with two needed", T::HIDDEN_SYM_REVEAL, 3, 2, {2, 7}, false, true},
      {"once on reel 3 with two needed", T::HIDDEN_SYM_REVEAL, 3, 2, {2, 6}, false, false},
      {"absent with none needed", T::STICKY_SYM_REVEAL, 3, 0, {1, 3}, false, false},
      {"once, taking no part in the spin", T::STICKY_SYM_REVEAL, 3, 1, {12}, true, true},
      {"no reel of its own", T::HIDDEN_SYM_REVEAL, {}, 5, {}, false, true},
      {"another trigger", T::ANY_WIN, 3, 5, {}, false, true},
  };
  buildFore({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    showAt(FOLLOWED, c.cells);
    idleSymbols = c.idle ? std::set<int>{FOLLOWED} : std::set<int>{};
    SymbolFxSet fx;
    fx.symbolNumber = FOLLOWED;
    fx.reelNumber = c.reel;
    fx.minNumOnReel = c.minNumOnReel;
    EXPECT_EQ(slots().canStartStage2SpinFx(fx, c.trigger), c.starts);
  }
}

TEST_F(EffectSlotCells, TheRevealGroupStartsOnTheHiddenAndStickyStateAndTheMultiplierChange) {
  struct Case {
    const char* name;
    std::function<void(EffectSlotRound&)> spin;
    std::set<int> started;
    bool waits, musicLowered;
  } cases[] = {
      {"nothing to reveal", [](EffectSlotRound&) {}, {}, false, false},
      {"hidden symbols", [](EffectSlotRound& r) { r.hiddenEnabled = true; }, {1}, true, false},
      {"hidden symbols at a sticky end", [](EffectSlotRound& r) { r.hiddenEnabled = r.stickyEnabled = true; }, {2}, true,
       false},
      {"sticky symbols alone", [](EffectSlotRound& r) { r.stickyEnabled = true; }, {}, false, false},
      {"multiplier changed in the base game", [](EffectSlotRound& r) { r.freeSpinsWinMultiplierChanged = true; }, {0},
       false, true},
      {"multiplier changed between free spins",
       [](EffectSlotRound& r) { r.freeSpinsWinMultiplierChanged = r.freeSpinModeActive = true; }, {}, false, false},
      {"multiplier changed in a free spin",
       [](EffectSlotRound& r) { r.freeSpinsWinMultiplierChanged = r.freeSpinModeActive = r.inFreeSpin = true; }, {0},
       false, true},
  };
  for (const char* name : {"Foreground0", "Foreground1", "Foreground2", "Foreground3"}) assets.pictures[name] = {10, 10};
  std::vector<EffectSlotSettings> fore(4);
  fore[0].trigger = T::FS_WIN_MULTIPLIER_CHANGE;
  fore[1].trigger = T::HIDDEN_SYM_REVEAL;
  fore[2].trigger = T::STICKY_SYM_REVEAL;
  fore[3].trigger = T::HIDDEN_SYM_REVEAL;  // bound to reel 5, where its symbol never shows
  fore[3].symbolFx.reelNumber = 5;
  for (auto& row : fore) {
    row.chain = {hold(2000)};
    row.delay = 300;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state = {};
    c.spin(state);
    build({}, fore);
    double music = -1;
    slots().onBackgroundMusicLevel = [&music](double level) { music = level; };
    EXPECT_EQ(slots().startAfterSpinStage2Tweens(), c.waits ? chainWait(1, 300) : 0);
    std::set<int> started;
    for (int i = 0; i < 4; ++i)
      if (fg(i).startedSinceStop) started.insert(i);
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(music, c.musicLowered ? MainSlotsEffectSlots::LOW_VOLUME : -1);
  }
}

TEST_F(EffectSlotCells, ARevealDimsTheScreenUnderItAndFillsItsValueWindow) {
  assets.pictures["Foreground0"] = {200, 100};
  EffectSlotSettings row;
  row.trigger = T::HIDDEN_SYM_REVEAL;
  row.dimBackground = true;
  row.valueShowType = ValueShowType::SHOW_WIN_VALUE;
  row.valueTemplate = "REVEAL {0}";
  row.chain = {hold(2000)};
  state.hiddenEnabled = true;
  state.hasSpinResult = true;
  state.win = Money(500);
  buildFore({row});
  slots().startAfterSpinStage2Tweens();
  ASSERT_NE(slots().dimLayer(), nullptr);
  EXPECT_TRUE(slots().dimLayer()->visible());
  EXPECT_EQ(screen->getChildIndex(slots().dimLayer()), screen->getChildIndex(fg(0).picture) - 1);
  std::string text = std::dynamic_pointer_cast<MWindow>(fg(0).picture)->text().toString();
  while (!text.empty() && text.back() == ' ') text.pop_back();
  EXPECT_EQ(text, "REVEAL $5.00");
}

// The report of a spin hides or shows a sticky symbol's running clones; anything else stops them.
TEST_F(EffectSlotCells, ASpinReportKeepsTheClonesOfAStickySymbolAndStopsTheRest) {
  struct Case {
    const char* name;
    bool sticky, spinsEnded, isVisible, forceReset;
    bool running, shown;
  } cases[] = {
      {"not sticky", false, false, true, false, false, false},
      {"sticky, shown", true, false, true, false, true, true},
      {"sticky, hidden", true, false, false, false, true, false},
      {"sticky, at the round-end stop", true, false, true, true, false, false},
      {"sticky after the sticky spins ended", true, true, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state = {};
    state.stickySpinsEnded = c.spinsEnded;
    stickySymbols = c.sticky ? std::set<int>{FOLLOWED} : std::set<int>{};
    EffectSlotSettings row = cellRow(T::SELECTED_SYMBOL_DURING_SPIN);
    row.chain = {hold(60000)};
    buildFore({row});
    slots().reelFinished(2, {FOLLOWED, -1, -1}, nullptr);
    advance(100);
    const EffectSlotClone& clone = fg(0).clones[2];
    ASSERT_TRUE(clone.tween->isRunning());
    slots().setSymbolSpecificFxState(c.isVisible, c.forceReset);
    EXPECT_EQ(clone.tween->isRunning(), c.running);
    EXPECT_EQ(clone.picture->visible(), c.shown);
  }
}

}  // namespace
}  // namespace vt::effectslots_test
