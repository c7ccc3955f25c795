/*
 * Pairs each wrapper notice type with the bridge method that answers it, for setZarvWrapper() to
 * walk when it subscribes.
 */
#include "bridge/ZarvBrane.h"

namespace vt {

const std::array<ZarvBrane::NoticeRoute, 16>& ZarvBrane::noticeRoutes() {
  using T = ZarvWrapperEventType;
  // The handlers are virtual, so a call through these pointers reaches a subclass's override with
  // no change here. The array size is fixed at 16: a row too many does not compile, but a row too
  // few does, and leaves a last entry with an empty type and a null handler.
  static const std::array<NoticeRoute, 16> table = {{
      {T::ADVERT_UPDATE, &ZarvBrane::onWrapperAdvertUpdate},
      {T::BALANCE_UPDATE, &ZarvBrane::onWrapperBalanceUpdate},
      {T::BET_SELECTION_CONFIRMED, &ZarvBrane::onWrapperBetSelectionConfirmed},
      {T::CONFIRMATION_WINDOW_CLOSED, &ZarvBrane::onWrapperConfirmationWindowClosed},
      {T::DESTROY, &ZarvBrane::onWrapperDestroy},
      {T::ERROR_CONFIRMED, &ZarvBrane::onWrapperErrorConfirmed},
      {T::GAME_END_CONFIRMED, &ZarvBrane::onWrapperGameEndConfirmed},
      {T::GAME_START_CONFIRMED, &ZarvBrane::onWrapperGameStartConfirmed},
      {T::JACKPOTS_UPDATE, &ZarvBrane::onWrapperJackpotsUpdate},
      {T::MESSAGE_WINDOW_CLOSED, &ZarvBrane::onWrapperMessageWindowClosed},
      {T::REQUEST_FAILED, &ZarvBrane::onWrapperRequestFailed},
      {T::RESPONSE_RECEIVED, &ZarvBrane::onWrapperResponseReceived},
      {T::ROUND_END_CONFIRMED, &ZarvBrane::onWrapperRoundEndConfirmed},
      {T::ROUND_START_CONFIRMED, &ZarvBrane::onWrapperRoundStartConfirmed},
      {T::SESSION_UPDATE, &ZarvBrane::onWrapperSessionUpdate},
      {T::SOUND_UPDATE, &ZarvBrane::onWrapperSoundUpdate},
  }};
  return table;
}

}  // namespace vt
