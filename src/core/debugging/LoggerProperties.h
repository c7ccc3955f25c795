#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/debugging/Level.h"
#include "core/events/Destroyable.h"
#include "platform/xml/XmlDocument.h"

namespace vt {

// The parsed logger settings document:
//   <any>
//     <defaultLevel level="INFO" allowReporting="true" limit="false"/>
//     <overrides><o value="a.b" level="DEBUG"/><o value="a.b::C" level="ERROR"/></overrides>
//     <appenders thread="true"><SomeAppender level="WARN" thread="false"/></appenders>
//   </any>
class LoggerProperties : public Destroyable {
 public:
  struct Override {
    Level::Ptr level;
  };
  using OverrideMap = std::map<std::string, Override>;
  // Every appender record shares the two override maps.
  struct AppenderRecord {
    Level::Ptr level;
    bool renderAll = true;
    std::shared_ptr<OverrideMap> packages;
    std::shared_ptr<OverrideMap> classes;
  };

  explicit LoggerProperties(const XmlElement& document) { setProperties(document); }

  // Reads the document; a second call adds to the maps and replaces what it names again.
  void setProperties(const XmlElement& document);

  const Override* getPackageProperties(const std::string& package) const;
  const Override* getClassProperties(const std::string& qualifiedClass) const;
  const AppenderRecord* getAppenderProperties(const std::string& elementName) const;

  Level::Ptr defaultLevel() const { return _defaultLevel; }
  bool allowReporting() const { return _allowReporting; }
  bool limit() const { return _limit; }
  bool renderAll() const { return _renderAll; }

  void destroy() override;

 private:
  Level::Ptr _defaultLevel = Level::OFF();
  bool _allowReporting = false;
  bool _limit = false;
  bool _renderAll = true;
  std::shared_ptr<OverrideMap> _packages = std::make_shared<OverrideMap>();
  std::shared_ptr<OverrideMap> _classes = std::make_shared<OverrideMap>();
  std::map<std::string, AppenderRecord> _appenders;
};

}  // namespace vt
