#include "core/languages/FontRegistry.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "platform/core/Log.h"
#include "platform/display/FontSetup.h"

namespace vt {

namespace {

std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The family the font file itself names.
std::string familyOf(const std::string& fontFile) {
  int count = 0;
  FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(fontFile.c_str()), 0, nullptr, &count);
  if (!pattern) return {};
  FcChar8* family = nullptr;
  std::string name;
  if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch) name = reinterpret_cast<char*>(family);
  FcPatternDestroy(pattern);
  return name;
}

}  // namespace

bool FontRegistry::registerFont(const std::string& family, const std::string& fontFile) {
  FontSetup::context();  // the game's configuration is in force before fonts are added to it
  const std::string real = familyOf(fontFile);
  FcConfig* config = FcConfigGetCurrent();
  if (real.empty() || !FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(fontFile.c_str()))) {
    log("Font not registered, no font in " + fontFile);
    return false;
  }
  const std::string rule = "<fontconfig><match target=\"pattern\"><test name=\"family\"><string>" +
                           xmlEscaped(family) +
                           "</string></test><edit name=\"family\" mode=\"prepend_first\" binding=\"strong\"><string>" +
                           xmlEscaped(real) + "</string></edit></match></fontconfig>";
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.c_str()), FcTrue)) {
    log("Font not registered, the family rule for " + family + " was refused");
    return false;
  }
  if (PangoFontMap* map = pango_cairo_font_map_get_default(); map && PANGO_IS_FC_FONT_MAP(map))
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map));
  return true;
}

}  // namespace vt
