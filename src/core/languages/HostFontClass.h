#pragma once
#include <string>

namespace vt {

// The class through which a host registers the fonts of a language pack.
class HostFontClass {
 public:
  virtual ~HostFontClass() = default;
  // Registers the font of one loaded font file under its family name.
  virtual void registerFont(const std::string& family, const std::string& fontFile) = 0;
};

}  // namespace vt
