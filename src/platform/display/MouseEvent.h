#pragma once
#include <memory>

#include "platform/core/Event.h"

namespace vt {

// A pointer event; coordinates are given on the stage and in the space of the object listening now.
class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* MOUSE_MOVE = "mouseMove";

  MouseEvent(std::string type, double stageX, double stageY, bool bubbles = true)
      : Event(std::move(type), bubbles), _stageX(stageX), _stageY(stageY) {}

  double stageX() const { return _stageX; }
  double stageY() const { return _stageY; }
  // The point in the space of the current target (set while the event travels).
  double localX() const { return _localX; }
  double localY() const { return _localY; }
  void setLocal(double x, double y) { _localX = x, _localY = y; }

  std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }

 private:
  double _stageX, _stageY;
  double _localX = 0, _localY = 0;
};

// A key event raised on the object that has the focus (the stage unless set) and bubbled to the stage.
class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  KeyboardEvent(std::string type, unsigned charCode, unsigned keyCode)
      : Event(std::move(type), true), _charCode(charCode), _keyCode(keyCode) {}

  unsigned charCode() const { return _charCode; }
  unsigned keyCode() const { return _keyCode; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }

 private:
  unsigned _charCode;
  unsigned _keyCode;
};

}  // namespace vt
