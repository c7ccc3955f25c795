#pragma once
#include <string>

typedef struct _PangoContext PangoContext;

namespace vt {

// The game's fonts: its own fontconfig configuration (fonts/fonts.conf, which maps the face names the
// game uses to the free fonts shipped or installed with it) and the one Pango context every text field
// lays out with (72 dpi, so that font sizes are pixels; metrics independent of the drawing transform).
class FontSetup {
 public:
  // Loads the configuration from a folder holding fonts.conf. Returns false (and logs why) when it
  // cannot; text then uses the system's fonts.
  static bool install(const std::string& fontsFolder);
  // The folder used when install() was not called: $VT_FONTS_DIR, "fonts" beside the program, or the
  // source tree's fonts folder.
  static std::string defaultFolder();
  // Installs the default configuration on first use.
  static PangoContext* context();
};

}  // namespace vt
