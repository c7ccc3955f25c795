#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vt {

class Analytics;
class GameBase;
class GameMaths;
class IAssetAccess;
class Money;

// Builds one game or screen from the asset catalogue, its maths and a bonus amount.
using GameFactory =
    std::function<std::shared_ptr<GameBase>(std::shared_ptr<IAssetAccess>, std::shared_ptr<GameMaths>, const Money&)>;
// The game factories by game name.
using GameFactoryTable = std::map<std::string, GameFactory>;

// This application's games: one factory for every game class that the program holds.
GameFactoryTable vantrelloGameFactories(std::shared_ptr<Analytics> analytics);

}  // namespace vt
