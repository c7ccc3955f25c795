#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/display/Geometry.h"

namespace vt {

// What a pick item reports at each step of a pick: its value at that moment, its number on the
// screen and where it stands. The position is a copy taken when the event is raised, so a listener
// that keeps the event keeps the place it had then.
class SuperPickEvent : public Event {
 public:
  SuperPickEvent(std::string type, std::int32_t win, int itemNum, Rectangle position)
      : Event(std::move(type)), _win(win), _itemNum(itemNum), _position(position) {}

  std::int32_t win() const { return _win; }
  int itemNum() const { return _itemNum; }
  const Rectangle& position() const { return _position; }

  std::unique_ptr<Event> clone() const override { return std::make_unique<SuperPickEvent>(*this); }

 private:
  std::int32_t _win;
  int _itemNum;
  Rectangle _position;
};

}  // namespace vt
