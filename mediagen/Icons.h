#pragma once
#include <string_view>

namespace vt::media {

class Canvas;

// A button icon ("next", "previous", "play", "stop", "home", "sound", "mute", "globe", "help",
// "cards") drawn in white in the box, so that it reads on any button colour.
void drawIcon(Canvas& c, std::string_view icon, double x, double y, double w, double h);

}  // namespace vt::media
