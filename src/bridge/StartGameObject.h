#pragma once
#include <optional>
#include <string>

#include "platform/system/PlainData.h"

namespace vt {

// The record the wrapper's gameStarted receives. Amounts are plain numbers of cents; the eight
// optional fields are absent unless the game's start event carried them.
struct StartGameObject {
  double balance = 0;
  double totalStake = 0;
  std::optional<std::string> currencyCode;
  std::optional<std::string> gameId;
  std::optional<bool> gameInProgress;
  std::optional<double> maxStake;
  std::optional<double> minStake;
  std::optional<double> maxWin;
  std::optional<double> roundLimit;
  std::optional<bool> jackpot;
  std::optional<bool> autoplay;

  // The record as the wrapper sees it: only the fields that are present.
  PlainData toRecord() const;
};

}  // namespace vt
