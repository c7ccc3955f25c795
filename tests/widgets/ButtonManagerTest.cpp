/*
 * Checks a button group: clicks that play a sound and call a handler, dimming of disabled buttons,
 * and faces that flash on a timer. A button must be added with its handler and then enabled before
 * a click reaches it. The fixture's virtual scheduler moves time by hand, so flash ticks fall at
 * exact moments, and the silent mixer shows through its busy channels whether a sound was started.
 * Flashing is read from the button's faces, compared by pointer with the shapes it was made from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/sound/SilentSoundMixer.h"
#include "widgets/ButtonManager.h"
#include "widgets/MSoundControl.h"

namespace vt {
namespace {

// Opens the protected flash steps to the tests, as the slot controls' subclass uses them.
class TestButtons : public ButtonManager {
 public:
  using ButtonManager::ButtonManager;
  using ButtonManager::flashButton;
  using ButtonManager::resetButton;
};

class ButtonManagerTest : public ::testing::Test {
 protected:
  // This body runs before the mixer and scheduler members are destroyed, so the sound control is
  // shut down while both still exist.
  ~ButtonManagerTest() override { MSoundControl::dispose(); }

  struct Button {
    SimpleButtonPtr button;
    DisplayObjectPtr normal, pressed;
  };
  static Button makeButton() {
    Button b{nullptr, std::make_shared<Shape>(), std::make_shared<Shape>()};
    // Up and over share one shape, so a flash of either face shows as a switch to the pressed one.
    b.button = std::make_shared<SimpleButton>(b.normal, b.normal, b.pressed);
    return b;
  }
  static void click(const SimpleButtonPtr& button) { button->dispatchEvent(MouseEvent(MouseEvent::CLICK, 0, 0)); }

  VirtualScheduler sched;
  SilentSoundMixer mixer{8};
  LogCapture logs;
  std::shared_ptr<Sound> clickSound = Sound::ofLength(300);
  std::vector<std::string> calls;
};

TEST_F(ButtonManagerTest, ClicksPlayTheSoundFirstAndOnlyReachEnabledButtons) {
  // The 0 turns flashing off and 0.5 is the factor for a disabled button's colours; alpha keeps
  // its 1.
  ButtonManager group(clickSound, 0, false, false, 0.5);
  Button b = makeButton();
  // Looks at the mixer from inside the handler: one busy channel there means the sound was started
  // first.
  group.addButton(b.button, [&](Event&) { calls.push_back(mixer.busyChannels() == 1 ? "sound then handler" : "no sound"); });
  click(b.button);
  EXPECT_TRUE(calls.empty()) << "an added button does nothing until it is enabled";
  EXPECT_EQ(mixer.busyChannels(), 0);

  group.enableButton(b.button);
  group.enableButton(b.button);  // enabling twice still attaches one handler
  click(b.button);
  EXPECT_EQ(calls, std::vector<std::string>{"sound then handler"});

  group.disableButton(b.button);
  EXPECT_FALSE(b.button->enabled());
  EXPECT_DOUBLE_EQ(b.button->colorTransform().redMultiplier, 0.5);
  EXPECT_DOUBLE_EQ(b.button->colorTransform().blueMultiplier, 0.5);
  EXPECT_DOUBLE_EQ(b.button->colorTransform().alphaMultiplier, 1);
  click(b.button);
  EXPECT_EQ(calls.size(), 1u);

  group.enableAll();
  EXPECT_TRUE(b.button->colorTransform().isIdentity());
  // Lets the 300 ms click sound end, so that the one busy channel below belongs to the second
  // click.
  sched.advance(1000);
  click(b.button);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(mixer.busyChannels(), 1) << "one click sound per click";
}

TEST_F(ButtonManagerTest, AGroupWithoutClickSoundStillCallsTheHandler) {
  ButtonManager group(nullptr);
  Button b = makeButton();
  int count = 0;
  group.addButton(b.button, [&](Event&) { ++count; });
  group.enableAll();
  click(b.button);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST_F(ButtonManagerTest, MissingButtonOrHandlerIsReportedAndNothingRegistered) {
  ButtonManager group(clickSound);
  Button b = makeButton();
  EXPECT_THROW(group.addButton(nullptr, [](Event&) {}), FatalError);
  EXPECT_THROW(group.addButton(b.button, nullptr), FatalError);
  EXPECT_TRUE(logs.contains("!!!!!!!!Asked to handle an null button."));
  EXPECT_TRUE(logs.contains("!!!!!!!!Asked handle a button with a null event handler."));
  group.enableAll();
  group.enableButton(b.button);
  click(b.button);  // nothing attached: no crash, no sound
  EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST_F(ButtonManagerTest, FlashingFollowsTheTimerTickParity) {
  TestButtons group(clickSound, 500);
  Button b = makeButton();
  group.addButton(b.button, [](Event&) {});
  group.enableAll();
  group.flashButton(b.button, 0);  // pressed face now, so the first tick's change shows
  EXPECT_EQ(b.button->upState(), b.pressed);
  struct Step {
    Millis at;
    bool normal;
  };
  // Ticks come every 500 ms: odd ones show the normal face, even ones the pressed face. The rows
  // at 499 and 999 check that nothing changes just before a tick.
  const Step steps[] = {{499, false}, {500, true}, {999, true}, {1000, false}, {1500, true}, {2000, false}};
  Millis now = 0;
  for (const auto& step : steps) {
    sched.advance(step.at - now);
    now = step.at;
    EXPECT_EQ(b.button->upState(), step.normal ? b.normal : b.pressed) << "at " << step.at << " ms";
  }
  EXPECT_EQ(b.button->overState(), b.normal) << "without keepFlashWhenOver the over face stays";
  group.resetButton(b.button);
  EXPECT_EQ(b.button->upState(), b.normal);
}

TEST_F(ButtonManagerTest, OnlyChosenButtonsFlashAndDisabledOnesKeepTheirFace) {
  ButtonManager group(clickSound, 500, true, false, 0.7, true);
  Button chosen = makeButton(), other = makeButton(), disabled = makeButton();
  group.addButton(chosen.button, [](Event&) {}, true);
  group.addButton(other.button, [](Event&) {});
  group.addButton(disabled.button, [](Event&) {}, true);
  group.enableAll();
  group.disableButton(disabled.button);
  sched.advance(1000);
  EXPECT_EQ(chosen.button->upState(), chosen.pressed);
  EXPECT_EQ(chosen.button->overState(), chosen.pressed) << "keepFlashWhenOver flashes the over face too";
  EXPECT_EQ(other.button->upState(), other.normal);
  EXPECT_EQ(disabled.button->upState(), disabled.normal);
  // A button enabled again joins the group's running count: the tick at 1500 ms is the third and
  // shows normal, the fourth at 2000 ms shows pressed.
  group.enableButton(disabled.button);
  sched.advance(500);
  EXPECT_EQ(disabled.button->upState(), disabled.normal);
  sched.advance(500);
  EXPECT_EQ(disabled.button->upState(), disabled.pressed);
}

TEST_F(ButtonManagerTest, NoFlashPeriodMeansNoFlashRecords) {
  TestButtons group(clickSound, 0);
  Button b = makeButton();
  group.addButton(b.button, [](Event&) {}, true);
  // Without a period even a direct call leaves the face alone, although the button was added as
  // one to flash.
  group.flashButton(b.button, 0);
  sched.advance(2000);
  EXPECT_EQ(b.button->upState(), b.normal);
}

TEST_F(ButtonManagerTest, StopFlashingShowsTheChosenButtonAndDisposeStripsFaces) {
  ButtonManager group(clickSound, 500);
  Button first = makeButton(), second = makeButton();
  group.addButton(first.button, [](Event&) {});
  group.addButton(second.button, [](Event&) {});
  group.enableAll();
  sched.advance(1000);
  group.stopFlashing(1);
  EXPECT_EQ(first.button->upState(), first.pressed);
  EXPECT_EQ(second.button->upState(), second.normal);
  // The tick due at 1500 ms would be the third and show the normal face, so an unchanged pressed
  // face means no tick came.
  sched.advance(500);
  EXPECT_EQ(first.button->upState(), first.pressed) << "the timer is gone";

  int count = 0;
  group.addButton(first.button, [&](Event&) { ++count; });
  group.enableAll();
  group.dispose();
  click(first.button);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(first.button->upState(), nullptr);
  EXPECT_EQ(first.button->downState(), nullptr);
}

TEST_F(ButtonManagerTest, AGroupDroppedByItsOwnClickHandlerIsSafe) {
  auto group = std::make_unique<ButtonManager>(clickSound, 500);
  Button b = makeButton();
  int count = 0;
  // The handler frees its own group while the click is still being dispatched, so whatever runs
  // after it must not use the group. The group is captured by reference, which lets reset() empty
  // the test's own pointer; the second click and two flash periods then find nothing left to call.
  group->addButton(b.button, [&](Event&) {
    ++count;
    group->dispose();
    group.reset();
  });
  group->enableAll();
  click(b.button);
  click(b.button);
  sched.advance(1000);
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace vt
