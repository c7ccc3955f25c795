#include "shell/Vantrello.h"

#include "shell/FatalErrorPanel.h"
#include "shell/ModuleLoader.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace vt {

Vantrello::Vantrello(SplashMedia media, std::shared_ptr<ModuleLoader> loader)
    : _media(std::move(media)), _gameLoader(std::move(loader)) {
  log("Vantrello Splash");
  addEventListener(DisplayObject::ADDED_TO_STAGE, [this](Event&) { init(); }, ListenerKey{this, "added"});
}

Vantrello::~Vantrello() {
  stopTune();
  if (_gameLoader) _gameLoader->removeListenersOf(this);
}

void Vantrello::init() {
  removeEventListener(DisplayObject::ADDED_TO_STAGE, ListenerKey{this, "added"});
  log("Vantrello Splash Init");
  if (Stage* s = stage()) {
    // The hosts scale the design area to fit, letterboxed and aligned to the top.
    s->setColor(0x000000);
    s->setFrameRate(30);
    Scheduler::current().setFrameRate(30);
  }
  for (auto* picture : {&_media.background, &_media.title, &_media.notice})
    if (*picture) addChild(*picture);
  if (_media.notice) {
    _media.notice->setX(NOTICE_X);
    _media.notice->setY(NOTICE_Y);
  }
  _splashShown = true;
  if (_media.tune) _splashSound = _media.tune->play(0, Sound::LOOP_FOREVER, TUNE_VOLUME);

  _splashTimer = std::make_unique<Timer>(SPLASH_MS);
  _splashTimer->addEventListener(Timer::TIMER, [this](Event&) {
    if (_removing) removeSplash(); else checkRemoveSplash();
  }, ListenerKey{this, "splash"});
  _splashTimer->start();

  _gameLoader->addEventListener(ModuleLoader::COMPLETE, [this](Event&) { canShowGame(); }, ListenerKey{this, "loaded"});
  _gameLoader->addEventListener(ModuleLoadError::IO_ERROR, [this](Event& e) { loadError(e.as<ModuleLoadError>()); },
                                ListenerKey{this, "error"});
  _gameLoader->load();
}

void Vantrello::canShowGame() {
  log("canShowGame - Game Loaded");
  _gameLoader->removeEventListener(ModuleLoader::COMPLETE, ListenerKey{this, "loaded"});
  _loaded = true;
  addChild(_gameLoader);
}

void Vantrello::checkRemoveSplash() {
  _splashTimer->stop();
  if (_loaded) {
    _removing = true;
    _splashTimer->setDelay(REMOVE_DELAY_MS);
  } else {
    _splashTimer->setDelay(RECHECK_MS);
  }
  _splashTimer->start();
}

void Vantrello::removeSplash() {
  log("removeSplash");
  if (_splashTimer) {
    _splashTimer->stop();
    _splashTimer->removeListenersOf(this);
    Scheduler::current().keepAlive(std::shared_ptr<Timer>(std::move(_splashTimer)));
  }
  for (auto* picture : {&_media.background, &_media.title, &_media.notice})
    if (*picture && contains(picture->get())) removeChild(*picture);
  _splashShown = false;
  stopTune();
  // The loader may be the one raising the event that brought us here.
  if (_gameLoader) Scheduler::current().keepAlive(std::move(_gameLoader));
}

// A module that cannot be loaded leaves nothing to wait for: the splash and its tune end and the
// reason is shown, instead of a splash that plays on for ever.
void Vantrello::loadError(const ModuleLoadError& error) {
  log("Error " + std::to_string(error.errorId()) + " Problem loading " + _gameLoader->url() + "\n" + error.text());
  removeSplash();
  _errorPanel = std::make_shared<FatalErrorPanel>("The game could not be started.\n" + error.text(), 960, 576);
  addChild(_errorPanel);
}

void Vantrello::stopTune() {
  if (_splashSound) _splashSound->stop();
  _splashSound.reset();
}

}  // namespace vt
