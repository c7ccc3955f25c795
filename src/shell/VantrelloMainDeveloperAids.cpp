// The places a build may fill with developer aids: a splash game, and the device-turn rule.
#include "shell/SplashChoice.h"
#include "shell/VantrelloMain.h"

namespace vt {

void VantrelloMain::hideChoice() {
  if (!_splash) {
    _hideChoiceRequested = true;
    return;
  }
  _hideChoiceRequested = false;
  _splash->hideChoice();
}

void VantrelloMain::setSplashGame(std::shared_ptr<SplashGame> splash) {
  endSplash();
  _splash = std::move(splash);
  if (!_splash) return;
  _splash->addEventListener(SplashChoice::USER_MADE_CHOICE, [this](Event& e) { dispatchEvent(*e.clone()); },
                            key("splash"));
  addChild(_splash);
}

void VantrelloMain::endSplash() {
  if (!_splash) return;
  // Held here: the splash game may be the one whose call brought us here.
  auto splash = std::move(_splash);
  Scheduler::current().keepAlive(splash);
  splash->removeListenersOf(this);
  splash->splashFinished();
  if (splash->parent()) splash->parent()->removeChild(splash);
  splash->dispose();
}

bool VantrelloMain::orientationChanging(StageOrientation after) {
  return after != StageOrientation::UpsideDown && after != StageOrientation::Default;
}

}  // namespace vt
