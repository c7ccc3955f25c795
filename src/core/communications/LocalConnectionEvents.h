/*
 * Carries channel messages to listeners as events: one for a message that came in, and a derived
 * one for a message that could not be delivered. The event and its clones share one message object
 * through a shared pointer, so a change to the message shows in all of them. The two types differ
 * in what destroy does: the base empties the shared message, the derived one leaves it alone.
 */
#pragma once
#include <memory>
#include <string>

#include "core/communications/LocalConnectionMessage.h"
#include "core/events/Destroyable.h"
#include "platform/core/Event.h"

namespace vt {

// "localConnectionMessageReceived": an incoming message that is not an answer.
class LocalConnectionMessageReceivedEvent : public Event, public Loggable {
 public:
  static inline const std::string MESSAGE_RECEIVED = "localConnectionMessageReceived";

  // The type parameter is there for derived events, which pass their own name and reuse the
  // message storage.
  explicit LocalConnectionMessageReceivedEvent(std::shared_ptr<LocalConnectionMessage> message,
                                               const std::string& type = MESSAGE_RECEIVED)
      : Event(type), _message(std::move(message)) {}

  const std::shared_ptr<LocalConnectionMessage>& message() const { return _message; }
  // The copy shares the message and does not duplicate its arguments.
  std::unique_ptr<Event> clone() const override {
    return std::make_unique<LocalConnectionMessageReceivedEvent>(*this);
  }
  std::string qualifiedClassName() const override {
    return "com.zarv.core.events::LocalConnectionMessageReceivedEvent";
  }
  // Empties the message for every holder, clones included, so call it only when nobody still needs
  // the contents.
  void destroy() override {
    if (_message) _message->destroy();
  }

 private:
  std::shared_ptr<LocalConnectionMessage> _message;
};

// "localConnectionMessageFailed": a message given up after its tries, with the destination.
class LocalConnectionMessageFailedEvent : public LocalConnectionMessageReceivedEvent {
 public:
  static inline const std::string MESSAGE_FAILED = "localConnectionMessageFailed";

  LocalConnectionMessageFailedEvent(std::shared_ptr<LocalConnectionMessage> message, std::string connectionId)
      : LocalConnectionMessageReceivedEvent(std::move(message), MESSAGE_FAILED), _connectionId(std::move(connectionId)) {}

  const std::string& connectionId() const { return _connectionId; }
  // Needs its own override: the inherited clone would build the base type and lose the connection
  // id.
  std::unique_ptr<Event> clone() const override { return std::make_unique<LocalConnectionMessageFailedEvent>(*this); }
  std::string qualifiedClassName() const override { return "com.zarv.core.events::LocalConnectionMessageFailedEvent"; }
  // Replaces the inherited destroy without calling it, so the packet keeps its contents.
  void destroy() override { _connectionId.clear(); }

 private:
  std::string _connectionId;
};

}  // namespace vt
