/*
 * Checks which buttons a SlotButtonState group enables in each game state and what a click on them
 * does. The fixture builds groups whose handlers append to a list of calls, and it keeps the
 * buttons by name so tests can click them and read their enabled flag. Large parts are
 * table-driven: a row names an operation and the expected result, and a loop plays it on a new
 * group. Blink tables belong to the class and not to a group, so the fixture resets them after
 * each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/sound/SilentSoundMixer.h"
#include "slots/SlotButtonState.h"
#include "widgets/MSoundControl.h"

namespace vt {
namespace {

using Names = std::set<std::string>;
using S = SlotButtonState;

// The constants below, such as HOLDS and TRANSITIONS, copy from this set during initialization.
// Namespace-scope objects in one source file are initialized in order of definition, so it has to
// stay above them.
const Names ALL = {S::SPIN,    S::LINES_UP, S::LINES_DOWN, S::BET_UP, S::BET_DOWN, S::COLLECT,  S::PAYTABLE,
                   S::MAX_BET, S::AUTOPLAY, S::HELP,       S::WEB_BTN, S::MENU,    S::FREEBONUS};

class SlotButtonStateTest : public ::testing::Test {
 protected:
  // The temporary group is built with blinking on because setFlashing does nothing on a group
  // without it, and the reset would then be lost.
  ~SlotButtonStateTest() override {
    // The blink table is class-wide: leave it as every other test expects it.
    SlotButtonState(nullptr, true).setFlashing(false, false);
    MSoundControl::dispose();
  }

  // Two separate shapes, so a test can tell by pointer which face a button carries at the moment.
  struct Faces {
    DisplayObjectPtr normal = std::make_shared<Shape>();
    DisplayObjectPtr pressed = std::make_shared<Shape>();
  };

  // A group with the named buttons; Spin records which of its three handlers ran.
  std::unique_ptr<SlotButtonState> makeGroup(const Names& names = ALL, bool withSkipSpin = true,
                                             bool blinking = false) {
    auto group = std::make_unique<SlotButtonState>(clickSound, blinking, 0.5);
    // Faces are created at first use and reused by later groups, while each button is replaced.
    // After a second makeGroup, click() and enabledButtons() therefore refer to the newest group's
    // buttons, even if an older group is still alive.
    for (const std::string& name : names) {
      Faces& f = faces[name];
      buttons[name] = std::make_shared<SimpleButton>(f.normal, f.normal, f.pressed);
      // Builds a handler that logs a fixed word. It captures the fixture and not the group, so the
      // list of calls outlives the group that filled it.
      auto record = [this](std::string what) { return [this, what](Event&) { calls.push_back(what); }; };
      // Spin is the one button with three handlers, and which of them runs depends on the group's
      // state. The cast to ClickHandler is needed because a lambda and nullptr have no common type
      // in a conditional expression.
      if (name == S::SPIN)
        group->addSpinButton(buttons[name], record("start"), record("skipWin"),
                             withSkipSpin ? S::ClickHandler(record("skipSpin")) : nullptr);
      else
        group->addNamedButton(name, buttons[name], record(name));
    }
    return group;
  }

  // Reads the flags from the buttons themselves and not from the group's tables, so the comparison
  // covers what a player could really press.
  Names enabledButtons() const {
    Names on;
    for (const auto& [name, button] : buttons)
      if (button->enabled()) on.insert(name);
    return on;
  }

  // at() throws for a name that was not registered, where operator[] would insert a null button
  // and the call would dereference it.
  void click(const std::string& name) { buttons.at(name)->dispatchEvent(MouseEvent(MouseEvent::CLICK, 0, 0)); }

  VirtualScheduler sched;
  SilentSoundMixer mixer{8};
  LogCapture logs;
  // Long enough to be still playing when a test counts busy channels right after a click, since
  // the virtual clock has not moved.
  std::shared_ptr<Sound> clickSound = Sound::ofLength(300);
  std::map<std::string, Faces> faces;
  std::map<std::string, SimpleButtonPtr> buttons;
  std::vector<std::string> calls;
};

// Works on its own copy and ignores names that are not in it, which makes it a set difference: {A,
// B} without {B, C} gives {A}. Tests use it to turn "enabled" into "switched off".
Names except(Names names, const Names& removed) {
  for (const auto& n : removed) names.erase(n);
  return names;
}

// One operation with the state name it must lead to. The four sets stand in the order of modes 0
// to 3 in the test that walks the table.
struct Transition {
  const char* operation;
  std::function<void(SlotButtonState&)> run;
  const char* state;
  Names normal, normalSkip, autoplay, autoplaySkip;
};

const Names SPIN_ONLY = {S::SPIN};
const Names AUTO_ONLY = {S::AUTOPLAY};
const Names SPIN_AUTO = {S::SPIN, S::AUTOPLAY};
// All thirteen names without the five that change lines or stake, which leaves eight, Spin and
// Autoplay among them.
const Names HOLDS = except(ALL, {S::LINES_UP, S::LINES_DOWN, S::BET_UP, S::BET_DOWN, S::MAX_BET});

// Every state operation with the buttons it leaves enabled: normal play, normal play with
// skip-spin enabled, autoplay, autoplay with skip-spin enabled.
const std::vector<Transition> TRANSITIONS = {
    {"disableAll", [](S& g) { g.disableAll(); }, "GameNotActive", {}, {}, {}, {}},
    {"notInBet", [](S& g) { g.notInBet(); }, "BetweenBets", ALL, ALL, AUTO_ONLY, AUTO_ONLY},
    {"pendingHolds", [](S& g) { g.pendingHolds(); }, "PendingHolds", HOLDS, HOLDS, AUTO_ONLY, AUTO_ONLY},
    {"reelsFinished", [](S& g) { g.reelsFinished(); }, "ReelsFinished", {}, {}, AUTO_ONLY, AUTO_ONLY},
    {"skipWinDisplay", [](S& g) { g.skipWinDisplay(); }, "WinDisplaySkip", SPIN_ONLY, SPIN_ONLY, SPIN_AUTO, SPIN_AUTO},
    {"freeSpinSkipWinDisplay", [](S& g) { g.freeSpinSkipWinDisplay(); }, "FreeSpinWinDisplaySkip", SPIN_ONLY,
     SPIN_ONLY, SPIN_ONLY, SPIN_ONLY},
    {"startSpin", [](S& g) { g.startSpin(); }, "Spin", {}, SPIN_ONLY, AUTO_ONLY, SPIN_AUTO},
    {"startSpin(sticky)", [](S& g) { g.startSpin(true); }, "StickySpin", {}, SPIN_ONLY, {}, SPIN_ONLY},
    {"startFreeSpin", [](S& g) { g.startFreeSpin(); }, "FreeSpin", {}, SPIN_ONLY, {}, SPIN_ONLY},
    {"waitingForGameEnd", [](S& g) { g.waitingForGameEnd(); }, "WaitingForGameEnd", {}, {}, AUTO_ONLY, AUTO_ONLY},
    {"waitingForGameEnd(sticky)", [](S& g) { g.waitingForGameEnd(true); }, "WaitingForGameEndWithSticky", {}, {}, {},
     {}},
    {"StartCollectFreeCoins", [](S& g) { g.StartCollectFreeCoins(); }, "CollectingFreeCoins", {}, {}, {}, {}},
    {"EndCollectFreeCoins", [](S& g) { g.EndCollectFreeCoins(); }, "BetweenBets", ALL, ALL, AUTO_ONLY, AUTO_ONLY},
};

// Thirteen operations, each followed by each of the thirteen, in four modes: 676 pairs. The
// expectation depends on the second operation alone, so a pair fails if the first one leaves
// something behind that alters the enabled buttons.
TEST_F(SlotButtonStateTest, EveryTransitionFromEveryStateEnablesItsTableRow) {
  for (int mode = 0; mode < 4; ++mode) {
    // The mode number is read as two switches: 0 is normal play, 1 adds skip-spin, 2 is autoplay
    // and 3 is autoplay with skip-spin.
    const bool autoplay = mode >= 2, skip = mode % 2 == 1;
    for (const Transition& from : TRANSITIONS) {
      for (const Transition& to : TRANSITIONS) {
        auto group = makeGroup();
        group->enableSkipSpin(skip);
        // Both switches are set before the first operation, so they must hold across state
        // changes. Autoplay is a choice of table and not a state of its own.
        if (autoplay) group->startAutoplay();
        from.run(*group);
        to.run(*group);
        const Names& expected = mode == 0 ? to.normal : mode == 1 ? to.normalSkip : mode == 2 ? to.autoplay
                                                                                              : to.autoplaySkip;
        SCOPED_TRACE(std::string(from.operation) + " -> " + to.operation + (autoplay ? " in autoplay" : "") +
                     (skip ? " with skip-spin" : ""));
        EXPECT_EQ(group->currentState(), to.state);
        EXPECT_EQ(enabledButtons(), expected);
      }
    }
  }
}

TEST_F(SlotButtonStateTest, ButtonsStayInertUntilTheFirstStateAndAutoplaySwitchesTablesNotState) {
  auto group = makeGroup();
  // The group reports a state from the start, but the enabled flags and handlers come with the
  // first operation that applies one.
  EXPECT_EQ(group->currentState(), "BetweenBets");
  click(S::HELP);
  EXPECT_TRUE(calls.empty()) << "no state has been applied yet";

  group->notInBet();
  group->startAutoplay();
  EXPECT_EQ(group->currentState(), "BetweenBets");
  // startAutoplay and stopAutoplay apply the current state again themselves; no further state
  // operation is needed for the buttons to change.
  EXPECT_EQ(enabledButtons(), AUTO_ONLY);
  click(S::HELP);
  EXPECT_TRUE(calls.empty()) << "a disabled button has no handler";
  group->stopAutoplay();
  EXPECT_EQ(enabledButtons(), ALL);
  click(S::HELP);
  EXPECT_EQ(calls, std::vector<std::string>{S::HELP});
  // No time has passed since the first click, so a sound started by either of the two dead clicks
  // would still be playing. One busy channel belongs to the click that was handled.
  EXPECT_EQ(mixer.busyChannels(), 1) << "the click sound played";
}

// The setup brings the group into a situation, then Spin is clicked the given number of times. The
// expected list is the handlers that ran, in order.
struct SpinCase {
  const char* name;
  bool withSkipSpin;
  std::function<void(S&)> setup;
  int clicks;
  std::vector<std::string> expected;
};

TEST_F(SlotButtonStateTest, WhatASpinClickMeans) {
  // Three rules meet here. A win display on screen comes first and yields "skipWin", even when
  // skip-spin is armed. An armed skip-spin comes next and is used up by one click, so two clicks
  // give one "skipSpin". Otherwise the click starts a spin, but only when the reels are still.
  // Without a skip handler the arming is not used up: it outlasts waitingForGameEnd, and the
  // clicks neither skip nor start.
  const std::vector<SpinCase> cases = {
      {"idle starts a spin", true, [](S& g) { g.notInBet(); }, 1, {"start"}},
      {"spinning before the first reel settles does nothing", true, [](S& g) { g.startSpin(); }, 2, {}},
      {"armed hurries the reels once", true, [](S& g) { g.startSpin(); g.canSkipSpinNow(); }, 2, {"skipSpin"}},
      {"reelsFinished disarms", true,
       [](S& g) { g.startSpin(); g.canSkipSpinNow(); g.reelsFinished(); g.notInBet(); }, 1, {"start"}},
      {"win display skip wins over an armed skip-spin", true,
       [](S& g) { g.startSpin(); g.canSkipSpinNow(); g.skipWinDisplay(); }, 1, {"skipWin"}},
      {"free-spin win display skip", true, [](S& g) { g.freeSpinSkipWinDisplay(); }, 1, {"skipWin"}},
      {"armed without a handler stays armed", false,
       [](S& g) { g.startSpin(); g.canSkipSpinNow(); g.waitingForGameEnd(); g.notInBet(); }, 2, {}},
      {"free spin armed", true, [](S& g) { g.startFreeSpin(); g.canSkipSpinNow(); }, 1, {"skipSpin"}},
      {"autoplay spin still hurries", true,
       [](S& g) { g.startAutoplay(); g.startSpin(); g.canSkipSpinNow(); }, 1, {"skipSpin"}},
      {"after waitingForGameEnd the reels are still", true,
       [](S& g) { g.startSpin(); g.waitingForGameEnd(); g.notInBet(); }, 1, {"start"}},
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The list belongs to the fixture and is shared by all cases, so the calls of the previous
    // case have to go first.
    calls.clear();
    auto group = makeGroup({S::SPIN}, c.withSkipSpin);
    // Skip-spin keeps the Spin button enabled during a spin. Without it, the cases that expect no
    // call would pass just because the button is off, and the choice of handler would go untested.
    group->enableSkipSpin(true);
    c.setup(*group);
    for (int i = 0; i < c.clicks; ++i) click(S::SPIN);
    EXPECT_EQ(calls, c.expected);
  }
}

TEST_F(SlotButtonStateTest, FakeSpinPushSkipsTheSoundAndNeedsAnEnabledSpin) {
  auto group = makeGroup();
  group->disableAll();
  // The fake push obeys the enabled flag like a real click, but reaches the handler without the
  // click sound, which the last check confirms.
  group->fakeSpinPush();
  EXPECT_TRUE(calls.empty()) << "Spin is disabled while the game is not active";
  group->notInBet();
  group->fakeSpinPush();
  EXPECT_EQ(calls, std::vector<std::string>{"start"});
  EXPECT_EQ(mixer.busyChannels(), 0);
}

// Which buttons are on screen is part of the case, because the line and stake switches behave
// differently when one of the pair is missing.
struct ForceCase {
  const char* name;
  Names registered;
  std::function<void(S&)> run;
  Names expectedOff;  // among the registered buttons, in "BetweenBets"
};

TEST_F(SlotButtonStateTest, ForcedOffSwitches) {
  const Names lines = {S::LINES_UP, S::LINES_DOWN}, stakes = {S::BET_UP, S::BET_DOWN};
  // With both line buttons present, reaching the maximum turns LinesUp off and reaching the
  // minimum turns LinesDown off. A lone button has to stay on at the limit, since it wraps round
  // to the other end and would otherwise leave no way to change the value. Stakes show the same
  // for a lone BetDown.
  const std::vector<ForceCase> cases = {
      {"max lines", lines, [](S& g) { g.lineState(S::MAX_LINES); }, {S::LINES_UP}},
      {"min lines", lines, [](S& g) { g.lineState(S::MIN_LINES); }, {S::LINES_DOWN}},
      {"max lines, single button wraps", {S::LINES_UP}, [](S& g) { g.lineState(S::MAX_LINES); }, {}},
      {"min lines, single button wraps", {S::LINES_DOWN}, [](S& g) { g.lineState(S::MIN_LINES); }, {}},
      {"normal lines clears", lines, [](S& g) { g.lineState(S::MAX_LINES); g.lineState(S::NORMAL_LINES); }, {}},
      {"max stake", stakes, [](S& g) { g.stakeState(S::MAX_STAKE); }, {S::BET_UP}},
      {"min stake", stakes, [](S& g) { g.stakeState(S::MIN_STAKE); }, {S::BET_DOWN}},
      {"min stake, only BetDown", {S::BET_DOWN}, [](S& g) { g.stakeState(S::MIN_STAKE); }, {}},
      {"normal stake clears", stakes, [](S& g) { g.stakeState(S::MIN_STAKE); g.stakeState(S::NORMAL_STAKE); }, {}},
      {"menu withdrawn", {S::MENU}, [](S& g) { g.menuState(S::DISABLE_MENU); }, {S::MENU}},
      {"menu back", {S::MENU}, [](S& g) { g.menuState(S::DISABLE_MENU); g.menuState(""); }, {}},
      {"free bonus off", {S::FREEBONUS}, [](S& g) { g.freeBonusState(S::DISABLE_FREEBONUS); }, {S::FREEBONUS}},
      {"free bonus offered", {S::FREEBONUS},
       [](S& g) { g.freeBonusState(S::DISABLE_FREEBONUS); g.freeBonusState(S::ENABLE_FREEBONUS); }, {}},
      {"a forced mark is cleared only by its own switch", {S::LINES_UP, S::AUTOPLAY},
       [](S& g) { g.forceDisableButton(S::LINES_UP); g.forceDisableButton(S::AUTOPLAY); g.lineState(""); },
       {S::AUTOPLAY}},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.name);
    buttons.clear();
    auto group = makeGroup(c.registered);
    // BetweenBets is applied twice. The first gives the buttons a normal state, and the second
    // makes marks set by the switch take effect, since forceDisableButton by itself changes no
    // button.
    group->notInBet();
    c.run(*group);
    group->notInBet();
    EXPECT_EQ(except(c.registered, enabledButtons()), c.expectedOff);
    // A group without a FreeBonus button also counts as enabled here; the answer is false only in
    // the case that leaves it forced off.
    EXPECT_EQ(group->freeBonusEnabled(), !c.expectedOff.contains(S::FREEBONUS));
  }
}

TEST_F(SlotButtonStateTest, AForcedButtonWaitsForTheNextApplyAndThenStaysOffEverywhere) {
  auto group = makeGroup();
  group->enableSkipSpin(true);
  group->notInBet();
  group->forceDisableButton(S::AUTOPLAY);
  group->forceDisableButton(S::SPIN);
  EXPECT_TRUE(buttons[S::AUTOPLAY]->enabled()) << "nothing is applied by the mark itself";
  // Skip-spin is on, so the row for this state would enable Spin. It stays off because the forced
  // mark is looked at as well.
  group->startSpin();
  EXPECT_FALSE(buttons[S::SPIN]->enabled()) << "forced off beats the skip-spin rule";
  // Autoplay gives the loop its harder rows: seven of the thirteen list Autoplay as enabled,
  // against three in normal play.
  group->startAutoplay();
  for (const Transition& t : TRANSITIONS) {
    t.run(*group);
    EXPECT_FALSE(buttons[S::AUTOPLAY]->enabled()) << t.operation;
  }
}

// Short of credit, only the presses that would start play are off, and only where they start it:
// Spin still skips the win display, and Autoplay still stops a running series.
TEST_F(SlotButtonStateTest, ShortOfCreditTurnsOffWhatWouldStartPlay) {
  struct CreditCase {
    const char* name;
    std::function<void(S&)> enter;
    Names expectedOff;  // beyond the state's own row
  };
  // Expected differences and not full rows. The win display loses nothing although Spin is on
  // there, since that press skips the display. In autoplay the Autoplay button stays on because it
  // stops the series.
  const std::vector<CreditCase> cases = {
      {"between bets", [](S& g) { g.notInBet(); }, {S::SPIN, S::AUTOPLAY}},
      {"pending holds", [](S& g) { g.pendingHolds(); }, {S::SPIN, S::AUTOPLAY}},
      {"win display", [](S& g) { g.skipWinDisplay(); }, {}},
      {"spinning, skip spin on", [](S& g) { g.enableSkipSpin(true); g.startSpin(); }, {}},
      {"autoplay between bets", [](S& g) { g.startAutoplay(); g.notInBet(); }, {}},
  };
  for (const CreditCase& c : cases) {
    SCOPED_TRACE(c.name);
    buttons.clear();
    auto covered = makeGroup();
    c.enter(*covered);
    // Taken from a group with enough credit as the baseline. It must be read before the second
    // makeGroup, which replaces the buttons that enabledButtons() looks at.
    const Names rowOn = enabledButtons();
    buttons.clear();
    auto group = makeGroup();
    group->creditState(S::NOT_ENOUGH_CREDIT);
    c.enter(*group);
    EXPECT_EQ(except(rowOn, enabledButtons()), c.expectedOff);
    EXPECT_TRUE(group->shortOfCredit());
    // Regaining credit applies the state again at once: the full row is back without another state
    // operation, unlike a forced mark, which waits for the next one.
    group->creditState(S::ENOUGH_CREDIT);
    EXPECT_EQ(enabledButtons(), rowOn) << "covered again";
  }
}

TEST_F(SlotButtonStateTest, FreeBonusBlinksOnlyInBetweenBetsOfNormalPlay) {
  auto group = makeGroup(ALL, true, true);
  // Names the face by pointer comparison with the two shapes the button was built from. "other"
  // would mean the group put in a picture of its own.
  auto upIs = [&](const std::string& name) {
    const auto& up = buttons[name]->upState();
    return up == faces[name].normal ? "normal" : up == faces[name].pressed ? "pressed" : "other";
  };
  group->notInBet();
  group->setFlashing(false, true);
  std::vector<std::string> seen;
  // The group was built with an interval of 0.5 seconds, so each advance of 500 ms is one blink
  // step. The first step sets the normal face, so the pressed one first appears after 1000 ms.
  // Spin is checked in the same loop to show that its face stays put.
  for (int tick = 0; tick < 4; ++tick) {
    sched.advance(500);
    seen.push_back(upIs(S::FREEBONUS));
    EXPECT_STREQ(upIs(S::SPIN), "normal");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"normal", "pressed", "normal", "pressed"}));

  group->pendingHolds();  // FreeBonus has no blink row here: it keeps the pressed face
  sched.advance(1000);
  EXPECT_STREQ(upIs(S::FREEBONUS), "pressed");
  group->startAutoplay();  // still pendingHolds: untouched
  group->notInBet();       // the autoplay row's false flag puts the normal face back
  EXPECT_STREQ(upIs(S::FREEBONUS), "normal");
  // The face and the enabled flag are separate: the autoplay row for this state leaves just
  // Autoplay on, whatever the blinking does.
  EXPECT_FALSE(buttons[S::FREEBONUS]->enabled());
}

TEST_F(SlotButtonStateTest, SetFlashingIsIgnoredWithoutBlinking) {
  auto plain = makeGroup(ALL, true, false);
  // Both arguments ask for blinking, yet the class-wide table has to stay all false because this
  // group was built without it.
  plain->setFlashing(true, true);
  for (const auto& [name, flag] : SlotButtonState::FlashStates().at("BetweenBets")) EXPECT_FALSE(flag) << name;
  auto blinking = makeGroup(ALL, true, true);
  blinking->setFlashing(true, false);
  // Read through the class and not through the group, to prove that the change reaches the shared
  // table. The autoplay tables are separate and must not follow.
  EXPECT_TRUE(SlotButtonState::FlashStates().at("PendingHolds").front().second) << "class-wide change";
  EXPECT_FALSE(SlotButtonState::AutoplayFlashStates().at("PendingHolds").front().second);
}

TEST_F(SlotButtonStateTest, AnUnknownButtonNameIsFatalButTheOthersStillTakeTheirState) {
  auto group = makeGroup({S::SPIN, S::HELP});
  auto stray = std::make_shared<SimpleButton>(std::make_shared<Shape>());
  // Registering an unknown name is accepted; the error comes when a state is first applied. The
  // stray button is not in the fixture's map, so its flag has to be checked directly.
  group->addNamedButton("Bogus", stray, [](Event&) {});
  EXPECT_THROW(group->notInBet(), FatalError);
  EXPECT_TRUE(logs.contains("Unknown button on screen. Button Bogus"));
  EXPECT_FALSE(stray->enabled());
  // Help and Spin are on although the call threw, so the group has to finish all its buttons
  // before it reports the unknown one.
  EXPECT_EQ(enabledButtons(), (Names{S::SPIN, S::HELP}));
}

TEST_F(SlotButtonStateTest, HideAllEntersGameNotActiveAndDisposeDropsEverything) {
  auto group = makeGroup();
  group->notInBet();
  group->hideAll();
  EXPECT_EQ(group->currentState(), "GameNotActive");
  EXPECT_TRUE(enabledButtons().empty());
  EXPECT_FALSE(buttons[S::SPIN]->visible());

  group->dispose();
  // After disposal the group must accept a state operation without throwing and without bringing
  // buttons back. The fixture still holds the buttons, so clicking Spin remains possible and shows
  // that its handlers are gone.
  group->notInBet();
  click(S::SPIN);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(buttons[S::SPIN]->upState(), nullptr) << "pictures stripped";
}

}  // namespace
}  // namespace vt
