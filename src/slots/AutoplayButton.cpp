#include "slots/AutoplayButton.h"

#include <algorithm>

#include "app/util/Utility.h"
#include "effects/M2GraphicUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/MouseEvent.h"

namespace vt {

namespace {
const std::string CLICK_TAG = "AutoplayButton.click";

void releasePixels(const DisplayObjectPtr& face) {
  if (auto picture = std::dynamic_pointer_cast<Bitmap>(face); picture && picture->bitmapData())
    picture->bitmapData()->dispose();
}
}  // namespace

AutoplayButton::AutoplayButton(DisplayObjectPtr off, DisplayObjectPtr on, DisplayObjectPtr down, int maxSpins)
    : SimpleButton(off, off, down, M2GraphicUtils::hitArea(off)),
      _offState(std::move(off)),
      _onState(std::move(on)),
      _downState(std::move(down)),
      _maxSpins(maxSpins) {
  _hitState = hitTestState();
  _onHitState = _onState ? M2GraphicUtils::hitArea(_onState) : nullptr;
  addEventListener(MouseEvent::CLICK, [this](Event& click) { onClick(click); }, {this, CLICK_TAG});
}

AutoplayButton::~AutoplayButton() {
  for (const auto& entry : _buttons) entry.button->removeEventListener(MouseEvent::CLICK, {this, CLICK_TAG});
}

void AutoplayButton::setEnabled(bool v) {
  if (!_canEnable) return;
  SimpleButton::setEnabled(v);
  if (_state == SHOWING_SPINS) autoPlayOff();
}

void AutoplayButton::forceEnable(bool canEnable) {
  _canEnable = canEnable;
  if (!canEnable && enabled()) SimpleButton::setEnabled(false);
}

void AutoplayButton::forceMaxSpins(int max) {
  _maxSpins = std::min(_maxSpins, max);
  std::erase_if(_buttons, [&](const SpinsEntry& entry) {
    if (entry.spins <= max) return false;
    dropSpinsEntry(entry);
    return true;
  });
}

void AutoplayButton::forceMinSpins(int min) {
  _maxSpins = std::max(_maxSpins, min);
  std::erase_if(_buttons, [&](const SpinsEntry& entry) {
    if (entry.spins >= min) return false;
    dropSpinsEntry(entry);
    return true;
  });
}

void AutoplayButton::dropSpinsEntry(const SpinsEntry& entry) {
  entry.button->removeEventListener(MouseEvent::CLICK, {this, CLICK_TAG});
  if (Container* holder = entry.button->parent()) holder->removeChild(entry.button);
}

void AutoplayButton::addSpinsButton(const SimpleButtonPtr& button, int spins) {
  if (!button) return;
  _buttons.push_back({button, spins});
  button->addEventListener(
      MouseEvent::CLICK,
      [this, spins](Event& click) {
        click.stopPropagation();
        AutoplayEvent start(AutoplayEvent::START_AUTOPLAY, spins);
        dispatchEvent(start);
      },
      {this, CLICK_TAG});
}

void AutoplayButton::onClick(Event&) {
  if (!enabled()) return;
  if (_state == AUTOPLAY_OFF) {
    if (!_buttons.empty()) {
      showSpinsButtons();
    } else {
      AutoplayEvent start(AutoplayEvent::START_AUTOPLAY, _maxSpins);
      dispatchEvent(start);
    }
  } else if (_state == AUTOPLAY_ON) {
    AutoplayEvent stop(AutoplayEvent::STOP_AUTOPLAY, 0);
    dispatchEvent(stop);
  } else {
    autoPlayOff();
  }
}

void AutoplayButton::showSpinsButtons() {
  _state = SHOWING_SPINS;
  if (Container* holder = parent())
    for (const auto& entry : _buttons) holder->addChild(entry.button);
  setFace(_onState);
}

void AutoplayButton::hideSpinsButtons() {
  for (const auto& entry : _buttons)
    if (Container* holder = entry.button->parent()) holder->removeChild(entry.button);
}

void AutoplayButton::autoPlayOn() {
  _state = AUTOPLAY_ON;
  setFace(_onState);
  hideSpinsButtons();
}

void AutoplayButton::autoPlayOff() {
  _state = AUTOPLAY_OFF;
  setFace(_offState);
  hideSpinsButtons();
}

void AutoplayButton::setFace(const DisplayObjectPtr& face) {
  setUpState(face);
  setOverState(face);
  setDownState(face == _offState ? _downState : face);
  setHitTestState(face == _offState ? _hitState : face == _onState ? _onHitState : face);
}

void AutoplayButton::dispose() {
  removeEventListener(MouseEvent::CLICK, {this, CLICK_TAG});
  hideSpinsButtons();
  for (const auto& face : {_offState, _onState, _downState, _hitState, _onHitState}) releasePixels(face);
  setUpState(nullptr);
  setOverState(nullptr);
  setDownState(nullptr);
  setHitTestState(nullptr);
  _offState = _onState = _downState = _hitState = _onHitState = nullptr;
  for (const auto& entry : _buttons) {
    entry.button->removeEventListener(MouseEvent::CLICK, {this, CLICK_TAG});
    Utility::removeSimpleButtonElements(entry.button.get());
  }
  _buttons.clear();
}

}  // namespace vt
