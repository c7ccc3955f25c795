#pragma once
#include <cstdint>

#include "platform/display/Filters.h"

namespace vt {

// The glyph effects of a styled text: an ordered queue of filters that becomes the text's filter
// list each time its text is set (so effects queued after a text change show with the next one).
// The first queued effect works on the glyphs alone, each later one on the result before it.
class TextEffects {
 public:
  // Each queues nothing when its size or depth is 0 or not a number.
  void setOutLine(double size, std::uint32_t outLineColor = 0x7F7F7F);
  void setDropShadow(double depth, std::uint32_t shadowColor = 0x000000, double blur = 4, double transparency = 1);
  void setBevel(double size, std::uint32_t highLightColor = 0xFFFFFF, std::uint32_t shadowColor = 0x000000);
  void clear() { _queue.clear(); }

  const FilterList& queue() const { return _queue; }

  static GlowFilter outline(double size, std::uint32_t color);
  static DropShadowFilter dropShadow(double depth, std::uint32_t color, double blur, double alpha);
  static BevelFilter bevel(double size, std::uint32_t highlight, std::uint32_t shadow);

 private:
  FilterList _queue;
};

}  // namespace vt
