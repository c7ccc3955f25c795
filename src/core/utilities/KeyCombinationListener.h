#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/events/Destroyable.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"

namespace vt {

// "keyCombinationMet": every key of a combination is down.
class KeyCombinationEvent : public Event, public Loggable {
 public:
  static inline const std::string KEY_COMBINATION_MET = "keyCombinationMet";
  KeyCombinationEvent(std::string type, std::shared_ptr<std::vector<unsigned>> keys, bool bubbles = false)
      : Event(std::move(type), bubbles), _keys(std::move(keys)) {}
  // The listener's own list, not a copy.
  const std::shared_ptr<std::vector<unsigned>>& keys() const { return _keys; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<KeyCombinationEvent>(*this); }
  std::string qualifiedClassName() const override { return "com.zarv.core.events::KeyCombinationEvent"; }
  void destroy() override { _keys.reset(); }

 private:
  std::shared_ptr<std::vector<unsigned>> _keys;
};

// Raises "keyCombinationMet" on every key-down while all keys of its combination are down, in
// whatever order they went down.
class KeyCombinationListener : public EventDispatcher {
 public:
  // Follows Key, which must exist (std::logic_error otherwise).
  KeyCombinationListener();
  ~KeyCombinationListener() override;

  void addKey(unsigned keyCode) { _keys->push_back(keyCode); }
  // Empties the combination and stops following Key for good.
  void clearListener();
  void destroy();

 private:
  void stopFollowing();
  std::shared_ptr<std::vector<unsigned>> _keys = std::make_shared<std::vector<unsigned>>();
  bool _following = false;
};

}  // namespace vt
