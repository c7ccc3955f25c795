#pragma once
#include <string>

namespace vt {

// Adds a font file to the fontconfig configuration the display tree lays text out with, under a
// family name of the game's choosing ("_Sans_"), so text fields asking for that family draw with it.
class FontRegistry {
 public:
  FontRegistry() = delete;
  // False (with a log line) when the file holds no font.
  static bool registerFont(const std::string& family, const std::string& fontFile);
};

}  // namespace vt
