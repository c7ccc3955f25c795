#include "games/pick3/SubAdvancedPick3Tables.h"

#include <memory>

#include "effects/EffectParams.h"
#include "games/picklayers/PickFxTrigger.h"

namespace vt {

namespace {

using T = PickFxTrigger;

FontFxSettings layerFont(double size, double colour, double bevelHighLight, double bevelShadow, double shadowDepth,
                         double shadowBlur, double outLineColour) {
  return {{"font", "Arial Black"},
          {"fontSize", size},
          {"colour", colour},
          {"Spacing", 0},
          {"Thickness", 0},
          {"leading", 0},
          {"Bold", false},
          {"Italic", false},
          {"EmbedFont", true},
          {"BevelSize", 2},
          {"BevelHighLightColor", bevelHighLight},
          {"BevelShadowColor", bevelShadow},
          {"DropShadowDepth", shadowDepth},
          {"DropShadowBlur", shadowBlur},
          {"DropShadowColor", 0x000000},
          {"DropShadowTransparency", 1},
          {"OutLineSize", 0},
          {"OutLineColor", outLineColour},
          {"InnerOutLineSize", 0},
          {"InnerOutLineColor", 0x000000}};
}

EffectSettingsPtr settings(std::initializer_list<std::pair<const std::string, StageValue>> values) {
  return std::make_shared<EffectSettings>(values);
}

// The keys every card stage carries: the card's place as start, its end point, its size.
EffectSettingsPtr cardStage(const SubAdvancedPick3Tables::Card& card, int sizeY,
                            std::initializer_list<std::pair<const std::string, StageValue>> values) {
  auto stage = settings(values);
  for (const auto& [key, value] :
       std::initializer_list<std::pair<const std::string, StageValue>>{{"startX", double(card.x)},
                                                                       {"startY", double(card.y)},
                                                                       {"endX", double(card.endX)},
                                                                       {"endY", double(card.endY)},
                                                                       {"sizeX", 180.0},
                                                                       {"sizeY", double(sizeY)},
                                                                       {"reverse", false},
                                                                       {"easing", ""},
                                                                       {"spriteFrames", 0.0},
                                                                       {"spriteStartFrame", 0.0},
                                                                       {"startView", Rectangle{}}}) {
    if (!stage->has(key)) stage->set(key, value);
  }
  if (!stage->has("during")) stage->set("during", "");
  if (!stage->has("after")) stage->set("after", "");
  return stage;
}

// A captioned layer row without an effect: its place, its caption, the caption's size, centring and
// vertical offset, its carried scale limits and its font.
PickLayer labelRow(int x, int y, const char* label, int size, bool center, int offsetY, Point maxScale,
                   const FontFxSettings& font) {
  return {PickLayerPosition{.xPos = x,
                            .yPos = y,
                            .labelText = TString(label),
                            .labelFontSize = size,
                            .labelCenter = center,
                            .labelTextOffsetY = offsetY,
                            .labelMaxTextScaleX = static_cast<int>(maxScale.x),
                            .labelMaxTextScaleY = static_cast<int>(maxScale.y),
                            .labelFont = &font}};
}

}  // namespace

const FontFxSettings& SubAdvancedPick3Tables::gameFontFX0() {
  static const FontFxSettings font = layerFont(28, 0xCA0000, 0xFFA4A4, 0x930000, 1, 0, 0x820000);
  return font;
}

const FontFxSettings& SubAdvancedPick3Tables::gameFontFX1() {
  static const FontFxSettings font = layerFont(24, 0xDFDFDF, 0xFFFFFF, 0x6F6F6F, 1, 0, 0x000000);
  return font;
}

const FontFxSettings& SubAdvancedPick3Tables::gameFontFX2() {
  static const FontFxSettings font = layerFont(28, 0xCA0000, 0xFFA4A4, 0x930000, 3, 2, 0x000000);
  return font;
}

const FontFxSettings& SubAdvancedPick3Tables::fs1FxSettings() {
  static const FontFxSettings fx{{"Spacing", 0},
                                 {"Thickness", 0},
                                 {"DropShadowDepth", 0},
                                 {"DropShadowBlur", 0},
                                 {"DropShadowColor", 0xE60000},
                                 {"DropShadowTransparency", 1},
                                 {"OutLineSize", 0},
                                 {"OutLineColor", 0xE60000},
                                 {"InnerOutLineSize", 0},
                                 {"InnerOutLineColor", 0xE60000}};
  return fx;
}

const FontFxSettings& SubAdvancedPick3Tables::fs2FxSettings() {
  static const FontFxSettings fx{{"Spacing", -2},
                                 {"Thickness", 0},
                                 {"DropShadowDepth", 0},
                                 {"DropShadowBlur", 1},
                                 {"DropShadowColor", 0xFFB000},
                                 {"DropShadowTransparency", 1},
                                 {"OutLineSize", 1},
                                 {"OutLineColor", 0xFFD000},
                                 {"InnerOutLineSize", 0},
                                 {"InnerOutLineColor", 0xFFB000}};
  return fx;
}

PickLayerRules SubAdvancedPick3Tables::layerRules(PickLayerRules::Kind kind) {
  return {.kind = kind, .hideAnimated = false, .smoothOverlays = true};
}

std::vector<PickLayer> SubAdvancedPick3Tables::backDropRows() {
  std::vector<PickLayer> rows(PickLayerRules::NUM_LAYERS);
  rows[0] =
      labelRow(211, 346,
               "If you get a face card in the same\ncolour as the back of the card\nyour WIN will be doubled each "
               "time.",
               33, true, 72, {100, 100}, gameFontFX0());
  rows[1] = labelRow(148, -120, "TO GAMBLE PICK A CARD", 31, true, 60, {0, 100}, gameFontFX2());
  rows[2] = labelRow(2, 442, "Press At Any Time", 24, true, -17, {100, 0}, gameFontFX1());
  rows[3] = labelRow(-1, 408, "OR PRESS COLLECT TO RETURN WITHOUT GAMBLING\n\n", 24, true, 2, {0, 0}, gameFontFX2());
  // The odds of the cards as they are dealt: five doublings and five losses, four cards dealt, so
  // each further doubling is less likely than the one before. In four short lines, set in from
  // its picture's rim, the note fits the corner left of the banner, above the cards.
  rows[5] = labelRow(9, 9, "Gamble odds\nper pick:\n1/2, 4/9,\n3/8, 2/7", 18, false, 10, {0, 0}, gameFontFX1());
  rows[5].position.labelTextOffsetX = 6;
  // The banner drops from above the top edge with a bounce as soon as the screen is built.
  rows[1].trigger = T::GAMESTART;
  rows[1].chain = {PickEffectRecord{.effect = "moveBounce ",
                                    .start = {148, -120},
                                    .end = {148, 1},
                                    .size = {679, 139},
                                    .pLocation = Point{148, -120},
                                    .startView = Rectangle{}}};
  return rows;
}

std::vector<PickLayer> SubAdvancedPick3Tables::foreGroundRows() {
  return std::vector<PickLayer>(PickLayerRules::NUM_LAYERS);
}

const std::array<SubAdvancedPick3Tables::Card, 4>& SubAdvancedPick3Tables::cards() {
  // Card 2's stages carry card 0's place as their end point; no stage of the cards moves to its end
  // point, so the card stays where it is.
  static const std::array<Card, 4> table{{
      {48, 147, 3, 0xFCCA03, 250, 1000, 48, 147, 258},
      {276, 146, 3, 0xFF0000, 250, 2500, 276, 146, 258},
      {504, 145, 3, 0xFCCA03, 0, 4000, 48, 147, 257},
      {735, 142, 5, 0xFF0000, 250, 5500, 735, 142, 258},
  }};
  return table;
}

std::vector<EffectSettingsPtr> SubAdvancedPick3Tables::idleChain(const Card& card) {
  return {cardStage(card, 258,
                    {{"effect", "scaleFromCenter "},
                     {"during", "glow "},
                     {"strength", card.swellStrength},
                     {"color", card.swellColour},
                     {"duration", card.swellDuration},
                     {"pLocationX", double(card.x)},
                     {"pLocationY", double(card.y)}}),
          cardStage(card, 258,
                    {{"effect", "shakeXY "},
                     {"strength", 5.0},
                     {"after", "reset "},
                     {"color", double(0xFF00FF)},
                     {"duration", 0.0},
                     {"pLocationX", 0.0},
                     {"pLocationY", 0.0}}),
          cardStage(card, 258,
                    {{"effect", "delay_SF "},
                     {"strength", 0.0},
                     {"color", double(0xFF00FF)},
                     {"duration", 6000.0},
                     {"pLocationX", 0.0},
                     {"pLocationY", 0.0}})};
}

std::vector<EffectSettingsPtr> SubAdvancedPick3Tables::turnChain(const Card& card, int sizeY) {
  return {cardStage(card, sizeY,
                    {{"effect", "scaleXFromCenter "},
                     {"strength", -100.0},
                     {"during", "invisible "},
                     {"color", double(0xFF00FF)},
                     {"duration", 1.0},
                     {"pLocationX", double(card.x)},
                     {"pLocationY", double(card.y)}}),
          cardStage(card, sizeY,
                    {{"effect", "scaleXResetFromCenter "},
                     {"strength", 0.0},
                     {"color", double(0xFF00FF)},
                     {"duration", 250.0},
                     {"pLocationX", 0.0},
                     {"pLocationY", 0.0}})};
}

}  // namespace vt
