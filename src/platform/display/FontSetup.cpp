#include "platform/display/FontSetup.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"

namespace vt {

namespace {
PangoContext* sharedContext = nullptr;
bool installed = false;

PangoContext* makeContext() {
  PangoFontMap* map = pango_cairo_font_map_new();
  pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map));
  PangoContext* context = pango_font_map_create_context(map);
  g_object_unref(map);
  pango_cairo_context_set_resolution(context, 72);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  return context;
}

// Drops the font map and context at exit: Pango keeps fonts in caches that leak checkers would
// otherwise report.
void release() {
  if (sharedContext) g_object_unref(sharedContext);
  sharedContext = nullptr;
  pango_cairo_font_map_set_default(nullptr);
}

std::filesystem::path programFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : exe.parent_path();
}
}  // namespace

std::string FontSetup::defaultFolder() {
  if (const char* env = std::getenv("VT_FONTS_DIR"); env && *env) return env;
  const auto beside = programFolder() / "fonts";
  if (std::filesystem::exists(beside / "fonts.conf")) return beside.string();
#ifdef VT_SOURCE_FONTS_DIR
  return VT_SOURCE_FONTS_DIR;
#else
  return beside.string();
#endif
}

bool FontSetup::install(const std::string& fontsFolder) {
  if (!installed) std::atexit(release);
  installed = true;
  const std::string file = (std::filesystem::path(fontsFolder) / "fonts.conf").string();
  FcConfig* config = FcConfigCreate();
  if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue) ||
      !FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(fontsFolder.c_str())) ||
      !FcConfigBuildFonts(config)) {
    FcConfigDestroy(config);
    log("fonts: cannot load " + file + "; text uses the system fonts");
    return false;
  }
  FcConfigSetCurrent(config);
  FcConfigDestroy(config);  // the current configuration keeps its own reference
  // Text laid out from now on uses the new configuration.
  if (sharedContext) g_object_unref(sharedContext);
  sharedContext = makeContext();
  return true;
}

PangoContext* FontSetup::context() {
  if (!installed) install(defaultFolder());
  if (!sharedContext) sharedContext = makeContext();
  return sharedContext;
}

}  // namespace vt

// fontconfig keeps parts of a configuration it has replaced or cached for the life of the process;
// LeakSanitizer would report them in every program that lays out text. Only that library's own
// allocations are left out of the report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
