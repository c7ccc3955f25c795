#pragma once
#include "platform/display/Geometry.h"

namespace vt {

class DisplayObject;

// The part of a picture that is drawn: the box of its pixels that are at least half opaque, in the
// picture's own coordinates. A picture may be drawn in part of its bounds only (a window face that
// leaves room beside it clear); a text fitted to it belongs inside that part. Pictures inside a
// container count with their places; anything else counts with its bounds. Empty when nothing is
// drawn.
Rectangle drawnArea(const DisplayObject& picture);

// How far a text raised to a required minimum size keeps inside a picture's drawn part: clear of
// the rim a window's face has round its edge (up to 2 px) by a margin of 2 px.
inline constexpr double DRAWN_RIM = 4;

}  // namespace vt
