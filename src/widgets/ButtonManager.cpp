/*
 * Runs a group of buttons that share a click sound, a dimmed look when disabled and an optional
 * flash. addButton only records a button with its wrapped handler; clicks arrive once enableButton
 * or enableAll attaches that handler, and disabling detaches it again. One timer drives the flash
 * by swapping each flashing button's up state between the two faces recorded when it was added.
 * Removal and disposal detach the handlers, and stopping the flash drops the timer for good.
 */
#include "widgets/ButtonManager.h"

#include <algorithm>

#include "app/log/Loging.h"
#include "app/util/Utility.h"
#include "platform/display/MouseEvent.h"
#include "widgets/MSoundControl.h"

namespace vt {

namespace {
// Together with the group's address this identifies the click listener, so attach and detach must
// use the same tag.
const std::string CLICK_TAG = "ButtonManager.click";
constexpr double CLICK_VOLUME = 0.25;
}  // namespace

ButtonManager::ButtonManager(std::shared_ptr<Sound> clickSound, int flashTime, bool keepFlashWhenOver,
                             bool flashAlternate, double disabledBrightness, bool disableFlashAllButtons)
    : _clickSound(std::move(clickSound)),
      _keepFlashWhenOver(keepFlashWhenOver),
      _flashAlternate(flashAlternate),
      _disabledBrightness(disabledBrightness),
      _disableFlashAllButtons(disableFlashAllButtons) {
  // A flash time of 0 leaves no timer, so addButton records no faces and the flashing calls change
  // nothing.
  if (flashTime == 0) return;
  _flashTimer = std::make_unique<Timer>(flashTime);
  _flashTimer->addEventListener(Timer::TIMER, [this](Event&) { flashAllButtons(); }, {this, "flash"});
  _flashTimer->start();
}

ButtonManager::~ButtonManager() {
  // Buttons outlive their group on screen: never leave a handler pointing at a dead group.
  for (auto& entry : _buttons) detach(entry);
}

ButtonManager::Registration* ButtonManager::find(const ButtonPtr& button) {
  auto it = std::find_if(_buttons.begin(), _buttons.end(), [&](const Registration& r) { return r.button == button; });
  return it == _buttons.end() ? nullptr : &*it;
}

void ButtonManager::addButton(const ButtonPtr& button, ClickHandler onClick, bool flashThisButton) {
  Loging::assertTrue(button != nullptr, "Asked to handle an null button.");
  Loging::assertTrue(static_cast<bool>(onClick), "Asked handle a button with a null event handler.");
  if (!button || !onClick) return;
  Registration entry{button, nullptr, nullptr};
  // The handler holds its own pointer to the sound instead of reaching through this, so resetting
  // _clickSound in dispose does not affect it.
  auto clickSound = _clickSound;
  entry.handler = [clickSound, onClick = std::move(onClick)](Event& event) {
    if (clickSound) MSoundControl::set_sound(clickSound, CLICK_VOLUME)->play();
    onClick(event);
  };
  if (_flashTimer && (!_disableFlashAllButtons || flashThisButton)) {
    // The faces are captured as they are now: the up state becomes the odd face, the down state
    // the even one. Later changes to the button's states are not picked up.
    entry.flash = std::make_shared<FlashImages>(FlashImages{button->upState(), button->downState(), _buttonCount});
  }
  // Adding a button again replaces its entry in place. The old handler is detached first, and the
  // new one needs another enable call before it hears clicks.
  if (Registration* old = find(button)) {
    detach(*old);
    *old = std::move(entry);
  } else {
    _buttons.push_back(std::move(entry));
  }
  ++_buttonCount;
}

void ButtonManager::enableAll() {
  for (auto& entry : _buttons) enableButton(entry.button);
}

void ButtonManager::disableAll() {
  for (auto& entry : _buttons) disableButton(entry.button);
}

void ButtonManager::enableButton(const ButtonPtr& button) {
  if (!button) return;
  button->setEnabled(true);
  // A default transform undoes the dimming that disableButton applied.
  button->setColorTransform(ColorTransform{});
  if (Registration* entry = find(button)) attach(*entry);
}

void ButtonManager::disableButton(const ButtonPtr& button) {
  if (!button) return;
  button->setEnabled(false);
  ColorTransform dim;
  dim.redMultiplier = dim.greenMultiplier = dim.blueMultiplier = _disabledBrightness;
  button->setColorTransform(dim);
  if (Registration* entry = find(button)) detach(*entry);
}

void ButtonManager::hideAll() {
  disableAll();
  for (auto& entry : _buttons) entry.button->setVisible(false);
}

void ButtonManager::stopFlashing(double showButtonNum) {
  if (!_flashTimer) return;
  // Read before the timer is dropped, because the faces are settled only if a flash was really
  // running.
  const bool wasRunning = _flashTimer->running();
  dropFlashTimer();
  if (!wasRunning || std::isnan(showButtonNum)) return;
  for (auto& entry : _buttons) {
    // The button with the given number ends on its up face and the other flashing ones on their
    // down face; disabled buttons keep what they show.
    if (entry.flash) flashButton(entry.button, entry.flash->number == showButtonNum ? 1 : 0);
  }
}

void ButtonManager::flashAllButtons() {
  // A copy: a subclass's step may enable, disable or remove buttons while it runs.
  auto buttons = _buttons;
  for (auto& entry : buttons) {
    if (!entry.flash) continue;
    if (_flashAlternate)
      flashButton(entry.button, entry.flash->number == _flashCurrent ? 1 : 0);
    else
      flashButton(entry.button);
  }
  // Moves the alternate flash on to the next number: with 3 buttons it runs 0, 1, 2 and back to 0.
  if (++_flashCurrent >= _buttonCount) _flashCurrent = 0;
}

void ButtonManager::flashButton(const ButtonPtr& button, double setUpState) {
  Registration* entry = find(button);
  if (!entry || !entry->flash || !button->enabled()) return;
  // Without a given state the timer's tick count chooses: tick 1 shows the odd face, tick 2 the
  // even one. A given state overrides the count, with 0 for the even face and other numbers for
  // the odd.
  const bool normalFace = std::isnan(setUpState) && _flashTimer ? _flashTimer->currentCount() % 2 == 1
                                                                 : !std::isnan(setUpState) && setUpState != 0;
  const DisplayObjectPtr& face = normalFace ? entry->flash->odd : entry->flash->even;
  button->setUpState(face);
  // The over state gets the same face, so the flash stays visible under the pointer.
  if (_keepFlashWhenOver) button->setOverState(face);
}

void ButtonManager::resetButton(const ButtonPtr& button) {
  Registration* entry = find(button);
  if (entry && entry->flash) button->setUpState(entry->flash->odd);
}

void ButtonManager::removeButton(const ButtonPtr& button) {
  auto it = std::find_if(_buttons.begin(), _buttons.end(), [&](const Registration& r) { return r.button == button; });
  if (it == _buttons.end()) return;
  detach(*it);
  _buttons.erase(it);
  --_buttonCount;
}

void ButtonManager::dispose() {
  dropFlashTimer();
  // A copy, because removeButton erases from _buttons while the loop runs.
  auto buttons = _buttons;
  for (auto& entry : buttons) {
    Utility::removeSimpleButtonElements(entry.button.get());
    removeButton(entry.button);
  }
  _buttons.clear();
  _clickSound.reset();
}

void ButtonManager::attach(Registration& entry) {
  entry.button->addEventListener(MouseEvent::CLICK, entry.handler, {this, CLICK_TAG});
}

void ButtonManager::detach(Registration& entry) {
  entry.button->removeEventListener(MouseEvent::CLICK, {this, CLICK_TAG});
}

void ButtonManager::dropFlashTimer() {
  if (!_flashTimer) return;
  _flashTimer->stop();
  _flashTimer->removeAllEventListeners();
  // Freed at the end of the tick: this may run inside the timer's own tick.
  Scheduler::current().keepAlive(std::shared_ptr<Timer>(std::move(_flashTimer)));
}

}  // namespace vt
