#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Timer.h"
#include "platform/display/SimpleButton.h"
#include "platform/sound/Sound.h"

namespace vt {

// A group of picture buttons and their click handlers. Every click plays the click sound before
// the handler; a disabled button is dimmed and has no handler attached; with a flash period the
// buttons flash by swapping their up face between the normal and the pressed picture.
class ButtonManager {
 public:
  using ButtonPtr = std::shared_ptr<SimpleButton>;
  using ClickHandler = std::function<void(Event&)>;

  explicit ButtonManager(std::shared_ptr<Sound> clickSound, int flashTime = 0, bool keepFlashWhenOver = false,
                         bool flashAlternate = false, double disabledBrightness = 0.7,
                         bool disableFlashAllButtons = false);
  virtual ~ButtonManager();
  ButtonManager(const ButtonManager&) = delete;
  ButtonManager& operator=(const ButtonManager&) = delete;

  // Registers the button with its handler, wrapped to play the click sound first. Attaches nothing:
  // the button does nothing on click until it is enabled. A missing button or handler is a
  // programming error reported as a failure, and nothing is registered.
  virtual void addButton(const ButtonPtr& button, ClickHandler onClick, bool flashThisButton = false);
  virtual void enableAll();
  virtual void enableButton(const ButtonPtr& button);
  virtual void disableAll();
  virtual void disableButton(const ButtonPtr& button);
  virtual void hideAll();
  virtual void stopFlashing(double showButtonNum = std::numeric_limits<double>::quiet_NaN());
  virtual void removeButton(const ButtonPtr& button);
  virtual void dispose();

 protected:
  // One flash step, run on every tick of the flash timer.
  virtual void flashAllButtons();
  // Sets a flashing button's up face: by the timer's tick parity when `setUpState` is NaN (odd:
  // normal face, even: pressed face), else normal face for a non-zero value.
  virtual void flashButton(const ButtonPtr& button, double setUpState = std::numeric_limits<double>::quiet_NaN());
  // Puts a flashing button's normal face back.
  virtual void resetButton(const ButtonPtr& button);

  const Timer* flashTimer() const { return _flashTimer.get(); }

 private:
  struct FlashImages {
    DisplayObjectPtr odd;   // the up face when the button was added
    DisplayObjectPtr even;  // the down face when the button was added
    int number;
  };
  struct Registration {
    ButtonPtr button;
    EventDispatcher::Listener handler;
    std::shared_ptr<FlashImages> flash;
  };

  Registration* find(const ButtonPtr& button);
  void attach(Registration& entry);
  void detach(Registration& entry);
  void dropFlashTimer();

  std::shared_ptr<Sound> _clickSound;
  std::unique_ptr<Timer> _flashTimer;
  bool _keepFlashWhenOver;
  bool _flashAlternate;
  double _disabledBrightness;
  bool _disableFlashAllButtons;
  int _buttonCount = 0;
  int _flashCurrent = 0;
  // In registration order, so that enabling and flashing visit buttons in a repeatable order.
  std::vector<Registration> _buttons;
};

}  // namespace vt
