/*
 * Lists the notice types once more as an array, so that unbinding can loop over them.
 */
#include "bridge/ZarvWrapperEventType.h"

namespace vt {

const std::array<WrapperNotice, 16>& ZarvWrapperEventType::notices() {
  using T = ZarvWrapperEventType;
  // A function-local static: built on the first call, so the returned reference stays valid for
  // later callers. A new constant needs its own entry here.
  static const std::array<WrapperNotice, 16> table = {{
      {T::ADVERT_UPDATE},        {T::BALANCE_UPDATE},        {T::BET_SELECTION_CONFIRMED}, {T::CONFIRMATION_WINDOW_CLOSED},
      {T::DESTROY},              {T::ERROR_CONFIRMED},       {T::GAME_END_CONFIRMED},      {T::GAME_START_CONFIRMED},
      {T::JACKPOTS_UPDATE},      {T::MESSAGE_WINDOW_CLOSED}, {T::REQUEST_FAILED},          {T::RESPONSE_RECEIVED},
      {T::ROUND_END_CONFIRMED},  {T::ROUND_START_CONFIRMED}, {T::SESSION_UPDATE},          {T::SOUND_UPDATE},
  }};
  return table;
}

}  // namespace vt
