#pragma once
#include <span>
#include <string_view>

namespace vt::media {

// A face of the game's font records: its name there (bold) and the free face fonts/fonts.conf maps
// that name to, as a Pango font description.
struct CaptionFace {
  const char* gameName;
  const char* pango;
};

// A caption that the game itself draws into a generated picture (a button face made with the
// caption fixed into its pixels): the text, its face and size in pixels and the vertical offset the
// game passes. The game places a centred caption's text box at offset + (height - text height) / 3
// and draws the text a 2-pixel gutter below the box's top, so a picture must be tall enough for the
// caption's whole line to land inside it, or the caption is cut at the picture's lower edge.
struct WrittenCaption {
  const char* game;
  const char* pattern;  // a file name, as in the look table
  const char* text;
  CaptionFace face;
  double size;
  double yOffset;
  const char* why;  // where the game writes it
};

inline constexpr double CAPTION_GUTTER = 2;
inline constexpr double CAPTION_MARGIN = 3;

std::span<const WrittenCaption> writtenCaptions();
// The caption the game writes into the picture `file` of `game`, or none.
const WrittenCaption* findWrittenCaption(std::string_view game, std::string_view file);

// The height of a picture at least `height` high that holds the caption's line with CAPTION_MARGIN
// pixels to spare above its lower edge, from the laid-out height of the text in its face.
int heightHolding(const WrittenCaption& caption, int height);
// The top of the caption's text box in a picture of `height` pixels.
double captionTop(const WrittenCaption& caption, int height);

}  // namespace vt::media
