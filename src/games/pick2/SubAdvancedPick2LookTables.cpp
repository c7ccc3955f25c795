#include "games/pick2/SubAdvancedPick2Look.h"

#include <array>

namespace vt {

namespace {
using R = PickEffectRecord;
constexpr double GREY = 0x7F7F7F;

const FontFxSettings FX0{{"font", "Arial Black"},    {"colour", 0xFFFFFF},          {"fontSize", 20},
                         {"Bold", false},            {"Italic", false},             {"EmbedFont", true},
                         {"Spacing", 0},             {"Thickness", 0},              {"leading", 0},
                         {"DropShadowDepth", 2},     {"DropShadowBlur", 4},         {"DropShadowColor", 0x000000},
                         {"DropShadowTransparency", 1}, {"OutLineSize", 1},         {"OutLineColor", 0x000000},
                         {"InnerOutLineSize", 0},    {"InnerOutLineColor", 0x000000}, {"BevelSize", 0},
                         {"BevelHighLightColor", 0xFFFFFF}, {"BevelShadowColor", 0x000000}};
const FontFxSettings FX1{{"font", "Arial Black"},    {"colour", 0xD20000},          {"fontSize", 18},
                         {"Bold", false},            {"Italic", false},             {"EmbedFont", true},
                         {"Spacing", 0},             {"Thickness", 0},              {"leading", 0},
                         {"DropShadowDepth", 0},     {"DropShadowBlur", 0},         {"DropShadowColor", 0x000000},
                         {"DropShadowTransparency", 1}, {"OutLineSize", 0},         {"OutLineColor", 0x000000},
                         {"InnerOutLineSize", 0},    {"InnerOutLineColor", 0x000000}, {"BevelSize", 0},
                         {"BevelHighLightColor", 0xFFFFFF}, {"BevelShadowColor", 0x000000}};
const FontFxSettings FS1{{"Spacing", 0},          {"Thickness", 0},       {"DropShadowDepth", 0},
                         {"DropShadowBlur", 3},   {"DropShadowColor", 0x000000}, {"DropShadowTransparency", 1},
                         {"OutLineSize", 1},      {"OutLineColor", 0x000000},    {"InnerOutLineSize", 0},
                         {"InnerOutLineColor", 0xFFFFFF}};
const FontFxSettings FS2{{"Spacing", -4},         {"Thickness", 0},       {"DropShadowDepth", 1},
                         {"DropShadowBlur", 10},  {"DropShadowColor", 0xFFB000}, {"DropShadowTransparency", 1},
                         {"OutLineSize", 1},      {"OutLineColor", 0xFFD000},    {"InnerOutLineSize", 0},
                         {"InnerOutLineColor", 0xFFB000}};

const SubAdvancedPick2Look::WindowRow CREDITS{"Credits", {0, 0}, {0, 0}, {0, 0}};
// The bonus win stands on the whole width of its face, 136 px under the 140 px "BONUS WIN" panel,
// less 3 px of rim each side: the top level's largest, $216,000,000.00, reads at 17 px there, where
// 98 px shrank it to 11 px.
const SubAdvancedPick2Look::WindowRow WINNINGS{"WinningsWindow", {3, 6}, {130, 26}, {817, 33}};
const SubAdvancedPick2Look::WindowRow GAME_LEVEL{"GameLevelWindow", {0, 0}, {0, 0}, {0, 0}};
const SubAdvancedPick2Look::WindowRow PICKS_LEFT{"PicksLeft", {3, 6}, {0, 0}, {20, 33}};
// A caption's text 1 px below the face's top, not 3: a line of the 20 px face then stands in the
// middle of the 28 px drawn face instead of on its bottom rim.
const SubAdvancedPick2Look::WindowRow CAPTION{"PickCaptionGraphic", {2, 1}, {0, 0}, {0, 0}};

// Where item n stands, and where its win and lose pictures move to.
struct ItemPlaces {
  Point at, win, lose;
};
const std::array<ItemPlaces, 4> PLACES{{
    {{78, 274}, {376, 62}, {366, 57}},
    {{226, 274}, {376, 57}, {367, 57}},
    {{631, 280}, {378, 68}, {366, 56}},
    {{765, 280}, {380, 63}, {363, 58}},
}};
}  // namespace

const FontFxSettings& SubAdvancedPick2Look::gameFontFX0() { return FX0; }
const FontFxSettings& SubAdvancedPick2Look::gameFontFX1() { return FX1; }
const FontFxSettings& SubAdvancedPick2Look::fs1FxSettings() { return FS1; }
const FontFxSettings& SubAdvancedPick2Look::fs2FxSettings() { return FS2; }
const SubAdvancedPick2Look::WindowRow& SubAdvancedPick2Look::creditWindow() { return CREDITS; }
const SubAdvancedPick2Look::WindowRow& SubAdvancedPick2Look::winningsWindow() { return WINNINGS; }
const SubAdvancedPick2Look::WindowRow& SubAdvancedPick2Look::gameLevelWindow() { return GAME_LEVEL; }
const SubAdvancedPick2Look::WindowRow& SubAdvancedPick2Look::picksLeftWindow() { return PICKS_LEFT; }
const SubAdvancedPick2Look::WindowRow& SubAdvancedPick2Look::captionWindow() { return CAPTION; }

WindowSettings SubAdvancedPick2Look::windowSettings(const WindowRow& row, const DisplayObjectPtr& face) {
  return WindowSettings{{"asset", face},     {"xOffset", row.offset.x},        {"yOffset", row.offset.y},
                        {"windowSize", row.windowSize}, {"font", "Arial"},      {"fontSize", 20},
                        {"colour", 0xFFFFFF}, {"Bold", true},                   {"Italic", false},
                        {"EmbedFont", true},  {"BevelSize", 0},                 {"BevelHighLightColor", 0xFFFFFF},
                        {"BevelShadowColor", 0x000000}};
}

WindowSettings SubAdvancedPick2Look::finalWinSettings(const DisplayObjectPtr& face) {
  return WindowSettings{{"asset", face},        {"xOffset", 50},       {"yOffset", 150},
                        {"windowSize", Point{520, 290}}, {"font", "Arial Black"}, {"fontSize", 120},
                        {"colour", 0xFEFEFE},   {"Bold", true},        {"Italic", false},
                        {"EmbedFont", true},    {"BevelSize", 30},     {"BevelHighLightColor", 0xFFB000},
                        {"BevelShadowColor", 0xA05000}};
}

std::vector<PickEffectRecord> SubAdvancedPick2Look::finalWinChain() {
  const Point start{FINAL_WIN_X, FINAL_WIN_Y}, end{167, 74}, size{624, 394};
  return {R{.effect = "scaleResetFromCenter ", .duration = 1000, .during = "moveOverShoot ", .start = start,
            .end = end, .size = size},
          R{.effect = "delay_SF ", .duration = 2000, .start = start, .end = end, .size = size},
          R{.effect = "fadeDown ", .duration = 0, .after = "reset ", .start = start, .end = end, .size = size}};
}

std::vector<PickEffectRecord> SubAdvancedPick2Look::captionChain(double width, double height) {
  return {R{.effect = "fadeUp ", .duration = 500, .strength = 100, .size = {width, height},
            .startView = Rectangle{0, 0, width, height}}};
}

PickItemSettings SubAdvancedPick2Look::item(int n) {
  const ItemPlaces& p = PLACES.at(static_cast<std::size_t>(n));
  const std::string number = std::to_string(n);
  PickItemSettings s;
  s.x = static_cast<int>(p.at.x);
  s.y = static_cast<int>(p.at.y);
  s.startVisible = true;
  s.Idle = "IdleImage" + number;
  s.IdleDelay = 0;
  s.win = "WinImage" + number;
  s.winParams = R::chain({R{.effect = "move ", .duration = 1, .during = "invisible ", .start = p.at, .end = p.win,
                            .size = {164, 454}, .color = GREY, .pLocation = p.at},
                          R{.effect = "delay_SF ", .duration = 2000, .start = p.at, .end = p.win, .size = {164, 454},
                            .color = GREY},
                          R{.effect = "scaleFromCenter ", .duration = 1000, .strength = -100, .during = "fadeDown ",
                            .after = "reset ", .start = p.at, .end = p.win, .size = {164, 454}, .color = GREY}});
  s.winSound = "WinSound";
  s.selected = "SelectedImage" + number;
  s.selectedParams = R::chain({R{.effect = "delay_SF ", .duration = 2000, .during = "invisible ", .start = p.at,
                                 .end = p.at, .size = {72, 180}, .pLocation = p.at},
                               R{.effect = "delay_SF ", .duration = 1, .start = p.at, .end = p.at, .size = {72, 180}}});
  s.lose = "LoseImage" + number;
  s.loseParams = R::chain({R{.effect = "move ", .duration = 1, .during = "invisible ", .start = p.at, .end = p.lose,
                             .size = {197, 442}, .color = GREY, .pLocation = p.at},
                           R{.effect = "scaleXFromLeft ", .duration = 1000, .strength = -100, .start = p.at,
                             .end = p.lose, .size = {197, 442}, .color = GREY},
                           R{.effect = "delay_SF ", .duration = 2000, .easing = "easeOutCubic", .after = "reset ",
                             .start = p.at, .end = p.lose, .size = {197, 442}, .color = GREY}});
  s.loseSound = "LoseSound";
  s.resultDelay = 0;
  s.mode = 0;
  s.captionDefault = 4;
  return s;
}

}  // namespace vt
