#include "core/utilities/DebugUtils.h"

namespace vt {

std::string DebugUtils::getStackTrace(int /*skip*/) { return {}; }

}  // namespace vt
