#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace vt {

class EventDispatcher;

// An event identified by its type string. Subclasses carry read-only payloads and override
// clone() so that an event can be passed on as a copy.
class Event {
 public:
  enum class Phase { None, Capturing, AtTarget, Bubbling };

  explicit Event(std::string type, bool bubbles = false) : _type(std::move(type)), _bubbles(bubbles) {}
  virtual ~Event() = default;

  const std::string& type() const { return _type; }
  bool bubbles() const { return _bubbles; }
  EventDispatcher* target() const { return _target; }
  EventDispatcher* currentTarget() const { return _currentTarget; }
  Phase phase() const { return _phase; }

  void stopPropagation() { _stopped = true; }
  void stopImmediatePropagation() { _stopped = _stoppedNow = true; }
  bool propagationStopped() const { return _stopped; }
  bool immediatePropagationStopped() const { return _stoppedNow; }

  virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

  // The payload of a typed event; a listener that receives another type has a programming error.
  template <class T>
  const T& as() const {
    if (auto* typed = dynamic_cast<const T*>(this)) return *typed;
    throw std::logic_error("event \"" + _type + "\" is not a " + typeid(T).name());
  }

  // Set by the dispatchers while the event travels.
  void setTarget(EventDispatcher* target) { _target = target; }
  void setCurrentTarget(EventDispatcher* current) { _currentTarget = current; }
  void setPhase(Phase phase) { _phase = phase; }
  void resetPropagation() { _stopped = _stoppedNow = false; }

 private:
  std::string _type;
  bool _bubbles;
  EventDispatcher* _target = nullptr;
  EventDispatcher* _currentTarget = nullptr;
  Phase _phase = Phase::None;
  bool _stopped = false;
  bool _stoppedNow = false;
};

}  // namespace vt
