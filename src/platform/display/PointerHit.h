#pragma once
#include "platform/display/DisplayObject.h"

namespace vt {

// Finds the object that receives pointer events at a point of the root's space: the topmost
// interactive, mouse-enabled object whose drawing (or whose non-interactive children's drawing, such as
// shapes and bitmaps) is under the point. Invisible objects, masks, and parts cut away by a scroll
// rectangle or mask are skipped; a disabled object lets the pointer through to what lies below; a
// container that keeps its children from the pointer receives their hits itself. Null when none.
DisplayObject* findPointerTarget(const DisplayObject& root, Point global);

}  // namespace vt
