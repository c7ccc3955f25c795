#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vt::media {

class Canvas;

// A picture a screen shows under the pictures it places over it, at its place on the screen.
struct PageLayer {
  const char* game;
  const char* file;
  int x, y;
  const char* why;  // when it shows
};

// What a screen of `game` shows under a picture laid on it, bottom first: its background and the
// backdrops shown there while the picture shows. A screen without rows of its own shows its
// background only.
std::vector<PageLayer> pageLayers(const std::string& game);

// Paints into `canvas` the part of the screen of `game` that a picture standing at (x, y) covers,
// so that a picture without transparency (a JPEG) shows that scene wherever its look leaves it
// clear, instead of black.
void paintPageUnder(Canvas& canvas, const std::string& game, int x, int y);

// A plate painted on a picture behind a text the game writes over it, where the picture has no
// window or panel of its own for that text: the text keeps the colour it is given and stands out
// from the plate.
struct TextPlate {
  const char* game;
  const char* file;
  int x, y, width, height;  // in the picture's own pixels
  std::uint32_t colour;
  const char* why;
};

std::span<const TextPlate> textPlates();

// A flat, opaque plate: no gloss, so a text written on it keeps one contrast across it; a thin
// gold rim. A plate that hangs under a window (`hanging`) has a straight top without a rim, which
// the window's lower rim stands in for.
void drawPlate(Canvas& canvas, double x, double y, double width, double height, std::uint32_t colour,
               bool hanging = false);

}  // namespace vt::media
