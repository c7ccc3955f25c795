#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/flow/AppMaths.h"

namespace vt {

// This application's flow engine: the default game "MainSlots", the flow table that routes every
// game's results, one maths factory per game, the 21 game levels, the two progressive jackpots
// and their drift on a 10000 ms poll.
//
// The maths of the slot game and of the two pick games live in the subsystems built on this one;
// whoever assembles the application registers them with setMathsFactory before `load`. The help
// and story screens run on a plain GameMaths.
class LiveAppMaths : public AppMaths {
 public:
  static constexpr std::int32_t POLL_INTERVAL = 10000;
  static constexpr std::int32_t NUM_GAME_LEVELS = 21;

  explicit LiveAppMaths(double initialBalance = 10000, std::shared_ptr<DataStore> data = nullptr);

  void setMathsFactory(const std::string& game, MathsFactory factory);
  bool hasMathsFactory(const std::string& game) const { return _gameToMaths.contains(game); }

  // The whole flow table and the level thresholds, as this application defines them.
  static const GameFlowTable& flowTable();
  static const std::map<std::int32_t, double>& gameLevelThresholds();

  std::int32_t pollInterval() const override { return POLL_INTERVAL; }
  std::int32_t maxNumOfGameLevels() const override { return NUM_GAME_LEVELS; }
  const std::vector<TString>& gameLevelDescriptions() const override;
  bool isMenuGame(const std::string&) const override { return false; }
  std::vector<Money> startingJackpots() const override { return {Money(100000), Money(3000)}; }
  Money largestDrift(Money totalBet) const override { return Money(500 + 0.05 * totalBet.value()); }
  const GameFlowRow* resultsForGame(const std::string& game) const override;
  std::shared_ptr<GameMaths> createMaths(const std::string& game, Money balance, Money bonus) override;
  void updateFakeJackpot() override;

 protected:
  const std::map<std::int32_t, double>& levelTable() const override { return gameLevelThresholds(); }

 private:
  // The factories this subsystem can fill itself: the screens' plain maths.
  static MathsFactoryTable screenFactories();

  MathsFactoryTable _gameToMaths;
};

}  // namespace vt
