// Game switching: what the main object does once the application maths has routed a finished game.
#include "shell/VantrelloMain.h"

#include "app/events/GameFinishedEvent.h"
#include "app/flow/LiveAppMaths.h"
#include "app/game/GameBase.h"
#include "app/events/FatalErrorEvent.h"
#include "app/log/Loging.h"
#include "shell/ShellNotices.h"
#include "shell/StoreKeys.h"
#include "app/store/DataStore.h"
#include "app/store/FreeBonus.h"
#include "app/util/Utility.h"
#include "assets/AssetEmbbeded.h"
#include "platform/analytics/Analytics.h"

namespace vt {

void VantrelloMain::gameFinished(const GameFinishedEvent& event) {
  if (_fatalError) return;
  // The finished game reported from inside its own call: keep it alive until that call returns.
  auto finished = _currentGame;
  Scheduler::current().keepAlive(finished);
  if (finished && gamesLayer().contains(finished.get())) finished->parent()->removeChild(finished);
  removeStageBackground();

  if (_appMaths->isDefaultGame() && !_appMaths->isNewDefaultGame())
    returnToDefaultGame(event, finished);
  else
    showOtherGame(event, finished);
  if (_fatalError) return;
  trySetStageBackground();
  saveAfterSwitch();
}

void VantrelloMain::returnToDefaultGame(const GameFinishedEvent& event, const std::shared_ptr<GameBase>& finished) {
  if (finished != _game) {
    _game->bonusPlayed(true);
    disposeGame(finished);
    Loging::log(" Disposing of : " + finished->name());
  }
  if (_alwaysRestart) {
    disposeGame(_game);
    Loging::log(" Disposing of : " + _game->name());
    auto maths = _appMaths->maths();
    maths->setGameName(_appMaths->gameName());
    _game = buildGame(_appMaths->gameName(), event.bonusWin(), maths);
    if (_fatalError) return;
  }
  _currentGame = _game;
  gamesLayer().addChild(_currentGame);
  _data->saveValue_If_Greater(StoreKeys::MAX_WIN, _appMaths->totalWin().value());

  const Money finalWin = _appMaths->totalWin();
  if (_appMaths->isInBet() || _appMaths->lastResultWasBigWin()) {
    Loging::log(" ROUND OVER and totalWin = " + numberText(finalWin.value()) + " and lastResultWasBigWin = " +
        (_appMaths->lastResultWasBigWin() ? "true" : "false"));
    _appMaths->roundOver();
  }
  const bool counts = !_currentGame->inFreeGame();
  if (counts) {
    _freeBonus->incrementGamesPlayed();
    Loging::log(" Number of games played = " + std::to_string(_freeBonus->sessionGamesPlayed()));
  }
  _currentGame->returnToGame(finalWin, event.resultsTable(), _appMaths->maths());
  // The offer waits until the game is between rounds: returnToGame may have resumed a win
  // presentation, and the control must not appear in the middle of it.
  if (counts && !_fatalError && _currentGame && _currentGame->isIdle()) tryEnableFreeBonus();
}

void VantrelloMain::showOtherGame(const GameFinishedEvent& event, const std::shared_ptr<GameBase>& finished) {
  const std::string name = _appMaths->gameName();
  if (!_appMaths->lastWasDefaultGame() && !_appMaths->isNewBonusGame()) {
    // The same game carries on.
    finished->returnToGame(_appMaths->totalWin(), event.resultsTable(), _appMaths->maths());
    if (_fatalError) return;
  } else {
    if (finished != _game) {
      Loging::log(" ** killing old Bonus game : " + finished->name());
      disposeGame(finished);
    } else {
      _game->stopEffects();
    }
    auto maths = _appMaths->maths();
    maths->setGameName(name);
    auto next = buildGame(name, event.bonusWin(), maths);
    if (_fatalError) return;
    _currentGame = next;
  }
  gamesLayer().addChild(_currentGame);
  _currentGame->disableMenu();
  if (_fatalError) return;
  if (name.find("SimpleScreen") == std::string::npos) {
    auto maths = _appMaths->maths();
    _services.analytics->logEvent("new Bonus Game", {{"gameName", name},
                                                     {"bonusStake", cents(event.bonusWin())},
                                                     {"balance", cents(maths->balance())},
                                                     {"gameLevel", level(maths->gameLevel())}});
  }
}

std::shared_ptr<GameBase> VantrelloMain::buildGame(const std::string& name, Money bonus,
                                                   std::shared_ptr<GameMaths> maths) {
  auto factory = _gameCreation.find(name);
  // A flow table that names a game the program cannot build is a fault of the tables: say which.
  if (factory == _gameCreation.end()) Loging::fail("No game can be built for \"" + name + "\"");
  auto game = factory->second(_loader, std::move(maths), bonus);
  if (!game) Loging::fail("The game \"" + name + "\" could not be built");
  game->setName(name);
  return game;
}

void VantrelloMain::disposeGame(const std::shared_ptr<GameBase>& game) {
  if (!game) return;
  Scheduler::current().keepAlive(game);
  Utility::fullRemoveChildDisObjects(game.get());
  game->dispose();
}

void VantrelloMain::saveAfterSwitch() {
  auto maths = _appMaths->maths();
  _data->saveValue(StoreKeys::BALANCE, maths->balance().value());
  _data->saveValue(StoreKeys::PROGRESSIVE, maths->progressiveJackpots().at(0).value());
  _data->saveValue_If_Greater(StoreKeys::GAME_LEVEL, _appMaths->gameLevel());
}

}  // namespace vt
