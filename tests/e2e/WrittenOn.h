#pragma once
#include <vector>

#include "DrawnPicture.h"

namespace vt {

// The panel a text with no picture of its own is written on (a help page's panel under its texts):
// the topmost picture drawn before the text (`drawingOrder` holds the shown pictures and texts
// in drawing order) that paints at least `share` of its ink's box, when that is a panel of its own
// screen: solid, smaller than the stage and with transparency (a picture without shows the page
// under it beyond its panel, so that its bounds are no rim). None for a text that stands on the
// screen's backdrop, or over a picture cut by a mask or a clip's frame (whose sheet holds more
// than it shows).
const DrawnPicture* panelUnder(const std::vector<DisplayObject*>& drawingOrder, const TextField& text,
                               const Rectangle& ink, double share, DrawnPictures& pictures);

}  // namespace vt
