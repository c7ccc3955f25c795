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

// The columns of a picture drawn on every one of its drawn rows from `top` to `bottom` (in the
// picture's own coordinates): where a face with rounded corners is drawn across the whole band, so
// that a line of text in those rows stays off its corners. A picture that is not a single bitmap
// counts with its drawn part. Empty when no row of the band is drawn.
Rectangle drawnBand(const DisplayObject& picture, double top, double bottom);

// How far a text raised to a required minimum size keeps inside a picture's drawn part: clear of
// the rim a window's face has round its edge (up to 2 px) by a margin of 2 px.
inline constexpr double DRAWN_RIM = 4;

}  // namespace vt
