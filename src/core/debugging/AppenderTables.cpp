/*
 * Keeps one process-wide table of appender makers, built on first call.
 */
#include "core/debugging/ZarvAppender.h"

namespace vt {

std::map<std::string, AppenderMaker>& appenderMakers() {
  static std::map<std::string, AppenderMaker> makers;
  return makers;
}

}  // namespace vt
