#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/languages/HostFontClass.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/system/PlainData.h"

namespace vt {

// A notice from the host's wrapper; `data` holds its fields (a numeric "value", a stream "name").
class ZarvWrapperEvent : public Event {
 public:
  ZarvWrapperEvent(std::string type, PlainData data = nullptr) : Event(std::move(type)), _data(std::move(data)) {}
  const PlainData& data() const { return _data; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<ZarvWrapperEvent>(*this); }

 private:
  PlainData _data;
};

// The host platform's wrapper around the game module. It raises its notices as events on itself
// and takes the game's state through these calls. The host is trusted by construction: the game
// runs inside it.
class IZarvWrapper : public EventDispatcher {
 public:
  virtual void gameStarted(const PlainData& record) = 0;
  virtual void setStake(double stake) = 0;
  virtual void setBalance(double balance) = 0;
  virtual void betsSelected(const PlainData& record) = 0;
  virtual void roundStarted(const PlainData& record) = 0;
  virtual void roundEnded(const PlainData& record) = 0;
  virtual void gameEnded(const PlainData& record) = 0;
  virtual void error(const std::string& code, const std::optional<std::string>& text,
                     const std::optional<std::string>& source) = 0;
  virtual void setGameId(const std::string& gameId) = 0;
  virtual void setPayoutWinnings(double totalPayout, double totalWinnings, bool useWinnings) = 0;
  virtual void showServerBusy(bool display) = 0;
  virtual void setLoadingProgress(std::int32_t stagesLoaded, std::int32_t bytesLoaded, std::int32_t bytesTotal) = 0;
  virtual void setConfigurationProgress(std::int32_t stagesLoaded, std::int32_t percentLoaded) = 0;
  virtual void displayMessage(const std::string& title, const std::string& message, const std::string& type,
                              const std::string& reference) = 0;
  virtual void setHelpText(const std::string& helpText) = 0;
  virtual void sendServerRequest(const std::string& request, const std::optional<std::string>& reference) = 0;
  virtual void logMessage(const std::string& level, const std::string& source, const std::string& message,
                          const std::string& category) = 0;
  // The host's font class, or none when the wrapper offers no getFontClass.
  virtual bool offersFontClass() const { return false; }
  virtual std::shared_ptr<HostFontClass> getFontClass() { return nullptr; }
  // The wrapper's text form, for log lines.
  virtual std::string toString() const { return "[object ZarvWrapper]"; }
};

// A display container of the host (its preloader) that offers the wrapper to the module it holds.
class IZarvWrapperHolder {
 public:
  virtual ~IZarvWrapperHolder() = default;
  virtual std::shared_ptr<IZarvWrapper> zarvWrapper() const = 0;
};

}  // namespace vt
