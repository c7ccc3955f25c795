#pragma once
#include <string>

#include "app/events/ClonableEvent.h"

namespace vt {

// A failure the application cannot continue from; the main class shows the message alone.
class FatalErrorEvent : public ClonableEvent<FatalErrorEvent> {
 public:
  static inline const std::string FATAL_ERROR = "FATAL_ERROR";

  explicit FatalErrorEvent(std::string message) : ClonableEvent(FATAL_ERROR), _message(std::move(message)) {}

  const std::string& message() const { return _message; }

 private:
  std::string _message;
};

}  // namespace vt
