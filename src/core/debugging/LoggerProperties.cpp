/*
 * Reads the settings document into a default level, override maps and appender records, and looks
 * them up by exact key. The sections must be read in this order: an appender without a level takes
 * the default, and its record copies the _renderAll value that the overrides may have changed. The
 * maps are shared by pointer, so later overrides also reach older records, while their level and
 * renderAll stay as copied.
 */
#include "core/debugging/LoggerProperties.h"

namespace vt {

namespace {

// Only the exact text "true" counts; "TRUE" or a missing attribute gives false.
bool flag(const XmlElement& element, const char* name) { return element.attribute(name).value_or("") == "true"; }

Level::Ptr levelOf(const XmlElement& element) { return Level::toLevel(element.attribute("level").value_or("")); }

}  // namespace

void LoggerProperties::setProperties(const XmlElement& document) {
  if (auto defaults = document.child("defaultLevel")) {
    // A missing level means OFF, but an unknown level name gives null.
    _defaultLevel = defaults.attribute("level") ? levelOf(defaults) : Level::OFF();
    _allowReporting = flag(defaults, "allowReporting");
    _limit = flag(defaults, "limit");
  }
  if (auto overrides = document.child("overrides")) {
    const auto children = overrides.children();
    // One child is enough, even one without a value.
    if (!children.empty()) _renderAll = false;
    for (const auto& child : children) {
      auto value = child.attribute("value");
      if (!value) continue;
      // "a.b::C" goes to the classes, "a.b" to the packages.
      auto& map = value->find("::") != std::string::npos ? *_classes : *_packages;
      map[*value] = Override{levelOf(child)};
    }
  }
  if (auto appenders = document.child("appenders")) {
    for (const auto& child : appenders.children()) {
      _appenders[child.name()] =
          AppenderRecord{child.attribute("level") ? levelOf(child) : _defaultLevel, _renderAll, _packages, _classes};
    }
  }
}

const LoggerProperties::Override* LoggerProperties::getPackageProperties(const std::string& package) const {
  if (!_packages) return nullptr;
  auto found = _packages->find(package);
  return found != _packages->end() ? &found->second : nullptr;
}

const LoggerProperties::Override* LoggerProperties::getClassProperties(const std::string& qualifiedClass) const {
  if (!_classes) return nullptr;
  auto found = _classes->find(qualifiedClass);
  return found != _classes->end() ? &found->second : nullptr;
}

const LoggerProperties::AppenderRecord* LoggerProperties::getAppenderProperties(const std::string& name) const {
  auto found = _appenders.find(name);
  return found != _appenders.end() ? &found->second : nullptr;
}

void LoggerProperties::destroy() {
  _defaultLevel.reset();
  _packages.reset();
  _classes.reset();
  _appenders.clear();
}

}  // namespace vt
