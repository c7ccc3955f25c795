#pragma once
#include <string>
#include <vector>

#include "app/events/ClonableEvent.h"

namespace vt {

// A game state to keep, as an action and two values (the pick games send one per pick).
class SaveStateEvent : public ClonableEvent<SaveStateEvent> {
 public:
  static inline const std::string SERVER_SAVE_STATE = "Server Save State";

  SaveStateEvent(std::string action, std::string value1, std::string value2)
      : ClonableEvent(SERVER_SAVE_STATE),
        _action(std::move(action)),
        _value1(std::move(value1)),
        _value2(std::move(value2)) {}

  const std::string& action() const { return _action; }
  // A new list on every read, so a reader may keep or change it.
  std::vector<std::string> values() const { return {_value1, _value2}; }

 private:
  std::string _action;
  std::string _value1;
  std::string _value2;
};

}  // namespace vt
