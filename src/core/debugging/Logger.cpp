#include "core/debugging/Logger.h"

#include <memory>

#include "core/debugging/CoreLogger.h"
#include "core/utilities/DateUtils.h"
#include "core/utilities/DebugUtils.h"

namespace vt {

void Logger::output(Level::Ptr level, const std::string& message, const Title& title) {
  // Two frames skipped: this step and the Logger operation, so the stack starts at the caller.
  CoreLogger::getInstance().output(std::make_shared<LogMessage>(_caller, DateUtils::getCurrentTime(), title, message,
                                                                DebugUtils::getStackTrace(2), std::move(level)));
}

}  // namespace vt
