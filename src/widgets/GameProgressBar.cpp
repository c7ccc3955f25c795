/*
 * Builds a loading display from a box, a bar and a message, all placed once in the constructor
 * from a single Layout computed from the game size.
 */
#include "widgets/GameProgressBar.h"

namespace vt {

namespace {
constexpr std::uint32_t BAR_COLOUR = 0xFFFF00;
constexpr double MESSAGE_SIZE = 14;
}  // namespace

// Each value is computed in reals from the whole values before it, then cut to a whole number:
// on 960 x 576, Y = 518.4 - 9.5 = 508.9, stored as 508.
GameProgressBar::Layout GameProgressBar::Layout::forGame(int gameWidth, int gameHeight) {
  const double w = gameWidth, h = gameHeight;
  Layout layout{};
  // On 960 x 576 the length is 600, the thickness 19 (cut from 19.2) and x = 480 - 300 = 180.
  layout.length = static_cast<int>(5 * w / 8);
  layout.thickness = static_cast<int>(h / 30);
  layout.x = static_cast<int>(w / 2 - layout.length / 2.0);
  layout.y = static_cast<int>(9 * h / 10 - layout.thickness / 2.0);
  return layout;
}

GameProgressBar::GameProgressBar(const MString& message, int gameWidth, int gameHeight) {
  const Layout l = Layout::forGame(gameWidth, gameHeight);
  _bar = std::make_shared<ProgressBar>(BAR_COLOUR, l.x, l.y, l.length, l.thickness);

  Graphics& g = _box->graphics();
  g.beginFill(0x000000, 0.4);
  // Leaves two thicknesses free above and at each side, one below: with thickness 19 and y 508 the
  // box spans 470 to 546, the bar 508 to 527.
  g.drawRoundRect(l.x - 2 * l.thickness, l.y - 2 * l.thickness, l.length + 4 * l.thickness, 4 * l.thickness, 20);
  g.endFill();

  _message->setText(message);
  _message->field().setSelectable(false);
  _message->setX(l.x);
  _message->setY(l.y - 1.5 * l.thickness);
  _message->setWidth(l.length);
  _message->field().setAutoSize(AutoSize::Center);
  TextFormat format = _message->defaultTextFormat();
  format.font = "Arial";
  format.size = MESSAGE_SIZE;
  format.color = 0xFFFFFF;
  _message->setTextFormat(format);

  // Later children are drawn over earlier ones, so the box goes in first.
  addChild(_box);
  addChild(_bar);
  addChild(_message);
}

}  // namespace vt
