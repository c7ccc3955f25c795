#pragma once
#include <string>

#include "platform/core/EventDispatcher.h"

namespace vt {

// A translation loader. loadXMLFile must end, some time later, in exactly one of the two events.
class IReadAppStrings : public EventDispatcher {
 public:
  static inline const std::string APP_STRINGS_LOADED = "App strings loaded";
  static inline const std::string APP_STRINGS_IO_ERROR = "App strings IO error";

  virtual void loadXMLFile(const std::string& fileName) = 0;
};

}  // namespace vt
