#pragma once
#include <memory>

#include "platform/display/Container.h"

namespace vt {

// The translucent black box behind a text: from (x - left, y - top), sized textWidth + right by
// textHeight + bottom (the right and bottom margins add to the text size), with rounded corners.
// Computed once from the text shown at the time of the call.
std::shared_ptr<Container> makeTextBackgroundBox(double x, double y, double textWidth, double textHeight,
                                                 int leftMargin, int rightMargin, int topMargin, int bottomMargin,
                                                 int cornerRadius);

}  // namespace vt
