// The clear margin the layout check asks of a text written on a picture: 2 px of the picture's face
// on every side of the text's ink, with no rim, edge or line of the picture in it.
#include <cairo.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DrawnPicture.h"

namespace vt {
namespace {

// A 100 x 40 plate at (200, 100) on the stage: a dark face, a 2 px gold rim, and a light line
// across it at its row 30.
DrawnPicture plate() {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 40);
  cairo_t* cr = cairo_create(image);
  cairo_set_source_rgb(cr, 0.1, 0.05, 0.2);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.85, 0.65, 0.1);
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, 1, 1, 98, 38);
  cairo_stroke(cr);
  cairo_rectangle(cr, 2, 30, 96, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  DrawnPicture picture = drawnImage(image, Matrix::translation(200, 100));
  cairo_surface_destroy(image);
  return picture;
}

TEST(DrawnPicture, ATextKeepsTwoPixelsOfTheFaceClearOfTheRimAndOfAnyLine) {
  const DrawnPicture picture = plate();
  struct Case {
    Rectangle ink;  // on the stage
    std::optional<std::string> side;
  };
  const Case cases[] = {
      {{206, 106, 88, 20}, std::nullopt},  // 4 px inside the plate: 2 px of rim, 2 of face
      {{203, 106, 88, 20}, "left"},        // 1 px of face between it and the rim
      {{206, 102, 88, 20}, "above"},       // next to the rim
      {{206, 106, 91, 20}, "right"},       // its margin reaching the rim's inner column
      {{180, 106, 40, 20}, "above"},       // half off the plate: nothing of it above its left half
      {{206, 106, 88, 22}, std::nullopt},  // its last row 2 px above the line at the plate's row 30
      {{206, 106, 88, 22.5}, "below"},     // half a pixel more reaches the row after: 1 px above the line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ink.x) + ", " + std::to_string(c.ink.y) + ", " + std::to_string(c.ink.width) +
                 " x " + std::to_string(c.ink.height));
    EXPECT_EQ(picture.sideWithoutMargin(c.ink, 2), c.side);
  }
}

}  // namespace
}  // namespace vt
