#pragma once
#include <memory>
#include <string>

#include "core/communications/LocalConnector.h"

namespace vt {

class LanguagePack;

// The message types of the live translation update.
struct LiveUpdateMessageTypes {
  static inline const std::string HANDSHAKE = "handshake";
  static inline const std::string SYNCHRONIZE = "synchronize";
  static inline const std::string UPDATE_PHRASE = "updatePhrase";
  static inline const std::string UPDATE_MULTITEXT = "updateMultiText";
  static inline const std::string UPDATE_INFO = "updateInfo";
};

// A debug pack's link to the translator's tool: the pack listens under "_ZarvLanguagePack" and the
// first free number from 0 to 999, announces itself to "_ZarvLanguageTool", tells the tool which
// file, product and language it shows, and applies the tool's edits to its entries at once.
class LiveUpdateLink {
 public:
  static inline const std::string TOOL_CHANNEL = "_ZarvLanguageTool";
  static inline const std::string PACK_CHANNEL = "_ZarvLanguagePack";
  static constexpr int MAX_CHANNELS = 1000;

  // Where the channels live and whether the link may open at all (off unless turned on).
  static void setChannelSettings(LocalChannelSettings settings);

  // Opens the link of `pack`; none when messaging is off or every name is taken.
  static std::shared_ptr<LiveUpdateLink> open(LanguagePack& pack);

  explicit LiveUpdateLink(LanguagePack& pack);
  const std::string& channelName() const { return _channelName; }
  void close();

 private:
  void onMessage(const LocalConnectionMessage& message);
  void synchronize();

  LanguagePack& _pack;
  std::shared_ptr<LocalConnector> _connector;
  std::string _channelName;
};

}  // namespace vt
