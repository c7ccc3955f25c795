#pragma once
#include "platform/display/Container.h"

namespace vt {

// Takes every child out of a container, and every child's children out of them, so that a
// dropped screen holds no part of the display tree any more.
void removeDisplayTree(Container& container);

}  // namespace vt
