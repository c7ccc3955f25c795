/*
 * Connects a debug pack to an outside tool over a local channel, so that edits sent as XML show up
 * in the running pack. open() claims a numbered channel name and announces it; after that the link
 * acts on incoming messages, answering the greeting types with the pack's details and passing the
 * edits on to the pack. The link holds only a reference to the pack, which has to outlive it or
 * close it first.
 */
#include "core/languages/LiveUpdateLink.h"

#include "core/debugging/Logger.h"
#include "core/languages/LanguagePack.h"
#include "platform/core/Log.h"

namespace vt {

namespace {

// Read from the environment once, on first use; setChannelSettings only affects links opened
// afterwards.
LocalChannelSettings& channelSettings() {
  static LocalChannelSettings settings = LocalChannelSettings::fromEnvironment();
  return settings;
}

}  // namespace

void LiveUpdateLink::setChannelSettings(LocalChannelSettings settings) { channelSettings() = std::move(settings); }

LiveUpdateLink::LiveUpdateLink(LanguagePack& pack)
    : _pack(pack),
      _connector(std::make_shared<LocalConnector>(TOOL_CHANNEL, false, nullptr, false, channelSettings())) {
  _connector->addEventListener(LocalConnectionMessageReceivedEvent::MESSAGE_RECEIVED, [this](Event& e) {
    onMessage(*e.as<LocalConnectionMessageReceivedEvent>().message());
  });
}

std::shared_ptr<LiveUpdateLink> LiveUpdateLink::open(LanguagePack& pack) {
  if (!channelSettings().enabled) return nullptr;
  auto link = std::make_shared<LiveUpdateLink>(pack);
  // Starts from the number the pack reached last. When every name is taken that number becomes
  // 1000, so a later call skips this loop and returns null at once.
  for (int number = pack.connectionNumber(); number < MAX_CHANNELS; ++number) {
    const std::string name = PACK_CHANNEL + std::to_string(number);
    if (link->_connector->createConnection(name)) {
      pack.setConnectionNumber(number);
      link->_channelName = name;
      link->_connector->queueMessage(std::make_shared<LocalConnectionPacket>(LiveUpdateMessageTypes::HANDSHAKE,
                                                                             PlainData::Array{name}));
      return link;
    }
  }
  pack.setConnectionNumber(MAX_CHANNELS);
  link->close();
  return nullptr;
}

void LiveUpdateLink::synchronize() {
  _connector->queueMessage(std::make_shared<LocalConnectionPacket>(
      LiveUpdateMessageTypes::SYNCHRONIZE,
      PlainData::Array{_channelName, _pack.languagePackPath(), _pack.product().value_or(""),
                       _pack.languageID().value_or("")}));
}

void LiveUpdateLink::onMessage(const LocalConnectionMessage& message) {
  const std::string& type = message.type();
  if (type == LiveUpdateMessageTypes::HANDSHAKE || type == LiveUpdateMessageTypes::SYNCHRONIZE) return synchronize();
  const bool multitext = type == LiveUpdateMessageTypes::UPDATE_MULTITEXT;
  const bool phrase = type == LiveUpdateMessageTypes::UPDATE_PHRASE;
  const bool info = type == LiveUpdateMessageTypes::UPDATE_INFO;
  if (!multitext && !phrase && !info) return;
  if (message.args().empty() || message.args()[0].kind() != PlainData::Kind::String) return;
  auto parsed = XmlDocument::parse(message.args()[0].asString());
  if (!parsed.ok()) {
    log("Live translation update ignored, not well-formed XML: " + parsed.error);
    return;
  }
  const XmlElement element = parsed.document->root();
  // applyInfo raises no event itself, so CHANGE is raised here; updateEntry below raises its own.
  if (info) {
    _pack.applyInfo(element);
    _pack.dispatchEvent(Event(LanguagePack::CHANGE));
    return;
  }
  _pack.updateEntry(multitext ? EntryKind::Multitext : EntryKind::Phrase, element);
}

void LiveUpdateLink::close() {
  // A second close finds the connector gone and does nothing.
  if (!_connector) return;
  _connector->destroy();
  _connector.reset();
}

}  // namespace vt
