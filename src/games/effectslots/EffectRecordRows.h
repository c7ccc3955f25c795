#pragma once
// Short forms for writing the effect-slot tables: one call per chain record, in the columns of a
// chain table (effect, duration, strength, easing, during, after, start, end, size, colour), and
// small modifiers for the rarer fields.
#include <string>

#include "games/effectslots/EffectSlotSettings.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vt::slotrows {

inline EffectRecord rec(std::string effect, double duration, double strength, std::string easing, std::string during,
                        std::string after, Point start, Point end, Point size, double color) {
  return {.effect = std::move(effect),
          .duration = duration,
          .strength = strength,
          .easing = std::move(easing),
          .during = std::move(during),
          .after = std::move(after),
          .startX = start.x,
          .startY = start.y,
          .endX = end.x,
          .endY = end.y,
          .sizeX = size.x,
          .sizeY = size.y,
          .color = color};
}

// A record that calls a named function and holds for its duration.
inline EffectRecord callback(double duration, std::string function) {
  return {.effect = "specialFunctionEffect ", .duration = duration, .effectFunction = std::move(function)};
}

// The pan location; the first record of a chain carries its start point here.
inline EffectRecord pan(EffectRecord r, double x, double y) {
  r.pLocationX = x;
  r.pLocationY = y;
  return r;
}
// The same, from the record's own start point.
inline EffectRecord panAtStart(EffectRecord r) {
  r.pLocationX = r.startX;
  r.pLocationY = r.startY;
  return r;
}

inline EffectRecord reversed(EffectRecord r) {
  r.reverse = true;
  return r;
}

inline EffectRecord view(EffectRecord r, Rectangle startView) {
  r.startView = startView;
  return r;
}

}  // namespace vt::slotrows

#pragma GCC diagnostic pop
