#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace vt::media {

class Canvas;
struct WrittenCaption;

// How a generated picture is drawn. Each look is one painter function.
enum class Look {
  Scene,         // full backdrop: gradient sky, glows, a faint title
  LevelSky,      // a level's backdrop under the slot screen: the sky in the level's shade, no title
  SlotScreen,    // the slot game's screen: top bar and console, reel window, transparent sky
  ReelFrame,     // the frame over the reels, with transparent windows at the reel cells
  SymbolStrip,   // one column of 121 x 121 reel symbols
  PayLine,       // one pay line drawn at its place in the reel area
  Button,        // a rounded glossy button with a caption or an icon
  Meter,         // a dark value window with a gold rim; the game writes the value
  LevelMeter,    // a value window with a transparent slot where the level bar shows through
  Panel,         // a rounded panel, optionally captioned
  Burst,         // rotating rays around a star
  Glow,          // a glowing frame, transparent inside
  Carrier,       // mostly transparent full-screen carrier for text drawn by the game
  Blank,         // a transparent pixel: the picture is never seen
  CellGlow,      // a ring over one reel cell
  Figure,        // a character card of the pick bonus
  Card,          // a playing card of the gamble: back or face
  Coin,          // a gold coin
  Badge,         // a small star badge
  WorldMap,      // the journey's world map
  CityMark,      // a transparent screen marking one city of the journey
  Diagram,       // a picture of the game itself for the help pages
  ClipFrame,     // the first frame of the clip the caption names, as a still picture
  Plate,         // a flat opaque plate in the main colour for a text the game writes on it
  Banner,        // a game's banner: its name between fans of cards, over a plate for the game's own line
  JourneyCard,   // the journey in small: the world map, the route and the cities the story names
  Lamp,          // lit bulbs set in the console: a column of them, or one in a round bezel
};

// The part of a picture its look is drawn in; the rest stays transparent, so that what the layout
// puts beside or under the picture there shows (a button beside a window's text, a caption below
// a bar). Empty: the whole picture.
struct DrawnPart {
  int x = 0, y = 0, width = 0, height = 0;
  // A picture without transparency (a JPEG) that stands at (pageX, pageY) on its page shows the
  // piece of the page it covers (its background and the backdrops shown under it, Page.h)
  // wherever its look leaves it clear.
  int pageX = 0, pageY = 0;
  bool whole() const { return width <= 0 || height <= 0; }
};

// One row of the look table: which entries it covers, their size and look, and why.
struct LookRow {
  const char* game;     // a game key, or "*" for every game
  const char* pattern;  // a file name, "prefix*" or "*suffix"
  int width;            // 0: the painter knows the size (pay lines)
  int height;           // grown when the game writes a caption into the picture (WrittenCaption.h)
  Look look;
  const char* caption;  // text or icon name ("icon:home"); may be empty
  std::uint32_t colour; // main colour 0xRRGGBB
  const char* why;      // where the size and look come from
  DrawnPart drawn = {};
};

std::span<const LookRow> lookRows();
// The first row that covers the file `file` of `game`; throws when none does.
const LookRow& findLook(const std::string& game, const std::string& file);
// Whether the row's look draws its caption as a text into the picture (the other looks read the
// caption as a keyword, an icon's name or a title too faint to read).
bool drawsCaptionText(const LookRow& row);

// What a painter is asked to draw.
struct PaintJob {
  const LookRow& row;
  std::string game;
  std::string file;  // the asset file name without extension
  int number;        // the trailing number of the file name, or -1
  bool pressed;      // the "alt" or "_Down" face of a button
  const WrittenCaption* written;  // the caption the game draws into the picture, or none
};

using Painter = void (*)(Canvas&, const PaintJob&);
Painter painterFor(Look look);

}  // namespace vt::media
