/*
 * Drives an autoplay toggle with clicks and owner calls, then checks the requests it raises, its
 * state, its face and whether its count buttons are on the screen. The fixture logs start and stop
 * events as text, so tests compare plain strings. Without count buttons, a click only raises a
 * request, and the face changes once the owner answers with autoPlayOn or autoPlayOff. With them,
 * the first click opens a row of counts and a click on one of those asks for its spins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effects/M2GraphicUtils.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "slots/AutoplayButton.h"
#include "slots/SlotButtonState.h"
#include "widgets/MSoundControl.h"

namespace vt {
namespace {

using A = AutoplayButton;

// Members are public because the lambdas in the Step table stand outside the class and reach into
// the fixture they are handed.
class AutoplayButtonTest : public ::testing::Test {
 public:
  AutoplayButtonTest() {
    // Count buttons are expected to appear beside the toggle, in the same parent, so the toggle
    // needs one before the first click.
    screen->addChild(toggle);
    for (const auto& type : {AutoplayEvent::START_AUTOPLAY, AutoplayEvent::STOP_AUTOPLAY})
      toggle->addEventListener(type, [this](Event& e) {
        // An entry is the event type, a blank and the spins, as in "START AUTOPLAY 50".
        events.push_back(e.type() + " " + std::to_string(e.as<AutoplayEvent>().spins()));
      });
  }
  ~AutoplayButtonTest() override { MSoundControl::dispose(); }

  // Dispatches on the button itself, with no hit test, so a button that is off the screen, dropped
  // or disposed can still be clicked.
  static void click(const DisplayObjectPtr& button) { button->dispatchEvent(MouseEvent(MouseEvent::CLICK, 0, 0)); }
  SimpleButtonPtr addCount(int spins) {
    auto button = std::make_shared<SimpleButton>(std::make_shared<Shape>());
    toggle->addSpinsButton(button, spins);
    counts.push_back(button);
    return button;
  }
  // Compares pointers, not pixels: the up state must be the very picture handed to the
  // constructor.
  std::string face() const {
    const auto& up = toggle->upState();
    return up == off ? "off" : up == on ? "on" : "other";
  }
  bool countsShown() const {
    for (const auto& b : counts)
      if (b->parent() != screen.get()) return false;
    // With no count buttons the loop checks nothing, so this must answer false; otherwise the rows
    // without counts would seem to show them while "OFF" or "ON".
    return !counts.empty();
  }

  // Declared first, so the virtual clock exists before the toggle is built and outlives it.
  VirtualScheduler sched;
  DisplayObjectPtr off = std::make_shared<Shape>(), on = std::make_shared<Shape>(), down = std::make_shared<Shape>();
  std::shared_ptr<Container> screen = std::make_shared<Container>();
  // Must follow the three pictures it is built from. The 50 is what a click asks for when there
  // are no count buttons.
  AutoplayButtonPtr toggle = std::make_shared<AutoplayButton>(off, on, down, 50);
  std::vector<SimpleButtonPtr> counts;
  std::vector<std::string> events;
};

struct Step {
  const char* name;
  bool withCounts;
  std::function<void(AutoplayButtonTest&, A&)> run;
  // The whole log in order; an empty list means that nothing may be raised.
  std::vector<std::string> events;
  const char* state;
  const char* face;
};

// Adds only the parameter interface, because the fixture already derives from ::testing::Test and
// TestWithParam would bring in a second copy of that base.
class AutoplayTransitions : public AutoplayButtonTest, public ::testing::WithParamInterface<Step> {};

TEST_P(AutoplayTransitions, ClickAndOwnerCalls) {
  const Step& s = GetParam();
  // The order fixes the indexes used in the table: counts[0] asks for 10 spins, counts[1] for 25.
  if (s.withCounts)
    for (int spins : {10, 25}) addCount(spins);
  s.run(*this, *toggle);
  EXPECT_EQ(events, s.events);
  EXPECT_EQ(toggle->state(), s.state);
  EXPECT_EQ(face(), s.face);
  EXPECT_EQ(countsShown(), std::string(s.state) == "Showing");
}

const auto clickToggle = [](AutoplayButtonTest& t, A&) { AutoplayButtonTest::click(t.toggle); };

INSTANTIATE_TEST_SUITE_P(
    Table, AutoplayTransitions,
    ::testing::Values(
        Step{"OffClickAsksForMaxSpins", false, clickToggle, {"START AUTOPLAY 50"}, "OFF", "off"},
        Step{"TwoClicksTwoRequests", false, [](auto& t, A&) { t.click(t.toggle); t.click(t.toggle); },
             {"START AUTOPLAY 50", "START AUTOPLAY 50"}, "OFF", "off"},
        Step{"DisabledRaisesNothing", false, [](auto& t, A& a) { a.setEnabled(false); t.click(t.toggle); }, {}, "OFF",
             "off"},
        Step{"OwnerTurnsItOn", false, [](auto&, A& a) { a.autoPlayOn(); }, {}, "ON", "on"},
        Step{"OnClickAsksToStopWithZero", false, [](auto& t, A& a) { a.autoPlayOn(); t.click(t.toggle); },
             {"STOP AUTOPLAY 0"}, "ON", "on"},
        Step{"OwnerTurnsItOff", false, [](auto& t, A& a) { a.autoPlayOn(); t.click(t.toggle); a.autoPlayOff(); },
             {"STOP AUTOPLAY 0"}, "OFF", "off"},
        Step{"CountsShowOnTheOnFace", true, clickToggle, {}, "Showing", "on"},
        Step{"ClickWhileShowingCloses", true, [](auto& t, A&) { t.click(t.toggle); t.click(t.toggle); }, {}, "OFF",
             "off"},
        Step{"EnablingWhileShowingCloses", true, [](auto& t, A& a) { t.click(t.toggle); a.setEnabled(true); }, {},
             "OFF", "off"},
        Step{"CountButtonAsksForItsSpins", true, [](auto& t, A&) { t.click(t.toggle); t.click(t.counts[1]); },
             {"START AUTOPLAY 25"}, "Showing", "on"},
        Step{"CountButtonThenOwnerOn", true,
             [](auto& t, A& a) { t.click(t.toggle); t.click(t.counts[0]); a.autoPlayOn(); }, {"START AUTOPLAY 10"},
             "ON", "on"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoplayButtonTest, ACountClickStopsThereAndIgnoresTheToggleFlag) {
  auto count = addCount(10);
  click(toggle);
  int reachedScreen = 0;
  // Added after the opening click, so only the count button's own click could bubble up and be
  // counted.
  screen->addEventListener(MouseEvent::CLICK, [&](Event&) { ++reachedScreen; });
  toggle->forceEnable(false);
  click(count);
  EXPECT_EQ(events, std::vector<std::string>{"START AUTOPLAY 10"});
  EXPECT_EQ(reachedScreen, 0);
}

// A forced-off toggle ignores setEnabled(true). Once the force is lifted setEnabled is called
// again, so the test does not settle whether forceEnable(true) enables by itself.
TEST_F(AutoplayButtonTest, ForcedOffCannotBeEnabled) {
  toggle->forceEnable(false);
  EXPECT_FALSE(toggle->enabled());
  toggle->setEnabled(true);
  EXPECT_FALSE(toggle->enabled());
  click(toggle);
  EXPECT_TRUE(events.empty());
  toggle->forceEnable(true);
  toggle->setEnabled(true);
  EXPECT_TRUE(toggle->enabled());
}

// A maximum of 20 drops 25 and 50 and keeps 10. A minimum of 100 then drops 10 as well and lifts
// the maximum from 20 to 100, so a click asks for 100 at once.
TEST_F(AutoplayButtonTest, SpinLimitsDropCountButtons) {
  for (int spins : {10, 25, 50}) addCount(spins);
  toggle->forceMaxSpins(20);
  EXPECT_EQ(toggle->maxSpins(), 20);
  EXPECT_EQ(toggle->spinsButtonCount(), 1u);
  click(toggle);
  click(counts[1]);  // dropped: no longer asks
  click(counts[0]);
  EXPECT_EQ(events, std::vector<std::string>{"START AUTOPLAY 10"});
  EXPECT_EQ(counts[1]->parent(), nullptr) << "a dropped button is not shown";

  // A count click leaves the row open, so it is closed here to let the later click start from
  // "OFF".
  toggle->autoPlayOff();
  toggle->forceMinSpins(100);
  EXPECT_EQ(toggle->maxSpins(), 100);
  EXPECT_EQ(toggle->spinsButtonCount(), 0u);
  click(toggle);
  EXPECT_EQ(events.back(), "START AUTOPLAY 100");
}

TEST_F(AutoplayButtonTest, FacesSetTheirPressedPictureAndHitArea) {
  EXPECT_EQ(toggle->downState(), down);
  toggle->autoPlayOn();
  EXPECT_EQ(toggle->downState(), on) << "only the off face has a pressed picture";
  EXPECT_EQ(toggle->hitTestState(), on);
  toggle->autoPlayOff();
  EXPECT_EQ(toggle->downState(), down);

  // Each call makes a new opaque bitmap, so the faces share no pixels and each disposal is checked
  // separately.
  auto picture = [] { return std::make_shared<Bitmap>(std::make_shared<BitmapData>(20, 10, true, 0xFF00FF00)); };
  auto offPicture = picture(), onPicture = picture();
  AutoplayButton pictures(offPicture, onPicture, picture(), 50);
  // The flag is shared by all buttons and the hit area checks below depend on it, so the test
  // stops here if it is off.
  ASSERT_TRUE(M2GraphicUtils::TRANSPARENT_BUTTON_HIT_TEST);
  EXPECT_NE(std::dynamic_pointer_cast<Shape>(pictures.hitTestState()), nullptr) << "hit area from opaque pixels";
  pictures.autoPlayOn();
  EXPECT_NE(std::dynamic_pointer_cast<Shape>(pictures.hitTestState()), nullptr);

  pictures.dispose();
  EXPECT_TRUE(offPicture->bitmapData()->disposed());
  EXPECT_TRUE(onPicture->bitmapData()->disposed());
  EXPECT_EQ(pictures.upState(), nullptr);
}

TEST_F(AutoplayButtonTest, TheSlotControlsDriveItThroughItsEnabledSetter) {
  SlotButtonState controls(nullptr, false, 0.5);
  controls.addNamedButton(SlotButtonState::AUTOPLAY, toggle, [](Event&) {});
  addCount(10);
  // Enables the toggle through the controls, so that the click can open the row which startSpin
  // must close.
  controls.notInBet();
  click(toggle);
  ASSERT_EQ(toggle->state(), "Showing");
  controls.startSpin();
  EXPECT_EQ(toggle->state(), "OFF") << "disabling closes the count row";
  EXPECT_FALSE(toggle->enabled());

  toggle->forceEnable(false);
  controls.notInBet();
  EXPECT_FALSE(toggle->enabled());
}

TEST_F(AutoplayButtonTest, TheEventCopiesItsSpinsAndDisposeEndsTheToggle) {
  AutoplayEvent start(AutoplayEvent::START_AUTOPLAY, 30);
  auto copy = start.clone();
  EXPECT_EQ(copy->type(), "START AUTOPLAY");
  EXPECT_EQ(copy->as<AutoplayEvent>().spins(), 30);
  EXPECT_EQ(AutoplayEvent(AutoplayEvent::STOP_AUTOPLAY).spins(), 0);

  auto count = addCount(10);
  click(toggle);
  toggle->dispose();
  EXPECT_EQ(count->parent(), nullptr);
  EXPECT_EQ(count->upState(), nullptr) << "count button pictures stripped";
  // The fixture still holds both buttons, so they can be clicked after disposal; neither may raise
  // a request.
  click(toggle);
  click(count);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace vt
