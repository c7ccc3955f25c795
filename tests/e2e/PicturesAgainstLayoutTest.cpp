// What the generated pictures show agrees with what the screens lay out over and beside them: the
// value of a pick in 'ZUV OVOD URO' reaches the screen, and every pay text of the PAY TABLE page
// has beside it the symbol whose pays it lists.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "SessionPlay.h"
#include "assets/MediaFolder.h"
#include "machine/MainSlotsPayTable.h"
#include "platform/host/HeadlessHost.h"

namespace vt {
namespace {

using namespace play;

TEST(PicturesAgainstLayout, TheValueOfAPickShowsOnTheScreen) {
  GameSession session({.seed = 15});
  startGame(session);
  spin(session, stopsShowing({BONUS, BONUS, BONUS, ANY, ANY}));
  waitForGame(session, "SubAdvancedPick2", 20000);
  session.runFor(6500);
  session.click(FIGURES[0].x, FIGURES[0].y);
  std::string value;
  ASSERT_TRUE(session.runUntil(
      [&] {
        for (const char* shown : {"X2", "X3", "X7", "Bad Luck"})
          if (session.showsText(shown)) value = shown;
        return !value.empty();
      },
      8000))
      << "the pick's caption is never shown";
  session.runFor(800);  // its fade-in
  const auto hidden = shareHidden(session, value);
  ASSERT_TRUE(hidden.has_value());
  EXPECT_LT(*hidden, 0.15) << "the caption \"" << value << "\" is covered by the pictures drawn over it";
}

// The stage or a picture as 0xRRGGBB pixels.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;
  std::uint32_t at(double x, double y) const {
    const int px = std::clamp(static_cast<int>(x), 0, width - 1), py = std::clamp(static_cast<int>(y), 0, height - 1);
    return rgb[static_cast<std::size_t>(py * width + px)];
  }
};

Pixels pixelsOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Pixels p{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      p.rgb.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF);
  return p;
}

// A square sampled on a coarse grid, to compare pictures drawn at different sizes.
constexpr int GRID = 16;
std::vector<std::uint32_t> sampled(const Pixels& p, double x, double y, double size) {
  std::vector<std::uint32_t> samples;
  for (int j = 0; j < GRID; ++j)
    for (int i = 0; i < GRID; ++i) samples.push_back(p.at(x + (i + 0.5) * size / GRID, y + (j + 0.5) * size / GRID));
  return samples;
}

double difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 24; shift += 8)
      sum += std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
  return sum / static_cast<double>(a.size());
}

// The reel symbol that the stage pictures in a square just left of `ink`, as tall as the ink,
// found by comparing the reel cells with every such square near it.
int symbolLeftOf(const Pixels& stage, const Rectangle& ink, const std::vector<std::vector<std::uint32_t>>& cells) {
  double best = std::numeric_limits<double>::max();
  int found = -1;
  for (double scale : {0.9, 1.0, 1.1, 1.2, 1.3}) {
    const double size = ink.height * scale;
    for (double gap = 0; gap <= 40; gap += 2)
      for (double dy = -20; dy <= 10; dy += 2) {
        const auto square = sampled(stage, ink.x - gap - size, ink.y + dy, size);
        for (std::size_t id = 0; id < cells.size(); ++id)
          if (const double d = difference(square, cells[id]); d < best) best = d, found = static_cast<int>(id);
      }
  }
  return found;
}

TEST(PicturesAgainstLayout, ThePayTablePicturesTheSymbolWhosePaysEachTextGives) {
  GameSession session({.seed = 5});
  startGame(session);
  openHelpPage(session, "SubSimpleScreen5");
  const Pixels stage = pixelsOf(session.host().renderStage());

  auto strip = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
      cairo_image_surface_create_from_png((MediaFolder::builtInFolder() / "MainSlots-allSymbols.png").c_str()),
      cairo_surface_destroy);
  ASSERT_EQ(cairo_surface_status(strip.get()), CAIRO_STATUS_SUCCESS);
  const Pixels symbols = pixelsOf(strip.get());
  const int cell = symbols.width;
  auto table = PayTable::create<MainSlotsPayTable>();
  const auto& types = table->SymbolTypeLookup();
  const int paying = static_cast<int>(table->PayTableLookup().size());
  std::vector<std::vector<std::uint32_t>> cells;
  for (int id = 0; id < paying; ++id) cells.push_back(sampled(symbols, 0, id * cell, cell));

  const std::regex payText(R"(5 - (\d+)x\s+4 - (\d+)x\s+3 - (\d+)x\s*)");
  const auto shown = session.shownTexts();
  int checked = 0;
  for (const auto& text : shown) {
    std::smatch pays;
    if (!std::regex_match(text.text, pays, payText)) continue;
    const Rectangle ink = inkOnStage(text);
    // The symbols that pay what the text says, narrowed by a heading right below it.
    std::set<int> expected;
    for (int id = 0; id < paying; ++id) {
      const auto& wins = table->getSymbolWins(id).multipliers;
      if (wins[4] == std::stoi(pays[1]) && wins[3] == std::stoi(pays[2]) && wins[2] == std::stoi(pays[3]))
        expected.insert(id);
    }
    for (const auto& other : shown) {
      const Rectangle below = inkOnStage(other);
      // A heading: a short line starting just under the pay text (not the page-wide note).
      const bool under = below.y >= ink.bottom() && below.y < ink.bottom() + 30 && below.x < ink.right() &&
                         below.right() > ink.x && below.width < 400;
      if (!under || std::regex_match(other.text, payText)) continue;
      std::erase_if(expected, [&](int id) {
        const auto& type = types[static_cast<std::size_t>(id)];
        if (other.text.find("JACKPOT") != std::string::npos) return !type.jackpot;
        if (other.text.find("WILD") != std::string::npos) return !type.wild;
        if (other.text.find("SCATTER") != std::string::npos) return !type.scatterMode;
        return false;
      });
    }
    const int pictured = symbolLeftOf(stage, ink, cells);
    std::string wanted;
    for (int id : expected) wanted += " " + std::to_string(id);
    EXPECT_TRUE(expected.contains(pictured))
        << "beside the pay text at (" << ink.x << ", " << ink.y << ") the page shows symbol " << pictured
        << ", not one of" << wanted;
    ++checked;
  }
  EXPECT_EQ(checked, 10) << "the page's ten pay texts";
}

}  // namespace
}  // namespace vt
