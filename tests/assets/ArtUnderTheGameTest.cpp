// The generated art under what the game draws on it: a JPEG picture shows the screen behind its
// rounded corners, never black; the texts the game writes on the art stand out from it; the skies
// under the slot screen and the sheets over it keep the jackpot corner clear; the gamble toggle's
// faces show its state.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "assets/AssetManifest.h"
#include "mediagen/Canvas.h"
#include "mediagen/Look.h"
#include "mediagen/MediaGenerator.h"

namespace vt {
namespace {

using media::Canvas;
using media::MediaGenerator;

struct Rgba {
  int r, g, b, a;
};

Rgba pixel(Canvas& canvas, int x, int y) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* row = cairo_image_surface_get_data(canvas.surface()) +
                             static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(canvas.surface());
  std::uint32_t v;
  std::memcpy(&v, row + 4 * x, 4);
  return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF),
          static_cast<int>(v >> 24)};
}

std::unique_ptr<Canvas> painted(const std::string& game, const std::string& file, MediaFormat format) {
  return MediaGenerator::paintPicture(ManifestEntry{game, file, format, file});
}

// The relative luminance of an sRGB colour, and the contrast of two colours (1 to 21).
double luminance(int r, int g, int b) {
  auto channel = [](int c) {
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double contrast(std::uint32_t text, const Rgba& ground) {
  const double a = luminance((text >> 16) & 0xFF, (text >> 8) & 0xFF, text & 0xFF);
  const double b = luminance(ground.r, ground.g, ground.b);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Flattened into a JPEG, a pixel left clear would turn black: every JPEG picture is opaque before.
TEST(ArtUnderTheGame, AJpegPictureLeavesNothingClearToTurnBlack) {
  int checked = 0;
  for (const ManifestEntry& entry : MediaGenerator::distinctFiles()) {
    if (entry.format != MediaFormat::Jpeg) continue;
    const auto canvas = MediaGenerator::paintPicture(entry);
    int clear = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < canvas->height(); ++y)
      for (int x = 0; x < canvas->width(); ++x)
        if (pixel(*canvas, x, y).a < 255 && clear++ == 0) firstX = x, firstY = y;
    EXPECT_EQ(clear, 0) << entry.fileName() << ": first at (" << firstX << ", " << firstY << ")";
    ++checked;
  }
  EXPECT_GE(checked, 30);
}

// Each text the game writes on these pictures, by the box its ink covers there (measured on the
// screen, less the picture's place) and the colour the game gives it, has at least the contrast
// of readable body text (4.5 to 1) against every pixel of the picture under it, which is opaque
// there so that nothing under the picture shows through.
TEST(ArtUnderTheGame, TheTextsTheGameWritesStandOutFromTheArtUnderThem) {
  struct Case {
    const char* game;
    const char* file;
    MediaFormat format;
    int x, y, width, height;
    std::uint32_t colour;
    const char* text;
  };
  constexpr MediaFormat PNG = MediaFormat::Png, JPG = MediaFormat::Jpeg;
  const Case cases[] = {
      {"MainSlots", "Foreground8", PNG, 6, 16, 123, 10, 0xFF0000, "$10 MAX BET NEEDED"},
      {"SubAdvancedPick3", "BackDrops1", PNG, 120, 101, 438, 25, 0xCA0000, "TO GAMBLE PICK A CARD"},
      {"SubAdvancedPick3", "BackDrops3", PNG, 229, 9, 503, 14, 0xCA0000, "OR PRESS COLLECT TO RETURN ..."},
      {"SubAdvancedPick3", "Background", JPG, 269, 442, 422, 70, 0xCA0000, "If you get a face card ..."},
      {"SubAdvancedPick3", "BackDrops2", PNG, 28, 5, 205, 20, 0xDFDFDF, "Press At Any Time"},
      {"SubAdvancedPick3", "BackDrops5", PNG, 8, 11, 110, 67, 0xDFDFDF, "Gamble odds per pick ..."},
      {"SubAdvancedPick3", "WinningsWindow", PNG, 35, 6, 123, 17, 0xDFDFDF, "Bonus Win"},
      {"SubAdvancedPick3", "WinningsWindow", PNG, 51, 63, 79, 24, 0xF5C623, "the bonus win's amount"},
      {"SubAdvancedPick3", "FinalWinWindow", PNG, 191, 161, 228, 38, 0xFEFEFE, "the gamble's result"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + "-" + c.file + ": " + c.text);
    const auto canvas = painted(c.game, c.file, c.format);
    double lowest = 21;
    int clear = 0;
    for (int y = c.y; y < c.y + c.height; ++y)
      for (int x = c.x; x < c.x + c.width; ++x) {
        const Rgba under = pixel(*canvas, x, y);
        clear += under.a < 255;
        lowest = std::min(lowest, contrast(c.colour, under));
      }
    EXPECT_EQ(clear, 0) << "pixels under the text that let what lies below show through";
    EXPECT_GE(lowest, 4.5);
  }
}

// The jackpot window is drawn half transparent while the bet is too small for the jackpot, over
// the sky of the level (or of the free spins); with the max-bet notice under it, that corner of
// the sky is smooth, and so is that of every sheet of sparkles laid over the whole slot screen
// (the words of five of a kind or of a huge win): no sparkle shows through the dimmed amount or
// glints over the notice's letters.
TEST(ArtUnderTheGame, TheSkiesUnderTheSlotScreenAndTheSheetsOverItKeepTheJackpotCornerClear) {
  int skies = 0, sheets = 0;
  for (const ManifestEntry& entry : MediaGenerator::distinctFiles()) {
    const bool levelSky = entry.game == "Common" && entry.file.starts_with("GameLevelBackgrounds");
    const bool freeSpinSky = entry.game == "MainSlots" && entry.file == "BackDrops1";
    const bool sheet = entry.game == "MainSlots" && entry.kind() == AssetKind::Picture &&
                       media::findLook(entry.game, entry.file).look == media::Look::Carrier;
    if (!levelSky && !freeSpinSky && !sheet) continue;
    SCOPED_TRACE(entry.fileName());
    const auto canvas = MediaGenerator::paintPicture(entry);
    int steepest = 0;
    for (int y = 0; y < 67; ++y)
      for (int x = 820; x < 956; ++x) {
        const Rgba here = pixel(*canvas, x, y), right = pixel(*canvas, x + 1, y), below = pixel(*canvas, x, y + 1);
        for (const Rgba& next : {right, below})
          steepest = std::max({steepest, std::abs(here.r - next.r), std::abs(here.g - next.g),
                               std::abs(here.b - next.b), std::abs(here.a - next.a)});
      }
    EXPECT_LE(steepest, 3) << "a step between neighbouring pixels of the corner";
    ++(sheet ? sheets : skies);
  }
  EXPECT_EQ(skies, 22);
  EXPECT_GE(sheets, 6) << "the words of five of a kind and of a huge win";
}

// The mean colourfulness of a picture's opaque pixels (0 grey to 255).
double colourfulness(Canvas& canvas) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgba p = pixel(canvas, x, y);
      if (p.a < 255) continue;
      sum += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
      ++count;
    }
  return count ? sum / count : 0;
}

// Gambling is off at the start and the toggle shows "GambleButton" then; pressed, it swaps to
// "altGambleButton". The off face is the dull grey one, the on face the lit one.
TEST(ArtUnderTheGame, TheGambleToggleLooksOffWhileGamblingIsOff) {
  const auto off = painted("MainSlots", "GambleButton", MediaFormat::Png);
  const auto on = painted("MainSlots", "altGambleButton", MediaFormat::Png);
  EXPECT_LT(colourfulness(*off), 20);
  EXPECT_GT(colourfulness(*on), 60);
}

}  // namespace
}  // namespace vt
