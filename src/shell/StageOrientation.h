#pragma once

namespace vt {

// The ways a device screen can be turned.
enum class StageOrientation { Default, RotatedLeft, RotatedRight, UpsideDown, Unknown };

}  // namespace vt
