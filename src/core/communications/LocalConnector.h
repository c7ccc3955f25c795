#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/communications/LocalConnectionEvents.h"
#include "core/communications/LocalConnectionMessage.h"
#include "core/events/ZarvEventDispatcher.h"
#include "platform/messaging/LocalChannel.h"

namespace vt {

// One local channel with a first-in, first-out send queue: one message in flight at a time, the
// next sent only after the channel's status notice for it; failed sends tried again at once up to
// a limit; optional condensing of queued messages of one kind; answers routed to the sender's
// callback, every other incoming message raised as "localConnectionMessageReceived".
class LocalConnector : public ZarvEventDispatcher {
 public:
  using Packet = std::shared_ptr<LocalConnectionPacket>;

  explicit LocalConnector(std::optional<std::string> targetConnection = std::nullopt, bool queueOptimization = false,
                          EventDispatcher* target = nullptr, bool noLogger = false,
                          LocalChannelSettings channelSettings = LocalChannelSettings::fromEnvironment());
  ~LocalConnector() override;

  // Closes any name held, then claims `connectionID`; false when it cannot be claimed.
  bool createConnection(const std::string& connectionID);
  void closeConnection();
  // Queues the packet for `destination`, or for the default destination when none is given.
  void queueMessage(Packet packet, std::optional<std::string> destination = std::nullopt);
  // Takes one incoming wire object {id, type, args, callbackID}.
  void messageReceived(const PlainData& wire);

  std::int32_t retryLimit() const { return _retryLimit; }
  void setRetryLimit(std::int32_t limit) { _retryLimit = limit; }
  std::int32_t retryCount() const { return _retryCount; }
  bool queueRunning() const { return _queueRunning; }
  std::size_t queuedCount() const { return _messageQueue.size(); }
  const std::optional<std::string>& connectionID() const { return _connectionID; }
  LocalChannel* connection() const { return _connection.get(); }

  // Drops every listener at once; the channel closes once the queue has run empty.
  void destroy() override;

 private:
  struct Queued {
    Packet packet;
    std::string destination;
  };
  void runQueue();
  void condenseQueue();
  void sendMessage();
  void onStatus(const ChannelStatusEvent& status);
  void finishDestroy();

  std::shared_ptr<LocalChannel> _connection;
  std::optional<std::string> _connectionID;
  std::optional<std::string> _targetConnection;
  std::deque<Queued> _messageQueue;
  Packet _messageToSend;
  std::string _destinationToSendTo;
  bool _queueRunning = false;
  std::int32_t _retryCount = 0;
  std::int32_t _retryLimit = 3;
  bool _queueOptimization;
  std::unordered_map<std::int32_t, LocalConnectionPacket::Callback> _callbackStore;
  bool _deferredDestroy = false;
};

}  // namespace vt
