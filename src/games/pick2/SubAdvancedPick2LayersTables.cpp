#include "games/pick2/SubAdvancedPick2Layers.h"

namespace vt {

namespace {
using T = PickFxTrigger;
using R = PickEffectRecord;
constexpr double MAGENTA = 0xFF00FF, GREY = 0x7F7F7F, WHITE = 0xFFFFFF;

PickLayerPosition at(int x, int y) { return PickLayerPosition{.xPos = x, .yPos = y}; }

PickLayerPosition captioned(int x, int y, const char* text, int size) {
  return PickLayerPosition{.xPos = x, .yPos = y, .labelText = TString(text), .labelFontSize = size,
                           .labelCenter = true};
}

// A piece that scales and moves from its place to a nearby point as a winning result begins.
PickLayer scalingPiece(int x, int y, Point end, Point size, double colour) {
  return {at(x, y), T::PICK_WIN_START,
          {R{.effect = "scale ", .duration = 300, .strength = 10, .easing = "easeOutBack", .during = "moveFastStart ",
             .after = "reset ", .start = {double(x), double(y)}, .end = end, .size = size, .color = colour,
             .pLocation = Point{double(x), double(y)}}}};
}

// A piece placed where its partner's move ends, spinning off along a random path while it fades.
PickLayer spinningPiece(int x, int y, double strength, Point end, Point size) {
  return {at(x, y), T::PICK_WIN_START,
          {R{.effect = "spinMoveRandom_SF ", .duration = 500, .strength = strength, .during = "fadeDown ",
             .after = "reset ", .start = {double(x), double(y)}, .end = end, .size = size,
             .pLocation = Point{double(x), double(y)}}},
          0, 250};
}

// Three swells about the centre with a white glow, 500, 500 and 100 ms.
std::vector<R> swells() {
  std::vector<R> records;
  for (double duration : {500.0, 500.0, 100.0})
    records.push_back(R{.effect = "zoomUpShrinkDown ", .duration = duration, .strength = 5, .easing = "easeOutBack",
                        .during = "glow ", .start = {368, 66}, .end = {366, 129}, .size = {197, 442},
                        .color = WHITE});
  records.front().pLocation = Point{368, 66};
  records.back().after = "reset ";
  return records;
}
}  // namespace

PickLayerRules SubAdvancedPick2Layers::backdropRules() {
  return {.kind = PickLayerRules::Kind::Backdrop, .firstInPlay = 4, .endInPlay = 7};
}

PickLayerRules SubAdvancedPick2Layers::foregroundRules() {
  return {.kind = PickLayerRules::Kind::Foreground,
          .firstInPlay = 0,
          .endInPlay = 10,
          .onMoment = PickLayerRules::OnMoment::StopThenStart};
}

std::vector<PickLayer> SubAdvancedPick2Layers::backdrops() {
  std::vector<PickLayer> rows(PickLayerRules::NUM_LAYERS);
  rows[0].position = PickLayerPosition{.width = 960, .height = 270};
  rows[4] = {at(-1, 0), T::PICK_SELECTED,
             {R{.effect = "scaleResetFromCenter ", .duration = 500, .start = {-1, 0}, .size = {960, 576},
                .pLocation = Point{-1, 0}},
              R{.effect = "delay_SF ", .duration = 100, .after = "reset ", .start = {-1, 0}, .size = {960, 576}}}};
  rows[5] = {at(0, 0), T::PICK_SELECTED,
             {R{.effect = "delay_SF ", .duration = 550, .during = "invisible ", .size = {960, 576}},
              R{.effect = "delay_SF ", .duration = 4000, .size = {960, 576}, .color = GREY},
              R{.effect = "scaleFromCenter ", .duration = 1000, .strength = -100, .after = "reset ",
                .size = {960, 576}, .color = GREY}}};
  rows[6] = {at(368, 66), T::PICK_SELECTED, swells(), 0, 500};
  return rows;
}

std::vector<PickLayer> SubAdvancedPick2Layers::foregrounds() {
  std::vector<PickLayer> rows(PickLayerRules::NUM_LAYERS);
  rows[0] = spinningPiece(504, 102, 450, {669, 32}, {148, 282});
  rows[1] = {at(332, 182), T::PICK_LOSE_START,
             {R{.effect = "scaleResetFromCenter ", .duration = 1000, .strength = 100, .easing = "easeOutBack",
                .during = "fadeUp ", .start = {332, 182}, .size = {268, 209}, .color = GREY,
                .pLocation = Point{332, 182}},
              R{.effect = "delay_SF ", .duration = 1000, .start = {332, 182}, .size = {268, 209}, .color = GREY},
              R{.effect = "scaleFromCenter ,rotate ", .duration = 750, .strength = -100, .after = "reset ",
                .start = {332, 182}, .size = {268, 209}, .color = GREY}}};
  rows[2] = scalingPiece(366, 62, {284, 138}, {73, 259}, MAGENTA);
  rows[3] = scalingPiece(415, 63, {507, 100}, {148, 282}, GREY);
  rows[4] = spinningPiece(282, 136, -500, {84, 302}, {73, 259});
  rows[5] = scalingPiece(367, 219, {228, 190}, {134, 283}, MAGENTA);
  rows[6] = spinningPiece(226, 193, -500, {126, 78}, {134, 283});
  rows[7] = scalingPiece(442, 313, {501, 345}, {120, 188}, MAGENTA);
  rows[8] = spinningPiece(501, 346, 500, {751, 382}, {120, 188});
  rows[9] = {at(238, 243), T::PICK_WIN_START,
             {R{.effect = "fadeUp ", .duration = 1000, .strength = 100, .start = {238, 243}, .size = {456, 151},
                .pLocation = Point{238, 243}},
              R{.effect = "delay_SF ", .duration = 1000, .start = {238, 243}, .size = {456, 151}},
              R{.effect = "burstX ", .duration = 1000, .strength = 25, .after = "reset ", .start = {238, 243},
                .size = {456, 151}}}};
  rows[10].position = captioned(813, 1, "BONUS WIN", 32);
  rows[11].position = captioned(15, 0, "PICKS LEFT", 32);
  rows[12].position = captioned(883, 544, "Turbo", 0);
  return rows;
}

}  // namespace vt
