#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/debugging/LoggerProperties.h"
#include "core/debugging/LoggingEvent.h"
#include "core/events/Destroyable.h"

namespace vt {

// An output of the levelled logger. It receives every message that the CoreLogger raises and
// decides itself (through its record's threshold and overrides) what it writes and where.
class ZarvAppender : public Destroyable {
 public:
  virtual void doAppend(const LoggingEvent& event) = 0;
  virtual void setProperties(const LoggerProperties::AppenderRecord& record) = 0;
};

// Makes an appender from its settings element and its thread flag.
using AppenderMaker = std::function<std::unique_ptr<ZarvAppender>(const XmlElement& element, bool thread)>;

// The appender classes a settings document may name, keyed by element name. The game ships none;
// a build that wants an output registers its maker here. Settings never choose code by any other
// means.
std::map<std::string, AppenderMaker>& appenderMakers();

}  // namespace vt
