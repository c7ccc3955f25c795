// Start-up: from construction until the first game is on screen.
#include "shell/VantrelloMain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/events/FatalErrorEvent.h"
#include "app/events/GameFinishedEvent.h"
#include "app/flow/LiveAppMaths.h"
#include "app/game/GameBase.h"
#include "app/log/Loging.h"
#include "app/money/MoneyFormatting.h"
#include "shell/FatalErrorPanel.h"
#include "shell/ShellNotices.h"
#include "shell/StoreKeys.h"
#include "app/store/DataStore.h"
#include "app/store/FreeBonus.h"
#include "app/strings/RequiredFont.h"
#include "assets/AssetEmbbeded.h"
#include "platform/clip/ClipLoader.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/host/AppLifecycle.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/FatalError.h"
#include "widgets/GameProgressBar.h"

namespace vt {

VantrelloMain::VantrelloMain(ShellServices services) : _services(std::move(services)) {
  // Linked into the program, the main object is always the root of its module.
  Loging::log("game is running from " + MODULE_NAME);

  GameBase::GameSize = {SCREEN_WIDTH, SCREEN_HEIGHT};
  GameBase::Scale_Game = true;
  GameBase::Stage_Backgnd_Mode = _services.stageBackgroundMode;
  GameBase::Scale_Stage_Backgnd_Image = false;
  GameBase::TopBarSize = {0, 0, 0, 0};
  MoneyFormatting::setPrefix("$");

  _data = std::make_shared<DataStore>(_services.store);
  // What the start sets (the first start's time, the round the last run left open, the
  // free-bonus times) is one write.
  DataStore::Batch batch(_data);
  _firstStartTime = std::nan("");
  double balance = _data->readQuantity(StoreKeys::BALANCE);
  const bool firstStart = std::isnan(balance);
  if (firstStart) {
    _firstStartTime = FreeBonus::UTCMinutes();
    _data->saveValue(StoreKeys::FIRST_START_UP_TIME, _firstStartTime);
    balance = STARTING_BALANCE;
  }
  _appMaths = std::make_shared<LiveAppMaths>(balance, _data);
  if (_services.registerMaths) _services.registerMaths(*_appMaths);
  // A start that continues from the last run first books the round that run left open; a fresh
  // start books nothing an earlier run left.
  if (firstStart)
    _appMaths->discardOpenRound();
  else
    _appMaths->settleOpenRound();
  _freeBonus = std::make_shared<FreeBonus>(_data, _firstStartTime);
  if (_data->readValue(StoreKeys::VOLUME) <= 0) toggleGlobalSound(false);
  _appMaths->setTranslationFile(TRANSLATION_FILE);

  addEventListener(ADDED_TO_STAGE, [this](Event&) { addedToStage(); }, key("added"));
  addEventListener(REMOVED_FROM_STAGE, [this](Event&) { dispose(); }, key("removed"));
  AppLifecycle::current().setKeepAwake(true);
}

VantrelloMain::~VantrelloMain() {
  if (auto stage = heldStage()) stage->removeListenersOf(this);
  if (auto* lifecycle = AppLifecycle::installed()) lifecycle->removeListenersOf(this);
  // The built-in fatal-error listener and a handler given to catchFatalError.
  Loging::errorReporter().removeListenersOf(this);
}

bool VantrelloMain::gameActive() const { return _currentGame && contains(_currentGame.get()); }

std::shared_ptr<IAssetAccess> VantrelloMain::applicationAssets() const { return _loader; }

void VantrelloMain::addedToStage() {
  removeEventListener(ADDED_TO_STAGE, key("added"));
  _stage = std::static_pointer_cast<Stage>(stage()->shared_from_this());
  if (!_handlerInstalled) {
    _handlerInstalled = true;
    _errorToken = Loging::errorReporter().addEventListener(
        FatalErrorEvent::FATAL_ERROR, [this](Event& e) { fatalError(e.as<FatalErrorEvent>().message()); },
        key("fatal"));
  }
  if (_appMaths->translationFile().empty()) {
    init();
    return;
  }
  _appMaths->addEventListener(AppMaths::TRANSLATIONS_DONE, [this](Event&) { init(); }, key("translations"));
  _appMaths->translationsLoad();
}

void VantrelloMain::init() {
  if (_fatalError || _initStarted) return;
  _initStarted = true;
  try {
    initSteps();
  } catch (const FatalError&) {
    throw;  // reported already: the error panel is up
  } catch (const std::exception& error) {
    Loging::fail(std::string("Problem starting ") + error.what());
  }
}

void VantrelloMain::initSteps() {
  _appMaths->removeEventListener(AppMaths::TRANSLATIONS_DONE, key("translations"));
  _services.analytics->setVersion(ANALYTICS_VERSION);
  RequiredFont::applySettings();
  _loader = _services.makeAssets();

  // Nothing is drawn outside the design area.
  auto mask = std::make_shared<Shape>();
  mask->graphics().beginFill(0x000000);
  mask->graphics().drawRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
  mask->graphics().endFill();
  if (GameBase::Stage_Backgnd_Mode == GameBase::USE_AS_SET_PER_SUBGAME) {
    buildGamesContainer(mask);
  } else {
    addChild(mask);
    setMask(mask);
  }

  listenToLifecycle();
  setFrameRate(ACTIVE_FRAME_RATE);
  GameBase::FrameRate = static_cast<int>(ACTIVE_FRAME_RATE);

  _splashTime = std::make_unique<Timer>(MIN_SPLASH_MS);
  _splashTime->addEventListener(Timer::TIMER, [this](Event&) { splashTimeout(); }, key("splash"));
  _splashTime->start();

  _progressBar = std::make_shared<GameProgressBar>(MString(WAIT_MESSAGE), SCREEN_WIDTH, SCREEN_HEIGHT);
  gamesLayer().addChild(_progressBar);
  GameBase::VersionNumber = VERSION;

  _loader->addEventListener(AssetEmbbeded::INIT, [this](Event&) {
    _assetsLoaded = true;
    tryLoadGame();
  }, key("assets"));
  _loader->addEventListener(IOErrorEvent::IO_ERROR, [](Event& e) {
    // The loader's text follows directly, with no blank between.
    Loging::fail("Unable to Load the Assets" + e.as<IOErrorEvent>().text());
  }, key("assets"));

  _progressTimer = std::make_unique<Timer>(PROGRESS_TICK_MS, static_cast<int>(std::lround(1 / PROGRESS_STEP)));
  _progressTimer->addEventListener(Timer::TIMER, [this](Event&) { animateProgress(); }, key("progress"));
  _progressTimer->start();

  _loader->load();
  _gameCreation = _services.games;
  listenToAppMaths();
  heldStage()->addEventListener(GameBase::FREE_BONUS_EVENT, [this](Event&) { applyFreeBonus(); }, key("bonus"));

  _appMathsReady = true;
  tryLoadAppMaths();
  tryLoadGame();
}

void VantrelloMain::listenToAppMaths() {
  _appMaths->addEventListener(AppMaths::COMPLETE, [this](Event&) {
    _appMathsLoaded = true;
    tryLoadGame();
  }, key("mathsLoaded"));
  _appMaths->addEventListener(GameFinishedEvent::GAME_FINISHED,
                              [this](Event& e) { gameFinished(e.as<GameFinishedEvent>()); }, key("finished"));
  for (const auto& type : passedOnNotices())
    _appMaths->addEventListener(type, [this](Event& e) { dispatchEvent(*e.clone()); }, key("passOn"));
}

void VantrelloMain::tryLoadAppMaths() {
  if (!_launchSettingsHeld || !_appMathsReady) return;
  _launchSettingsHeld = false;
  _appMaths->load();
}

void VantrelloMain::loaderUnlock() {
  _launchSettingsHeld = true;
  tryLoadAppMaths();
}

void VantrelloMain::animateProgress() {
  if (!_progressBar) return;
  _progressBar->setProgressAmount(_progressBar->progressAmount() + PROGRESS_STEP);
  if (_progressBar->progressAmount() >= 1) dropTimer(_progressTimer);
}

void VantrelloMain::splashTimeout() {
  dropTimer(_splashTime);
  _splashTimeFinished = true;
  tryLoadGame();
}

void VantrelloMain::tryLoadGame() {
  if (_fatalError || _gameStarted) return;
  if (!_splashTimeFinished || !_assetsLoaded || !_appMathsLoaded) return;
  _gameStarted = true;
  startFirstGame();
}

void VantrelloMain::startFirstGame() {
  heldStage()->addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) { stageKeyDown(e); }, key("keys"));
  if (_progressBar) {
    _progressBar->parent()->removeChild(_progressBar);
    _progressBar.reset();
  }
  auto maths = _appMaths->maths();
  applyStoredProgress(*maths);

  const std::string name = _appMaths->gameName();
  maths->setGameName(name);
  auto game = buildGame(name, Money::zero, maths);
  _game = _currentGame = game;
  gamesLayer().addChild(game);
  endSplash();
  useWindowSizedStage();
  trySetStageBackground();
  dispatchEvent(Event(Stage::RESIZE, true));

  openAnalyticsSession();
  _services.analytics->logEvent("Game Loaded", {{"gameName", name},
                                                {"balance", cents(maths->balance())},
                                                {"gameLevel", level(maths->gameLevel())}});
  // In the background already: the session ends as a deactivation would have ended it, and the
  // activation opens the next one.
  if (!_active) closeAnalyticsSession();
  startFreeBonusPoll();
}

// The stored jackpot and level carry over from the last run.
void VantrelloMain::applyStoredProgress(GameMaths& maths) {
  const double progressive = _data->readQuantity(StoreKeys::PROGRESSIVE);
  if (!std::isnan(progressive)) maths.updateProgressive(Money(progressive), 0, 0);
  const double stored = _data->readValue(StoreKeys::GAME_LEVEL);
  // The stored level is the highest one reached. The level played, and so the stake limits, is
  // the one the balance gives (the maths derived it already); the stored one only tells which
  // levels were already celebrated. A stored level outside the table is kept within it.
  const int level = std::isfinite(stored)
                        ? static_cast<int>(std::clamp(stored, 0.0, double(_appMaths->maxNumOfGameLevels() - 1)))
                        : maths.gameLevel();
  maths.setLastGameLevel(level);
  _appMaths->setLastGameLevel(level);
}

void VantrelloMain::setFrameRate(double framesPerSecond) {
  if (auto stage = heldStage()) stage->setFrameRate(framesPerSecond);
  Scheduler::current().setFrameRate(framesPerSecond);
}

void VantrelloMain::dropTimer(std::unique_ptr<Timer>& timer) {
  if (!timer) return;
  timer->stop();
  timer->removeListenersOf(this);
  // The timer may be the one whose tick brought us here.
  Scheduler::current().keepAlive(std::shared_ptr<Timer>(std::move(timer)));
}

}  // namespace vt
