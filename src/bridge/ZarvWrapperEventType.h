/*
 * Names the notice types that tie the wrapper's events to the bridge, as constants and as a list.
 * ZarvBrane routes by the constants when it binds a wrapper and walks the list when it unbinds.
 */
#pragma once
#include <array>
#include <string_view>

namespace vt {

struct WrapperNotice {
  std::string_view type;
};

// The sixteen notices the bridge takes from the wrapper.
class ZarvWrapperEventType {
 public:
  // These texts are the event types subscribed to on the wrapper, so a changed letter means the
  // notice is no longer received. The views point at literals, which last as long as the process.
  static constexpr std::string_view ADVERT_UPDATE = "advertUpdate";
  static constexpr std::string_view BALANCE_UPDATE = "balanceUpdate";
  static constexpr std::string_view BET_SELECTION_CONFIRMED = "betSelectionConfirmed";
  static constexpr std::string_view CONFIRMATION_WINDOW_CLOSED = "confirmationWindowClosed";
  // Unlike the notices that are raised again, this one makes the bridge's default handler end the
  // game.
  static constexpr std::string_view DESTROY = "destroy";
  static constexpr std::string_view ERROR_CONFIRMED = "errorConfirmed";
  static constexpr std::string_view GAME_END_CONFIRMED = "gameEndConfirmed";
  static constexpr std::string_view GAME_START_CONFIRMED = "gameStartConfirmed";
  static constexpr std::string_view JACKPOTS_UPDATE = "jackpotsUpdate";
  static constexpr std::string_view MESSAGE_WINDOW_CLOSED = "messageWindowClosed";
  static constexpr std::string_view REQUEST_FAILED = "requestFailed";
  static constexpr std::string_view RESPONSE_RECEIVED = "responseReceived";
  static constexpr std::string_view ROUND_END_CONFIRMED = "roundEndConfirmed";
  static constexpr std::string_view ROUND_START_CONFIRMED = "roundStartConfirmed";
  static constexpr std::string_view SESSION_UPDATE = "sessionUpdate";
  static constexpr std::string_view SOUND_UPDATE = "soundUpdate";

  // All of them, in the order the bridge subscribes to them.
  static const std::array<WrapperNotice, 16>& notices();
};

}  // namespace vt
