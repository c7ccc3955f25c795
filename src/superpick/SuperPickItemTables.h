#pragma once

namespace vt {

// How a pick item shows its caption in one caption mode: a text burst, a boxed text, or both, and
// where the boxed text's top lies relative to the item's position rectangle.
struct PickCaptionLook {
  enum class Top { None, AboveMiddle, AtTop, BelowBottom };
  bool burst = false;
  Top boxed = Top::None;
};

// The look of a caption mode; an unknown mode shows nothing.
PickCaptionLook pickCaptionLook(int captionMode);

}  // namespace vt
