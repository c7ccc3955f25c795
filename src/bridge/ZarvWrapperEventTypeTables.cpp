#include "bridge/ZarvWrapperEventType.h"

namespace vt {

const std::array<WrapperNotice, 16>& ZarvWrapperEventType::notices() {
  using enum WrapperNoticeAction;
  static const std::array<WrapperNotice, 16> table = {{
      {"advertUpdate", Nothing},
      {"balanceUpdate", RaiseAgain},
      {"betSelectionConfirmed", RaiseAgain},
      {"confirmationWindowClosed", Nothing},
      {"destroy", Destroy},
      {"errorConfirmed", RaiseAgain},
      {"gameEndConfirmed", RaiseAgain},
      {"gameStartConfirmed", RaiseAgain},
      {"jackpotsUpdate", Nothing},
      {"messageWindowClosed", RaiseAgain},
      {"requestFailed", RaiseAgain},
      {"responseReceived", RaiseAgain},
      {"roundEndConfirmed", RaiseAgain},
      {"roundStartConfirmed", RaiseAgain},
      {"sessionUpdate", Nothing},
      {"soundUpdate", SoundUpdate},
  }};
  return table;
}

}  // namespace vt
