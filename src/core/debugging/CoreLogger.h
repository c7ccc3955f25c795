#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/debugging/LogMessage.h"
#include "core/debugging/LoggerProperties.h"
#include "core/debugging/ZarvAppender.h"
#include "core/events/Destroyable.h"
#include "platform/core/EventDispatcher.h"

namespace vt {

// The one hub of the levelled logger. Until logger settings are applied it drops every message;
// afterwards it raises each one as a "zarvlog" event and hands it to every appender.
class CoreLogger : public EventDispatcher, public Destroyable {
 public:
  static CoreLogger& getInstance();
  // Destroys the instance; the next getInstance makes a fresh one without settings.
  static void destroyInstance();

  void output(std::shared_ptr<const LogMessage> message);

  // Applies a settings document. The whole document is checked first: text that does not parse,
  // or an appender element that names no known appender, rejects it with a log line and false,
  // and the settings and appenders in force stay as they were.
  bool setProperties(std::string_view xmlText);
  bool setProperties(const XmlElement& document);
  const LoggerProperties* properties() const { return _properties.get(); }
  std::size_t appenderCount() const { return _appenders.size(); }

  void setInstanceID(std::optional<std::string> id) { _instanceID = std::move(id); }
  void linkInstanceID(const std::optional<std::string>& id);
  // "A --> B --> C": the instance id, then each linked id in linking order.
  std::string getInstanceIDString() const;

  void destroy() override;

 private:
  CoreLogger() = default;
  void dropSettings();

  std::unique_ptr<LoggerProperties> _properties;
  std::vector<std::unique_ptr<ZarvAppender>> _appenders;
  std::optional<std::string> _instanceID;
  std::vector<std::string> _linkedIDs;
};

}  // namespace vt
