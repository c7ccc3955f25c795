#pragma once
#include <optional>
#include <string>

#include "core/debugging/Level.h"

namespace vt {

// One message of the levelled logger.
struct LogMessage {
  LogMessage(std::string caller, std::string curTime, std::optional<std::string> title, std::string message,
             std::string info, Level::Ptr level)
      : level(std::move(level)),
        message(std::move(message)),
        caller(std::move(caller)),
        curTime(std::move(curTime)),
        info(std::move(info)),
        title(std::move(title)) {}

  Level::Ptr level;
  std::string message;
  std::string caller;   // qualified class name of the Logger's owner
  std::string curTime;  // DateUtils::getCurrentTime at the moment of the call
  std::string info;     // call stack text; empty in this runtime
  std::optional<std::string> title;
};

}  // namespace vt
