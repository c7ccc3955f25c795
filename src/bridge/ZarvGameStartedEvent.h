/*
 * Carries a hosted game's opening state to the bridge, fixed at construction.
 * ZarvBrane::onGameStart() recognises the class with a dynamic_cast and copies the fields into a
 * StartGameObject for the wrapper.
 */
#pragma once
#include <string>

#include "app/events/ClonableEvent.h"
#include "app/money/Money.h"

namespace vt {

// "complete" raised by a hosted game when it is ready, with what the host needs to know.
class ZarvGameStartedEvent : public ClonableEvent<ZarvGameStartedEvent> {
 public:
  // The type is a plain word that other events may share, so a listener must check the class
  // before reading fields.
  static inline const std::string ZARV_GAME_STARTED = "complete";

  // The four limits are all doubles, so swapped arguments compile unnoticed; the order is
  // maxStake, minStake, maxWin, roundLimit.
  ZarvGameStartedEvent(Money balance, Money totalStake, std::string gameId, bool gameInProgress, double maxStake,
                       double minStake, double maxWin, double roundLimit, std::string currencyCode, bool jackpot,
                       bool autoplay)
      : ClonableEvent(ZARV_GAME_STARTED),
        _balance(balance),
        _totalStake(totalStake),
        _gameId(std::move(gameId)),
        _gameInProgress(gameInProgress),
        _maxStake(maxStake),
        _minStake(minStake),
        _maxWin(maxWin),
        _roundLimit(roundLimit),
        _currencyCode(std::move(currencyCode)),
        _jackpot(jackpot),
        _autoplay(autoplay) {}

  Money balance() const { return _balance; }
  Money totalStake() const { return _totalStake; }
  const std::string& gameId() const { return _gameId; }
  bool gameInProgress() const { return _gameInProgress; }
  double maxStake() const { return _maxStake; }
  double minStake() const { return _minStake; }
  double maxWin() const { return _maxWin; }
  double roundLimit() const { return _roundLimit; }
  const std::string& currencyCode() const { return _currencyCode; }
  bool jackpot() const { return _jackpot; }
  bool autoplay() const { return _autoplay; }

 private:
  Money _balance;
  Money _totalStake;
  std::string _gameId;
  bool _gameInProgress;
  // Plain values, not optionals: a limit of 0 still reaches the wrapper's record as a present
  // field.
  double _maxStake;
  double _minStake;
  double _maxWin;
  double _roundLimit;
  std::string _currencyCode;
  bool _jackpot;
  bool _autoplay;
};

}  // namespace vt
