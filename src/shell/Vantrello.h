#pragma once
#include <memory>
#include <string>

#include "platform/core/Timer.h"
#include "platform/display/Container.h"

namespace vt {

class ModuleLoader;
class ModuleLoadError;
class Sound;
class SoundChannel;
class FatalErrorPanel;

// The launcher's own splash: three pictures and a tune.
struct SplashMedia {
  std::shared_ptr<DisplayObject> background;  // at 0,0
  std::shared_ptr<DisplayObject> title;       // at 0,0
  std::shared_ptr<DisplayObject> notice;      // the maker's notice at 13,15
  std::shared_ptr<Sound> tune;
};

// The launcher: shows the splash with its looping tune at once, loads the main module and shows
// it above the splash as soon as it has loaded, and takes the splash away 1000 ms after the first
// check that finds the module loaded (checks at 6000 ms, then every 500 ms).
class Vantrello : public Container {
 public:
  static constexpr Millis SPLASH_MS = 6000;
  static constexpr Millis RECHECK_MS = 500;
  static constexpr Millis REMOVE_DELAY_MS = 1000;
  static constexpr double TUNE_VOLUME = 0.25;
  static constexpr int NOTICE_X = 13;
  static constexpr int NOTICE_Y = 15;

  Vantrello(SplashMedia media, std::shared_ptr<ModuleLoader> loader);
  ~Vantrello() override;

  bool splashShown() const { return _splashShown; }
  bool moduleLoaded() const { return _loaded; }
  const std::shared_ptr<SoundChannel>& splashSound() const { return _splashSound; }
  const std::shared_ptr<FatalErrorPanel>& errorPanel() const { return _errorPanel; }

 private:
  void init();
  void canShowGame();
  void checkRemoveSplash();
  void removeSplash();
  void loadError(const ModuleLoadError& error);
  void stopTune();

  SplashMedia _media;
  std::shared_ptr<ModuleLoader> _gameLoader;
  std::shared_ptr<SoundChannel> _splashSound;
  std::unique_ptr<Timer> _splashTimer;
  std::shared_ptr<FatalErrorPanel> _errorPanel;
  bool _loaded = false;
  bool _removing = false;
  bool _splashShown = false;
};

}  // namespace vt
