// The keys, the lifecycle and the free coin bonus offer of the main object.
#include "shell/VantrelloMain.h"

#include <cmath>

#include "app/flow/LiveAppMaths.h"
#include "app/game/GameBase.h"
#include "app/log/Loging.h"
#include "shell/ShellNotices.h"
#include "shell/StoreKeys.h"
#include "app/store/DataStore.h"
#include "app/store/FreeBonus.h"
#include "platform/analytics/Analytics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/AppLifecycle.h"
#include "platform/sound/SoundMixer.h"

namespace vt {

namespace {
void setGlobalVolume(double volume) {
  if (auto* mixer = SoundMixer::installed()) mixer->setVolume(volume);
}
}  // namespace

void VantrelloMain::listenToLifecycle() {
  auto& lifecycle = AppLifecycle::current();
  lifecycle.addEventListener(AppLifecycle::ACTIVATE, [this](Event&) { enableApp(); }, key("life"));
  lifecycle.addEventListener(AppLifecycle::DEACTIVATE, [this](Event&) { disableApp(); }, key("life"));
  lifecycle.addEventListener(AppLifecycle::EXITING, [this](Event&) { destroyApp(); }, key("life"));
  // Registered before any screen exists, so the main object hears each key first and judges the
  // game that was on screen when the key was pressed.
  lifecycle.addEventListener(AppKeyEvent::KEY_DOWN, [this](Event& e) { appKeyDown(e); }, key("life"));
}

void VantrelloMain::stageKeyDown(Event& event) {
  if (event.as<KeyboardEvent>().charCode() == 'S') toggleGlobalSound(!_soundOn);
}

void VantrelloMain::appKeyDown(Event& event) {
  auto* keyEvent = dynamic_cast<AppKeyEvent*>(&event);
  if (!keyEvent) return;
  // After a fatal failure the key keeps its own action: leaving the application.
  if (_fatalError || keyEvent->keyCode() != BACK_KEY_CODE) return;
  if (_appMaths->isStartupDefaultGame())
    destroyApp();
  else
    keyEvent->preventDefault();  // the screen on show deals with the key itself
}

void VantrelloMain::toggleGlobalSound(bool sound) {
  const double volume = sound ? 1 : 0;
  setGlobalVolume(volume);
  _soundOn = sound;
  _data->saveValue(StoreKeys::VOLUME, volume);
  GameBase::setCurrentSoundLevel(volume);
  Loging::log("Current Sound level = " + numberText(volume));
}

void VantrelloMain::logLifecycleEvent(const std::string& name) {
  auto maths = _appMaths->maths();
  _services.analytics->logEvent(name, {{"gameName", _appMaths->gameName()},
                                       {"balance", cents(maths->balance())},
                                       {"gameLevel", level(maths->gameLevel())}});
}

// Sessions pair up: one opens only when none is open, and only an open one ends.
void VantrelloMain::openAnalyticsSession() {
  if (_analyticsSessionOpen) return;
  _analyticsSessionOpen = true;
  _services.analytics->startSession(_services.analyticsKey);
}

void VantrelloMain::closeAnalyticsSession() {
  if (!_analyticsSessionOpen) return;
  _analyticsSessionOpen = false;
  _services.analytics->endSession();
}

void VantrelloMain::destroyApp() {
  if (_fatalError) return;
  if (_gameStarted) {
    logLifecycleEvent("Game Exit");
    closeAnalyticsSession();
  }
  if (auto* mixer = SoundMixer::installed()) mixer->stopAll();
  AppLifecycle::current().exit();
}

// Before the first game is up, the lifecycle notices only switch the sound, the frame rate and the
// screen: the analytics session and the free-bonus poll start with the first game, and once.
void VantrelloMain::disableApp() {
  if (_fatalError) return;
  _active = false;
  if (_gameStarted) {
    logLifecycleEvent("Game Disable");
    closeAnalyticsSession();
  }
  if (_extCreditTimer) _extCreditTimer->stop();
  setGlobalVolume(0);
  _soundOn = false;
  setFrameRate(INACTIVE_FRAME_RATE);
  AppLifecycle::current().setKeepAwake(false);
}

void VantrelloMain::enableApp() {
  if (_fatalError) return;
  _active = true;
  if (_gameStarted) {
    openAnalyticsSession();
    logLifecycleEvent("Game Enabled");
  }
  const double stored = _data->readValue(StoreKeys::VOLUME);
  const bool muted = stored <= 0;  // false for NaN: no stored volume means sound on
  setGlobalVolume(muted ? stored : 1);
  _soundOn = !muted;
  AppLifecycle::current().setKeepAwake(true);
  if (_extCreditTimer) _extCreditTimer->start();
  setFrameRate(ACTIVE_FRAME_RATE);
}

void VantrelloMain::startFreeBonusPoll() {
  _extCreditTimer = std::make_unique<Timer>(FREE_BONUS_POLL_MS, 2147483647);
  _extCreditTimer->addEventListener(Timer::TIMER, [this](Event&) { idleCheckForFreeBonus(); }, key("poll"));
  if (_active) _extCreditTimer->start();
}

void VantrelloMain::idleCheckForFreeBonus() {
  if (_fatalError || !_game) return;
  if (_appMaths->isDefaultGame() && !_appMaths->isNewDefaultGame() && _game->isIdle()) tryEnableFreeBonus();
}

void VantrelloMain::tryEnableFreeBonus() {
  auto maths = _appMaths->maths();
  const double credit = _freeBonus->getCurrentCredit(maths->balance().value());
  maths->setCurrentFreeCoins(Money(credit));
  if (credit != 0 && _game && _game == _currentGame) _game->enableFreeBonusSelection(true);
}

void VantrelloMain::applyFreeBonus() {
  if (_fatalError || !_game) return;
  auto maths = _appMaths->maths();
  const Money oldBalance = maths->balance();
  const double credit = _freeBonus->getCurrentCredit(oldBalance.value());
  if (credit == 0 || _game != _currentGame) return;
  const Money newBalance = oldBalance + Money(credit);
  // The credit, its count and its time are one write: a run that ends at any moment keeps all
  // of it or none, and never the coins with the offer still standing.
  const double bonusesBefore = _freeBonus->numFreeBonuses();
  const AppMaths::LevelState levelBefore = _appMaths->levelState();
  bool applied = false;
  {
    DataStore::Batch batch(_data, DataStore::Kind::Decision);
    maths->serverSetsBalance(newBalance);
    _data->saveValue(StoreKeys::BALANCE, maths->balance().value());
    applied = maths->balance() >= newBalance && _freeBonus->creditApplied(true);
  }
  // A credit the store did not take is not credited: the coins go back, the level the coins
  // brought goes with them, and the offer stands.
  if (_data->savingFails()) {
    Loging::log("The free coins are not credited: the credit could not be saved; the offer stands");
    _appMaths->putBackLevel(levelBefore);
    maths->serverSetsBalance(oldBalance);
    if (applied) _freeBonus->creditNotKept(credit);
    return;
  }
  _services.analytics->logEvent("Free Bonus", {{"gameName", _appMaths->gameName()},
                                               {"oldBalance", cents(oldBalance)},
                                               {"gameLevel", level(maths->gameLevel())},
                                               {"freeBonus", numberText(credit)},
                                               {"numBonusesApplied", numberText(bonusesBefore)}});
  if (applied) {
    maths->setCurrentFreeCoins(Money::zero);
    _game->enableFreeBonusSelection(false);
  }
}

}  // namespace vt
