// The gamble's windows.
#include <memory>

#include "games/pick3/SubAdvancedPick3Tables.h"

namespace vt {

namespace {

struct Bevel {
  double size, highLight, shadow;
};

// A value window in the heavy display face, not bold, not italic: its picture, the offset of its
// text, the text area (0 wide: the picture's), the text colour and size, and the text's bevel.
WindowSettings windowRecord(const DisplayObjectPtr& asset, Point textOffset, Point size, double colour,
                            double fontSize, Bevel bevel) {
  return {{"asset", asset},       {"xOffset", textOffset.x},  {"yOffset", textOffset.y},
          {"windowSize", size},   {"colour", colour},         {"font", "Arial Black"},
          {"fontSize", fontSize}, {"Bold", false},            {"Italic", false},
          {"EmbedFont", true},    {"BevelSize", bevel.size},  {"BevelHighLightColor", bevel.highLight},
          {"BevelShadowColor", bevel.shadow}};
}

}  // namespace

// The amount stands on the whole width of the face drawn from x 2 to 178, less 3 px of rim each
// side: 120 px would shrink the top level's largest win below a readable size.
WindowSettings SubAdvancedPick3Tables::bonusWinWindow(const DisplayObjectPtr& asset) {
  return windowRecord(asset, {5, 56}, {170, 0}, 0xF5C623, 26, {0, 0xFFFFFF, 0x000000});
}

WindowSettings SubAdvancedPick3Tables::finalWinWindow(const DisplayObjectPtr& asset) {
  return windowRecord(asset, {50, 150}, {520, 290}, 0xFEFEFE, 48, {2, 0xFFB000, 0xA05000});
}

WindowSettings SubAdvancedPick3Tables::infoWindow(const DisplayObjectPtr& asset) {
  return windowRecord(asset, {0, 0}, {0, 0}, 0xE60000, 26, {0, 0xFFFFFF, 0x000000});
}

WindowSettings SubAdvancedPick3Tables::captionWindow(const DisplayObjectPtr& asset) {
  return windowRecord(asset, {0, 0}, {0, 0}, 0xFCBE03, 26, {3, 0xFEEAAB, 0xB98B02});
}

std::vector<PickEffectRecord> SubAdvancedPick3Tables::captionChain(double width, double height) {
  return {PickEffectRecord{.effect = "fadeUp ", .duration = 500, .strength = 100, .size = {width, height},
                           .startView = Rectangle{0, 0, width, height}}};
}

SettingsRecord SubAdvancedPick3Tables::levelBar() {
  return {{"colour", 0xE60000}, {"x", 0}, {"y", 0}, {"width", 0}, {"height", 0}, {"vertical", false}, {"onTop", true}};
}

std::vector<EffectSettingsPtr> SubAdvancedPick3Tables::finalWinChain() {
  auto place = [](std::initializer_list<std::pair<const std::string, StageValue>> values) {
    auto stage = std::make_shared<EffectSettings>(EffectSettings{{"startX", 168.0},
                                                                 {"startY", 83.0},
                                                                 {"endX", 0.0},
                                                                 {"endY", 0.0},
                                                                 {"sizeX", 624.0},
                                                                 {"sizeY", 394.0},
                                                                 {"after", ""},
                                                                 {"easing", ""},
                                                                 {"color", double(0xFF00FF)},
                                                                 {"reverse", false},
                                                                 {"spriteFrames", 0.0},
                                                                 {"spriteStartFrame", 0.0},
                                                                 {"startView", Rectangle{}},
                                                                 {"pLocationX", 0.0},
                                                                 {"pLocationY", 0.0}});
    for (const auto& [key, value] : values) stage->set(key, value);
    return stage;
  };
  return {place({{"effect", "scaleResetFromCenter "}, {"strength", 150.0}, {"during", "fadeUp "}, {"duration", 500.0}}),
          place({{"effect", "delay_SF "}, {"strength", 0.0}, {"during", ""}, {"duration", 2000.0}})};
}

}  // namespace vt
