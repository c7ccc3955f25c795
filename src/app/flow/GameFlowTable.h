#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/money/Money.h"

namespace vt {

class GameMaths;

// For one game: the next game's name for each result name the game reports.
using GameFlowRow = std::map<std::string, std::string>;
// For each game name, its row.
using GameFlowTable = std::map<std::string, GameFlowRow>;

// Builds the maths of one game from the balance and the bonus stake it starts with. A factory may
// answer none (a game that has no maths of its own).
using MathsFactory = std::function<std::shared_ptr<GameMaths>(Money balance, Money bonus)>;
using MathsFactoryTable = std::map<std::string, MathsFactory>;

}  // namespace vt
