/*
 * Passes log messages to listeners and to the appenders named in an XML settings document. Loading
 * settings replaces the earlier properties and appenders together, and until some are loaded
 * output drops its messages. One shared instance is created on demand and can be destroyed and
 * created anew.
 */
#include "core/debugging/CoreLogger.h"

#include <algorithm>

#include "core/debugging/LoggingEvent.h"
#include "platform/core/Log.h"

namespace vt {

namespace {

std::unique_ptr<CoreLogger>& instanceSlot() {
  static std::unique_ptr<CoreLogger> instance;
  return instance;
}

}  // namespace

CoreLogger& CoreLogger::getInstance() {
  auto& slot = instanceSlot();
  if (!slot) slot.reset(new CoreLogger());
  return *slot;
}

// References obtained from getInstance dangle after this; the next getInstance call builds a new
// logger without settings.
void CoreLogger::destroyInstance() {
  auto& slot = instanceSlot();
  if (!slot) return;
  slot->destroy();
  slot.reset();
}

void CoreLogger::output(std::shared_ptr<const LogMessage> message) {
  if (!_properties) return;
  LoggingEvent event(std::move(message));
  dispatchEvent(event);
  // Appenders run after the listeners, in the order of their elements in the settings.
  for (auto& appender : _appenders) appender->doAppend(event);
}

bool CoreLogger::setProperties(std::string_view xmlText) {
  auto parsed = XmlDocument::parse(xmlText);
  if (!parsed.ok()) {
    log("Logger settings rejected: " + parsed.error);
    return false;
  }
  return setProperties(parsed.document->root());
}

bool CoreLogger::setProperties(const XmlElement& document) {
  const auto appendersElement = document.child("appenders");
  const auto children = appendersElement ? appendersElement.children() : std::vector<XmlElement>{};
  // All names are checked before anything is dropped, so a rejected document leaves the current
  // settings working. It also ensures that the at() lookup below finds its maker.
  for (const auto& child : children) {
    if (!appenderMakers().contains(child.name())) {
      log("Logger settings rejected: no appender named \"" + child.name() + "\"");
      return false;
    }
  }
  dropSettings();
  _properties = std::make_unique<LoggerProperties>(document);
  const bool defaultThread = appendersElement.attribute("thread").value_or("true") == "true";
  for (const auto& child : children) {
    const auto own = child.attribute("thread");
    // An appender's own attribute beats the shared one: "false" on the parent and "true" on the
    // child gives true. With neither present the value is true.
    const bool thread = own ? *own == "true" : defaultThread;
    auto appender = appenderMakers().at(child.name())(child, thread);
    if (const auto* record = _properties->getAppenderProperties(child.name())) appender->setProperties(*record);
    _appenders.push_back(std::move(appender));
  }
  return true;
}

void CoreLogger::linkInstanceID(const std::optional<std::string>& id) {
  // Skips an absent id and one already linked, so each appears once in the chain.
  if (!id || std::find(_linkedIDs.begin(), _linkedIDs.end(), *id) != _linkedIDs.end()) return;
  _linkedIDs.push_back(*id);
}

// Instance id "A" with "B" and "C" linked gives "A --> B --> C".
std::string CoreLogger::getInstanceIDString() const {
  std::string text = _instanceID.value_or("");
  for (const auto& id : _linkedIDs) text += " --> " + id;
  return text;
}

void CoreLogger::dropSettings() {
  if (_properties) _properties->destroy();
  _properties.reset();
  for (auto& appender : _appenders) appender->destroy();
  _appenders.clear();
}

void CoreLogger::destroy() {
  dropSettings();
  _instanceID.reset();
  _linkedIDs.clear();
}

}  // namespace vt
