#pragma once
#include <string>

#include "app/events/ClonableEvent.h"

namespace vt {

// The autoplay toggle's request to its owner: start autoplay with a number of spins, or stop it.
class AutoplayEvent : public ClonableEvent<AutoplayEvent> {
 public:
  static inline const std::string START_AUTOPLAY = "START AUTOPLAY";
  static inline const std::string STOP_AUTOPLAY = "STOP AUTOPLAY";

  explicit AutoplayEvent(const std::string& type, int spins = 0) : ClonableEvent(type), _spins(spins) {}

  // The spins asked for; 0 for a stop.
  int spins() const { return _spins; }

 private:
  int _spins;
};

}  // namespace vt
