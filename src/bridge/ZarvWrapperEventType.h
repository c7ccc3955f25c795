#pragma once
#include <array>
#include <string_view>

namespace vt {

// What the bridge does with one wrapper notice.
enum class WrapperNoticeAction { Nothing, RaiseAgain, Destroy, SoundUpdate };

struct WrapperNotice {
  std::string_view type;
  WrapperNoticeAction action;
};

// The sixteen notices the bridge takes from the wrapper, in the order it subscribes to them.
class ZarvWrapperEventType {
 public:
  static const std::array<WrapperNotice, 16>& notices();
};

}  // namespace vt
