#pragma once
#include <any>
#include <string>

#include "app/events/ClonableEvent.h"
#include "app/money/Money.h"

namespace vt {

// A game or screen has ended with a result name. The bonus is the stake the next game starts with;
// the results table is the record a pick game hands back (empty when there is none).
class GameFinishedEvent : public ClonableEvent<GameFinishedEvent> {
 public:
  static inline const std::string GAME_FINISHED = "GAME_FINISHED";

  GameFinishedEvent(Money bonusWin, std::string results, std::any resultsTable, Money totalWin)
      : ClonableEvent(GAME_FINISHED),
        _bonusWin(bonusWin),
        _results(std::move(results)),
        _resultsTable(std::move(resultsTable)),
        _totalWin(totalWin) {}

  Money bonusWin() const { return _bonusWin; }
  const std::string& results() const { return _results; }
  const std::any& resultsTable() const { return _resultsTable; }
  Money totalWin() const { return _totalWin; }

 private:
  Money _bonusWin;
  std::string _results;
  std::any _resultsTable;
  Money _totalWin;
};

}  // namespace vt
