#pragma once
#include <functional>
#include <memory>
#include <string>

#include "shell/GameFactoryTable.h"
#include "shell/ShellServices.h"
#include "shell/SplashGame.h"
#include "shell/StageOrientation.h"
#include "journey/ApplicationRoot.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"
#include "platform/display/Container.h"

namespace vt {

class AboutBox;
class DataStore;
class DebugModeIndicator;
class FatalErrorPanel;
class FreeBonus;
class GameBase;
class GameFinishedEvent;
class GameMaths;
class GameProgressBar;
class LiveAppMaths;
class Money;
class Shape;
class ResultLog;
class Stage;

// The main application object: it builds and holds every long-lived service, opens the three
// start gates (minimum splash time, assets loaded, maths loaded), shows the first game, switches
// games as the flow table says, offers the free coin bonus, answers the keys and the lifecycle,
// and replaces everything by a full-screen message when a fatal failure is reported.
//
// It is itself the container into which games, the loading bar and the error panel are placed.
class VantrelloMain : public Container, public ApplicationRoot {
 public:
  static constexpr int SCREEN_WIDTH = 960;
  static constexpr int SCREEN_HEIGHT = 576;
  static constexpr double PROGRESS_STEP = 0.005;
  static constexpr Millis PROGRESS_TICK_MS = 20;
  static constexpr Millis MIN_SPLASH_MS = 6000;
  static constexpr Millis FREE_BONUS_POLL_MS = 1000;
  static constexpr double STARTING_BALANCE = 20000;
  static constexpr double ACTIVE_FRAME_RATE = 30;
  static constexpr double INACTIVE_FRAME_RATE = 0.25;
  static inline const std::string MODULE_NAME = "VantrelloMain";
  static inline const std::string VERSION = "BV1.17";
  static inline const std::string ANALYTICS_VERSION = "Vantrello_BV1.17";
  static inline const std::string TRANSLATION_FILE = "Vantrello-translations-ENG.xml";
  static inline const std::string WAIT_MESSAGE = "Game Loading .... ";

  explicit VantrelloMain(ShellServices services);
  ~VantrelloMain() override;

  // The asset catalogue built at start-up (none before it, or after a fatal failure).
  std::shared_ptr<AssetEmbbeded> assets() const { return _loader; }
  // How the journey map and the celebrations find the application from a game screen.
  std::string applicationClassName() const override { return MODULE_NAME; }
  std::shared_ptr<IAssetAccess> applicationAssets() const override;
  // A current game exists and is inside the container.
  bool gameActive() const;

  void toggleGlobalSound(bool sound);
  // Drops every game and service; the store and the free-bonus rules stay.
  void dispose();
  void clearDataStore();
  // Makes `handler` the fatal-error listener. Called before the object reaches the stage, it
  // replaces the built-in error panel; called later, it listens beside it.
  void catchFatalError(std::function<void(const std::string&)> handler);
  // A developer's about panel, centred on the design area. No game of this catalogue has its
  // picture, so the request is then only logged.
  void showAbout(bool show);

  // Operations for an embedding host; nothing in this application calls them.
  void loaderLock() { _launchSettingsHeld = false; }
  void loaderUnlock();
  void abortBet();
  void continueBet();
  void forceUpdate();
  void bettingHistoryRequest();
  // Asks the splash game to hide its real-or-demo choice; with none yet, the request is recorded.
  void hideChoice();
  bool hideChoiceRequested() const { return _hideChoiceRequested; }

  // Places for developer aids that a build may fill; this application fills none of them. A
  // splash game shows over the loading screen, its choices are raised again on the main object,
  // and the start of the first game ends it (splashFinished, removal, dispose).
  void setSplashGame(std::shared_ptr<SplashGame> splash);
  const std::shared_ptr<SplashGame>& splashGame() const { return _splash; }
  void setDebugModeIndicator(std::shared_ptr<DebugModeIndicator> indicator) { _debugIndicator = std::move(indicator); }
  const std::shared_ptr<DebugModeIndicator>& debugModeIndicator() const { return _debugIndicator; }
  void setResultLog(std::shared_ptr<ResultLog> log) { _resultLog = std::move(log); }
  const std::shared_ptr<ResultLog>& resultLog() const { return _resultLog; }
  // With it set, the default game is disposed and built anew each time play returns to it.
  // This application never sets it.
  void setAlwaysRestart(bool always) { _alwaysRestart = always; }
  // Whether a turn of the device to `after` may go ahead: upside-down and the default
  // orientation are refused. Nothing in this application registers it.
  static bool orientationChanging(StageOrientation after);

  // Stage-background mode 1 only (the services select it): shows `image`, or the catalogue's
  // default stage background, behind the games, unless the current game brings its own; the
  // game area is then fitted to the stage again. Does nothing unless the game or the background
  // scales.
  void trySetStageBackground(DisplayObjectPtr image = nullptr);
  const DisplayObjectPtr& stageBackground() const { return _stageBackground; }
  // Where the games are placed: the main object itself, or in mode 1 a container of their own
  // above the stage background.
  Container& gamesLayer() { return _gamesContainer ? *_gamesContainer : *this; }

  // The state the screens show (tests and the host read it).
  bool fatalErrorShown() const { return _fatalError; }
  bool gameStarted() const { return _gameStarted; }
  const std::shared_ptr<GameBase>& currentGame() const { return _currentGame; }
  const std::shared_ptr<GameBase>& defaultGame() const { return _game; }
  const std::shared_ptr<LiveAppMaths>& appMaths() const { return _appMaths; }
  const std::shared_ptr<GameProgressBar>& progressBar() const { return _progressBar; }
  const std::shared_ptr<FatalErrorPanel>& errorPanel() const { return _errorPanel; }
  const std::shared_ptr<FreeBonus>& freeBonus() const { return _freeBonus; }
  bool soundOn() const { return _soundOn; }

 private:
  // Start-up (VantrelloMain.cpp).
  void addedToStage();
  void init();
  void initSteps();
  void listenToAppMaths();
  void tryLoadAppMaths();
  void animateProgress();
  void splashTimeout();
  void tryLoadGame();
  void startFirstGame();
  void applyStoredProgress(GameMaths& maths);
  void dropTimer(std::unique_ptr<Timer>& timer);
  // The stage and the loop slow down together while the application is in the background.
  void setFrameRate(double framesPerSecond);

  // Game switching (VantrelloMainSwitching.cpp).
  void gameFinished(const GameFinishedEvent& event);
  void returnToDefaultGame(const GameFinishedEvent& event, const std::shared_ptr<GameBase>& finished);
  void showOtherGame(const GameFinishedEvent& event, const std::shared_ptr<GameBase>& finished);
  std::shared_ptr<GameBase> buildGame(const std::string& name, Money bonus, std::shared_ptr<GameMaths> maths);
  void disposeGame(const std::shared_ptr<GameBase>& game);
  void saveAfterSwitch();

  // Keys, free bonus and lifecycle (VantrelloMainControls.cpp).
  void listenToLifecycle();
  void stageKeyDown(Event& event);
  void appKeyDown(Event& event);
  void destroyApp();
  void disableApp();
  void enableApp();
  void logLifecycleEvent(const std::string& name);
  void openAnalyticsSession();
  void closeAnalyticsSession();
  void startFreeBonusPoll();
  void idleCheckForFreeBonus();
  void tryEnableFreeBonus();
  void applyFreeBonus();

  // Stage-background mode 1 (VantrelloMainStageBackground.cpp).
  void buildGamesContainer(const std::shared_ptr<Shape>& mask);
  // In stage-background mode 1, turns the stage's scaling off once the first game is up.
  void useWindowSizedStage();
  void removeStageBackground();
  void resizeGameDisplay();
  // The splash game's end when the first game starts (VantrelloMainDeveloperAids.cpp).
  void endSplash();

  // Failure and teardown (VantrelloMainTeardown.cpp).
  void fatalError(const std::string& message);

  ListenerKey key(const char* tag) const { return ListenerKey{this, tag}; }
  // The stage while it exists, else null.
  std::shared_ptr<Stage> heldStage() const { return _stage.lock(); }

  ShellServices _services;
  std::shared_ptr<DataStore> _data;
  std::shared_ptr<LiveAppMaths> _appMaths;
  std::shared_ptr<FreeBonus> _freeBonus;
  std::shared_ptr<AssetEmbbeded> _loader;
  std::shared_ptr<GameProgressBar> _progressBar;
  std::unique_ptr<Timer> _progressTimer;
  std::unique_ptr<Timer> _splashTime;
  std::unique_ptr<Timer> _extCreditTimer;
  std::shared_ptr<FatalErrorPanel> _errorPanel;
  std::shared_ptr<AboutBox> _aboutBox;
  GameFactoryTable _gameCreation;
  std::shared_ptr<GameBase> _game;
  std::shared_ptr<GameBase> _currentGame;
  std::shared_ptr<Container> _gamesContainer;
  DisplayObjectPtr _defaultStageBackground;
  DisplayObjectPtr _stageBackground;
  std::shared_ptr<SplashGame> _splash;
  std::shared_ptr<DebugModeIndicator> _debugIndicator;
  std::shared_ptr<ResultLog> _resultLog;
  // The stage it was added to; the host may destroy it before the main object.
  std::weak_ptr<Stage> _stage;
  double _firstStartTime;
  // The module's launch settings are held until the maths is loaded (see loaderLock).
  bool _launchSettingsHeld = true;
  bool _splashTimeFinished = false;
  bool _assetsLoaded = false;
  bool _appMathsLoaded = false;
  bool _appMathsReady = false;
  bool _initStarted = false;
  bool _gameStarted = false;
  bool _active = true;
  bool _analyticsSessionOpen = false;
  bool _soundOn = true;
  bool _fatalError = false;
  bool _alwaysRestart = false;
  bool _hideChoiceRequested = false;
  bool _handlerInstalled = false;
  std::function<void(const std::string&)> _errorHandler;
  ListenerToken _errorToken = 0;
};

}  // namespace vt
