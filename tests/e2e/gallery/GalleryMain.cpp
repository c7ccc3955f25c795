// gallery DIR: plays the screen tours of the real game and writes a PNG of every screen state into
// DIR, with a contact sheet of them all (contact-sheet.png), for a person to look at after a change
// to the layout, the fonts or the media. It names the states whose texts the layout check faults.
#include <cairo.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "ScreenTours.h"
#include "platform/host/HeadlessHost.h"

namespace {

namespace fs = std::filesystem;

constexpr int COLUMNS = 5;
constexpr int THUMB_W = 320, THUMB_H = 192, LABEL_H = 22;

void writeContactSheet(const fs::path& folder, const std::vector<std::string>& states) {
  const int rows = (static_cast<int>(states.size()) + COLUMNS - 1) / COLUMNS;
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, COLUMNS * THUMB_W, rows * (THUMB_H + LABEL_H));
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
  cairo_paint(cr);
  for (std::size_t i = 0; i < states.size(); ++i) {
    const double x = static_cast<double>(i % COLUMNS) * THUMB_W;
    const double y = static_cast<double>(i / COLUMNS) * (THUMB_H + LABEL_H);
    cairo_surface_t* shot = cairo_image_surface_create_from_png((folder / (states[i] + ".png")).c_str());
    if (cairo_surface_status(shot) == CAIRO_STATUS_SUCCESS) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, static_cast<double>(THUMB_W) / cairo_image_surface_get_width(shot),
                  static_cast<double>(THUMB_H) / cairo_image_surface_get_height(shot));
      cairo_set_source_surface(cr, shot, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(shot);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 14);
    cairo_move_to(cr, x + 6, y + THUMB_H + 16);
    cairo_show_text(cr, states[i].c_str());
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(sheet, (folder / "contact-sheet.png").c_str());
  cairo_surface_destroy(sheet);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gallery DIR\n");
    return 2;
  }
  const fs::path folder = argv[1];
  fs::create_directories(folder);
  std::vector<std::string> written;
  int failures = 0;
  for (const auto& tour : vt::screenTours()) {
    try {
      vt::GameSession session(tour.options());
      tour.play(session, [&](const std::string& state) {
        session.host().writeScreenshot((folder / (state + ".png")).string());
        written.push_back(state);
        for (const auto& fault : vt::layoutFaults(session, vt::intendedOverlaps(state)))
          std::printf("gallery: %s: %s\n", state.c_str(), fault.c_str());
      });
    } catch (const std::exception& e) {
      std::fprintf(stderr, "gallery: tour %s: %s\n", tour.name.c_str(), e.what());
      ++failures;
    }
  }
  writeContactSheet(folder, written);
  std::printf("gallery: %zu states in %s\n", written.size(), folder.c_str());
  return failures == 0 ? 0 : 1;
}
