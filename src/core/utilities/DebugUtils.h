#pragma once
#include <string>

namespace vt {

class DebugUtils {
 public:
  DebugUtils() = delete;
  // The call stack as text in a debugging runtime. The game's runtime keeps no stack text, so
  // this is always empty, whatever the number of frames to skip.
  static std::string getStackTrace(int skip = 0);
};

}  // namespace vt
