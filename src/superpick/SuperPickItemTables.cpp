#include "superpick/SuperPickItemTables.h"

#include <array>

namespace vt {

namespace {

using Top = PickCaptionLook::Top;

// By caption mode 0 to 6: none, burst, static, burst and static, the screen's own, static on top,
// static below.
constexpr std::array<PickCaptionLook, 7> CAPTION_LOOKS{{
    {false, Top::None},
    {true, Top::None},
    {false, Top::AboveMiddle},
    {true, Top::AtTop},
    {false, Top::None},
    {false, Top::AtTop},
    {false, Top::BelowBottom},
}};

}  // namespace

PickCaptionLook pickCaptionLook(int captionMode) {
  if (captionMode < 0 || captionMode >= static_cast<int>(CAPTION_LOOKS.size())) return {};
  return CAPTION_LOOKS[static_cast<std::size_t>(captionMode)];
}

}  // namespace vt
