/*
 * Sends packets over a local channel one at a time and hands incoming messages to callbacks or
 * listeners. queueMessage starts the queue when it is idle; after that each status notice from the
 * channel leads to the next send, through onStatus and runQueue. The queue counts as running until
 * a notice finds it empty, and destroy relies on that flag to wait for the packet in flight.
 */
#include "core/communications/LocalConnector.h"

#include "core/debugging/Logger.h"
#include "platform/core/Scheduler.h"

namespace vt {

namespace {
// Only the tags are used from these keys; the constructor pairs each with its own connector as
// owner, so removeListenersOf can find the listeners.
const ListenerKey STATUS_KEY{nullptr, "LocalConnector.status"};
const ListenerKey SECURITY_KEY{nullptr, "LocalConnector.security"};
}  // namespace

LocalConnector::LocalConnector(std::optional<std::string> targetConnection, bool queueOptimization,
                               EventDispatcher* target, bool noLogger, LocalChannelSettings channelSettings)
    : ZarvEventDispatcher("com.zarv.core.communications::LocalConnector", target, noLogger),
      _connection(std::make_shared<LocalChannel>(std::move(channelSettings))),
      _targetConnection(std::move(targetConnection)),
      _queueOptimization(queueOptimization) {
  // Calls to any other method name are ignored.
  _connection->setClient([this](const ChannelCall& call) {
    if (call.method == "messageReceived") messageReceived(call.argument);
  });
  _connection->addEventListener(ChannelStatusEvent::STATUS,
                                [this](Event& e) { onStatus(e.as<ChannelStatusEvent>()); },
                                {this, STATUS_KEY.tag});
  _connection->addEventListener(ChannelSecurityErrorEvent::SECURITY_ERROR, [this](Event& e) {
    if (_logger) _logger->error("Security Error " + e.as<ChannelSecurityErrorEvent>().text());
  }, {this, SECURITY_KEY.tag});
}

LocalConnector::~LocalConnector() {
  // Null once finishDestroy has run. Otherwise the handlers must go, because they hold a bare
  // pointer to this connector and the shared channel may outlive it.
  if (_connection) {
    _connection->removeListenersOf(this);
    _connection->setClient(nullptr);
  }
}

bool LocalConnector::createConnection(const std::string& connectionID) {
  if (!_connection) return false;
  if (_connection->listening()) _connection->close();
  // Cleared before the claim, so a failed one leaves no name recorded; the earlier name is already
  // given up by then.
  _connectionID.reset();
  if (!_connection->connect(connectionID)) {
    if (_logger) _logger->warn("Connection ID '" + connectionID + "' in use - Error: the name cannot be claimed");
    return false;
  }
  _connectionID = connectionID;
  if (_logger) _logger->info("Local connection created with the name " + connectionID);
  return true;
}

void LocalConnector::closeConnection() {
  if (_connection && _connection->listening()) {
    _connection->close();
    _connectionID.reset();
  } else if (_logger) {
    _logger->debug("No Connection To Close");
  }
}

void LocalConnector::queueMessage(Packet packet, std::optional<std::string> destination) {
  if (!packet) return;
  // An explicit destination wins over the default one.
  auto to = destination ? destination : _targetConnection;
  if (!to) {
    // Nowhere to send it: the packet is dropped with an error line rather than sent to nobody.
    if (_logger) _logger->error("Message has no destination - " + packet->toString());
    packet->destroy();
    return;
  }
  _messageQueue.push_back({std::move(packet), *to});
  // While a packet is in flight, adding to the queue is enough: its status notice will reach the
  // new entry.
  if (!_queueRunning) runQueue();
}

void LocalConnector::runQueue() {
  _queueRunning = true;
  if (!_messageQueue.empty()) {
    if (_queueOptimization) condenseQueue();
    if (_logger) _logger->debug("Running Queue " + std::to_string(_messageQueue.size()) + " message(s)");
    // Kept as a member until the next send, since onStatus needs the packet and its destination to
    // retry or report it.
    _messageToSend = std::move(_messageQueue.front().packet);
    _destinationToSendTo = std::move(_messageQueue.front().destination);
    _messageQueue.pop_front();
    sendMessage();
    return;
  }
  _queueRunning = false;
  // A destroy asked for while the queue was running is completed here.
  if (_deferredDestroy) finishDestroy();
}

void LocalConnector::condenseQueue() {
  // From the newest back: each message of a kind removes the older ones of the same type and
  // destination. Answers are never merged, since each answers a different packet.
  for (std::size_t i = _messageQueue.size(); i-- > 0;) {
    const auto& newest = _messageQueue[i];
    if (newest.packet->type() == LocalConnectionMessage::CALLBACK_RESPONSE) continue;
    // Copies, because erasing from the deque below invalidates the reference to the newest entry.
    const std::string type = newest.packet->type();
    const std::string destination = newest.destination;
    for (std::size_t j = i; j-- > 0;) {
      if (_messageQueue[j].packet->type() == type && _messageQueue[j].destination == destination) {
        _messageQueue[j].packet->destroy();
        _messageQueue.erase(_messageQueue.begin() + static_cast<std::ptrdiff_t>(j));
        // The erase moved the newest entry down one place. With A1, B, A2 and i at 2, removing A1
        // leaves B, A2 and i at 1, so the outer loop goes on with B.
        --i;
      }
    }
  }
}

void LocalConnector::sendMessage() {
  // Stored under the packet's id before sending, so that even an early answer finds it. A retry
  // stores it again under the same id.
  if (_messageToSend->callback()) _callbackStore[_messageToSend->id()] = _messageToSend->callback();
  if (_logger) _logger->info("Sending " + _messageToSend->toString() + " to connection " + _destinationToSendTo);
  _connection->send(_destinationToSendTo, "messageReceived", _messageToSend->toWire());
}

void LocalConnector::onStatus(const ChannelStatusEvent& status) {
  if (status.level() == "status") {
    if (_logger) _logger->debug("Message Sent Successfully");
    _retryCount = 0;
  } else {
    if (_logger) _logger->error("Message failed to send - " + status.code());
    ++_retryCount;
    // With the limit at 3, failures one to three queue the packet again and the fourth gives it
    // up, which makes four sends in all.
    if (_retryCount > _retryLimit) {
      _retryCount = 0;
      LocalConnectionMessageFailedEvent failed(_messageToSend, _destinationToSendTo);
      dispatchEvent(failed);
    } else {
      // Goes back to the front so that later messages do not overtake it.
      _messageQueue.push_front({_messageToSend, _destinationToSendTo});
    }
  }
  runQueue();
}

void LocalConnector::messageReceived(const PlainData& wire) {
  auto message = LocalConnectionMessage::fromWire(wire);
  if (!message) {
    if (_logger) _logger->error("Ignored a malformed incoming message");
    return;
  }
  if (_logger) _logger->info("Received message " + message->toString());
  if (message->type() == LocalConnectionMessage::CALLBACK_RESPONSE) {
    auto found = _callbackStore.find(message->callbackID());
    if (found == _callbackStore.end()) return;  // never stored, or already answered
    // Taken out of the store before the call, so an answer runs its callback once and the callback
    // may itself queue packets. A packet sent with id 7 is answered by a message whose callbackID
    // is 7.
    auto callback = std::move(found->second);
    _callbackStore.erase(found);
    callback(message->args());
    return;
  }
  LocalConnectionMessageReceivedEvent event(std::move(message));
  dispatchEvent(event);
}

void LocalConnector::destroy() {
  ZarvEventDispatcher::destroy();
  // Packets still queued are sent first; runQueue finishes the job.
  if (_queueRunning) {
    _deferredDestroy = true;
    return;
  }
  finishDestroy();
}

void LocalConnector::finishDestroy() {
  _deferredDestroy = false;
  if (_connection) {
    _connection->removeListenersOf(this);
    _connection->setClient(nullptr);
    if (_connection->listening()) _connection->close();
    // The channel may be in the middle of raising the notice that led here.
    if (auto* scheduler = Scheduler::installed()) scheduler->keepAlive(_connection);
    _connection.reset();
  }
  _connectionID.reset();
  // What is still waiting at this point is dropped unsent, without a failure event.
  for (auto& queued : _messageQueue) queued.packet->destroy();
  _messageQueue.clear();
  _callbackStore.clear();
  if (_messageToSend) _messageToSend->destroy();
  _messageToSend.reset();
  _retryCount = 0;
  _queueRunning = false;
}

}  // namespace vt
