/*
 * Carries one logged message to listeners; clones share the same message object instead of copying
 * it.
 */
#pragma once
#include <memory>

#include "core/debugging/LogMessage.h"
#include "platform/core/Event.h"

namespace vt {

// "zarvlog": one logged message, raised by the CoreLogger.
class LoggingEvent : public Event {
 public:
  static inline const std::string LOG = "zarvlog";

  // The message must not be null, since logMessage dereferences it without a check.
  explicit LoggingEvent(std::shared_ptr<const LogMessage> message) : Event(LOG), _message(std::move(message)) {}
  const LogMessage& logMessage() const { return *_message; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<LoggingEvent>(*this); }

 private:
  std::shared_ptr<const LogMessage> _message;
};

}  // namespace vt
