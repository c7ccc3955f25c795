/*
 * Loads a font through the Pango context that FontSetup hands out, once for each face name, and
 * compares the family and weight of the font Pango really chose with the expected free font.
 */
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>

#include "platform/display/FontSetup.h"

namespace vt {
namespace {

// The installed font that Pango picks for a face name.
std::pair<std::string, int> resolve(const char* family) {
  PangoContext* context = FontSetup::context();
  PangoFontDescription* wanted = pango_font_description_new();
  pango_font_description_set_family(wanted, family);
  // Absolute sizes are given in Pango units, so this asks for 20 device units.
  pango_font_description_set_absolute_size(wanted, 20 * PANGO_SCALE);
  PangoFont* font = pango_context_load_font(context, wanted);
  PangoFontDescription* got = pango_font_describe(font);
  // The family text belongs to the description, so it is copied into the result before the
  // description is freed.
  std::pair<std::string, int> result{pango_font_description_get_family(got), pango_font_description_get_weight(got)};
  pango_font_description_free(got);
  g_object_unref(font);
  pango_font_description_free(wanted);
  return result;
}

TEST(FontSetup, GameFaceNamesMapToTheFreeFonts) {
  const struct {
    const char* face;
    const char* family;
    bool bold;
  } cases[] = {{"Arial", "Liberation Sans", false},     {"Arial Bold", "Liberation Sans", true},
               {"Arial Black", "DejaVu Sans", true},    {"Berlin Sans FB", "Liberation Sans Narrow", true},
               {"_sans", "Liberation Sans", false},     {"sans", "Liberation Sans", false}};
  for (const auto& c : cases) {
    const auto [family, weight] = resolve(c.face);
    EXPECT_EQ(family, c.family) << c.face;
    // Weights heavier than bold count as bold too, so a face may resolve to a black weight.
    EXPECT_EQ(weight >= PANGO_WEIGHT_BOLD, c.bold) << c.face << " weight " << weight;
  }
}

}  // namespace
}  // namespace vt
