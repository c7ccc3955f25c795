/*
 * Turns host input into events on the display tree and reports changes of the stage's own size. A
 * pointer input is hit-tested, then updates the over state, and only then raises its own event; a
 * key goes straight to the focused object. The hovered, pressed and focused objects are held
 * weakly, so the stage does not keep them alive. A listener may take the target off the stage, so
 * stage() is checked again before a later event is raised.
 */
#include "platform/display/Stage.h"

#include <cairo.h>

#include <algorithm>

#include "platform/display/MouseEvent.h"
#include "platform/display/PointerHit.h"

namespace vt {

Stage::Stage() = default;

void Stage::resizeBy(const std::function<void()>& change) {
  const int width = stageWidth(), height = stageHeight();
  change();
  // In no-scale mode a window going from 960 to 1280 wide raises the event; in the other modes the
  // size stays 960x576 and nothing is raised.
  if (stageWidth() == width && stageHeight() == height) return;
  Event resized(RESIZE);
  dispatchEvent(resized);
}

void Stage::setScaleMode(StageScaleMode mode) {
  resizeBy([&] { _scaleMode = mode; });
}

void Stage::setWindowSize(int width, int height) {
  // A minimised window reports nothing useful; the stage keeps at least one pixel.
  resizeBy([&] {
    _windowWidth = std::max(1, width);
    _windowHeight = std::max(1, height);
  });
}

DisplayObject* Stage::hitTest(double x, double y) const {
  // Children are tried from last to first, and the first to yield a target wins.
  for (const auto& child : std::vector<DisplayObjectPtr>(displayedChildren().rbegin(), displayedChildren().rend()))
    if (DisplayObject* target = findPointerTarget(*child, Point{x, y})) return target;
  return const_cast<Stage*>(this);
}

std::shared_ptr<DisplayObject> Stage::keep(DisplayObject* object) const {
  return object ? object->weak_from_this().lock() : nullptr;
}

void Stage::raise(DisplayObject* target, const char* type, double x, double y) {
  MouseEvent event(type, x, y);
  target->dispatchEvent(event);
}

void Stage::updateOver(DisplayObject* target, double x, double y) {
  auto previous = _over.lock();
  DisplayObject* was = _overStage ? this : previous.get();
  if (was == target) return;
  auto hold = keep(target);  // the target stays alive through the listeners of mouseOut
  // The stage itself is recorded by the flag, with the pointer left empty. Both are set before any
  // listener runs, so input dispatched from within a listener compares against the new target.
  _over = target == this ? std::weak_ptr<DisplayObject>{} : hold;
  _overStage = target == this;
  if (was && (was == this || was->stage() == this)) raise(was, MouseEvent::MOUSE_OUT, x, y);
  if (target && (target == this || target->stage() == this)) raise(target, MouseEvent::MOUSE_OVER, x, y);
}

void Stage::dispatchPointer(double x, double y, Pointer kind) {
  DisplayObject* target = hitTest(x, y);
  auto hold = keep(target);
  updateOver(target, x, y);
  if (target != this && target->stage() != this) return;  // removed by an over/out listener
  switch (kind) {
    case Pointer::Move: raise(target, MouseEvent::MOUSE_MOVE, x, y); break;
    case Pointer::Down:
      _pressed = target == this ? std::weak_ptr<DisplayObject>{} : hold;
      _pressedStage = target == this;
      raise(target, MouseEvent::MOUSE_DOWN, x, y);
      break;
    case Pointer::Up: {
      auto pressed = _pressed.lock();
      // A press whose object has died locks to null and never equals the target, so it gives no
      // click. The press is cleared before mouseUp is raised, so each press can click once at
      // most.
      const bool same = _pressedStage ? target == this : pressed.get() == target;
      _pressed.reset();
      _pressedStage = false;
      raise(target, MouseEvent::MOUSE_UP, x, y);
      if (same && (target == this || target->stage() == this)) raise(target, MouseEvent::CLICK, x, y);
      break;
    }
  }
}

DisplayObject* Stage::focus() const {
  auto focused = _focus.lock();
  // An object that is off this stage loses the keys to the stage but stays recorded, so it gets
  // them again once it is back.
  return focused && focused->stage() == this ? focused.get() : const_cast<Stage*>(this);
}

void Stage::dispatchKey(bool down, unsigned charCode, unsigned keyCode) {
  DisplayObject* target = focus();
  auto hold = keep(target);
  KeyboardEvent event(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, charCode, keyCode);
  target->dispatchEvent(event);
}

}  // namespace vt
