// The fatal-error screen, teardown and the operations kept for an embedding host.
#include "shell/VantrelloMain.h"

#include "app/events/FatalErrorEvent.h"
#include "app/flow/LiveAppMaths.h"
#include "app/game/GameBase.h"
#include "app/log/Loging.h"
#include "shell/AboutBox.h"
#include "shell/DebugModeIndicator.h"
#include "shell/FatalErrorPanel.h"
#include "app/store/DataStore.h"
#include "app/util/Utility.h"
#include "assets/AssetEmbbeded.h"
#include "platform/display/Stage.h"
#include "platform/host/AppLifecycle.h"
#include "platform/store/KeyValueStore.h"
#include "widgets/MSoundControl.h"

namespace vt {

void VantrelloMain::fatalError(const std::string& message) {
  if (_fatalError) return;
  // Set first: a failure while everything is torn down must not come back here.
  _fatalError = true;
  dispose();
  _errorPanel = std::make_shared<FatalErrorPanel>(message, GameBase::GameSize.x, GameBase::GameSize.y);
  addChild(_errorPanel);
}

void VantrelloMain::dispose() {
  auto& scheduler = Scheduler::current();
  if (_appMaths) {
    _appMaths->dispose();
    _appMaths->removeListenersOf(this);
    // Teardown may run inside a call of the maths itself; it is freed at the end of the tick.
    scheduler.keepAlive(std::move(_appMaths));
  }
  if (auto stage = heldStage()) {
    stage->removeEventListener(GameBase::FREE_BONUS_EVENT, key("bonus"));
    stage->removeEventListener(Stage::RESIZE, key("resize"));
  }
  if (_errorToken) Loging::errorReporter().removeListener(_errorToken);
  _errorToken = 0;
  for (auto* game : {&_currentGame, &_game})
    if (*game) scheduler.keepAlive(*game);
  // The kept default game may be out of sight behind a bonus game; it holds listeners too.
  auto offScreen = _game && !contains(_game.get()) ? _game : nullptr;
  if (_splash) {
    _splash->removeListenersOf(this);
    _splash->dispose();
    scheduler.keepAlive(std::move(_splash));
  }
  if (_debugIndicator) _debugIndicator->dispose();
  setMask(nullptr);
  Utility::fullRemoveChildDisObjects(this, true);
  if (offScreen) offScreen->dispose();
  dropTimer(_splashTime);
  dropTimer(_progressTimer);
  dropTimer(_extCreditTimer);
  MSoundControl::dispose();
  if (_loader) {
    _loader->removeListenersOf(this);
    _loader->dispose();
    scheduler.keepAlive(std::move(_loader));
  }
  _currentGame.reset();
  _game.reset();
  _progressBar.reset();
  _aboutBox.reset();
  _debugIndicator.reset();
  _stageBackground.reset();
  _defaultStageBackground.reset();
  _gamesContainer.reset();
  _gameCreation.clear();
  _launchSettingsHeld = false;
}

void VantrelloMain::catchFatalError(std::function<void(const std::string&)> handler) {
  _handlerInstalled = true;
  _errorHandler = std::move(handler);
  Loging::errorReporter().addEventListener(
      FatalErrorEvent::FATAL_ERROR, [this](Event& e) { if (_errorHandler) _errorHandler(e.as<FatalErrorEvent>().message()); },
      key("handler"));
}

void VantrelloMain::clearDataStore() {
  _data->localData().clear();
  try {
    _data->localData().flush();
  } catch (const std::exception& error) {
    Loging::log(std::string("Error trying to clear the store: ") + error.what());
  }
  destroyApp();
}

void VantrelloMain::showAbout(bool show) {
  if (show && !_aboutBox && _loader) {
    if (!_loader->containsBitmap("", AboutBox::PICTURE)) {
      Loging::log("No about picture in the catalogue; the about panel is not shown");
      return;
    }
    _aboutBox = std::make_shared<AboutBox>(_loader, "");
    _aboutBox->setX(SCREEN_WIDTH / 2.0 - _aboutBox->width() / 2);
    _aboutBox->setY(SCREEN_HEIGHT / 2.0 - _aboutBox->height() / 2);
    gamesLayer().addChild(_aboutBox);
  } else if (!show && _aboutBox) {
    if (contains(_aboutBox.get())) _aboutBox->parent()->removeChild(_aboutBox);
    _aboutBox.reset();
  }
}

void VantrelloMain::abortBet() {
  if (_appMaths) _appMaths->abortBet();
}
void VantrelloMain::continueBet() {
  if (_appMaths) _appMaths->continueBet();
}
void VantrelloMain::forceUpdate() {
  if (_appMaths) _appMaths->forcePoll();
}
void VantrelloMain::bettingHistoryRequest() {
  if (_appMaths) _appMaths->bettingHistoryRequest();
}

}  // namespace vt
