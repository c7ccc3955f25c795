/*
 * Binds a host wrapper to one main game and carries the traffic between them. Joining the stage
 * looks for a wrapper on the parent and hands it to setZarvWrapper(), which drops the earlier
 * wrapper and game, subscribes to the notices, then builds and attaches a new game. From there the
 * game's start and stake events go out to the wrapper, while notices come in through the route
 * table. The listeners capture a bare `this`, so unbindWrapper() and endMainGame() take them off
 * before letting go of the wrapper or the game.
 */
#include "bridge/ZarvBrane.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/util/Disposable.h"
#include "bridge/ZarvGameStartedEvent.h"
#include "core/events/Destroyable.h"
#include "platform/core/Log.h"
#include "platform/display/Shape.h"
#include "widgets/MSoundControl.h"

namespace vt {

namespace {

ZarvBrane* theBridge = nullptr;
// Stays true after the bridge is destroyed, so a second construction throws even when zarvBrane()
// already returns null.
bool bridgeCreated = false;
const char* const CATEGORY = "Brevanox ZarvBrane message";

}  // namespace

ZarvBrane::ZarvBrane(LaunchParameters launchParameters) : _hostParameters(std::move(launchParameters)) {
  if (bridgeCreated) throw std::logic_error("ZarvBrane already created");
  bridgeCreated = true;
  theBridge = this;
  addEventListener(ADDED_TO_STAGE, [this](Event& e) {
    if (e.target() == this) onAddedToStage();
  }, {this, "ZarvBrane.addedToStage"});
}

ZarvBrane::~ZarvBrane() {
  // The wrapper is shared and may outlive the bridge; a notice listener left on it would call into
  // a destroyed object.
  unbindWrapper();
  // After forgetInstanceForTests() a newer bridge may be registered, and the older one must not
  // clear that entry.
  if (theBridge == this) theBridge = nullptr;
}

ZarvBrane* ZarvBrane::zarvBrane() { return theBridge; }

void ZarvBrane::forgetInstanceForTests() {
  theBridge = nullptr;
  bridgeCreated = false;
}

bool ZarvBrane::realGame() const { throw std::logic_error("Must Override"); }
std::string ZarvBrane::gameName() const { throw std::logic_error("Must Override"); }
// Reached on each bind, after the notices are subscribed, so a bridge without an override throws
// from setZarvWrapper().
std::shared_ptr<Container> ZarvBrane::createMainGame() { throw std::logic_error("Must Override"); }

void ZarvBrane::onAddedToStage() {
  removeEventListener(ADDED_TO_STAGE, {this, "ZarvBrane.addedToStage"});
  auto* holder = dynamic_cast<IZarvWrapperHolder*>(parent());
  auto wrapper = holder ? holder->zarvWrapper() : nullptr;
  // With no holder as parent, or a holder without a wrapper, no game is built until
  // setZarvWrapper() is called directly.
  if (!wrapper) return;
  _preloaded = true;
  wrapper->logMessage("info", "ZarvBrane.init", "Started by ZarvPreLoader", CATEGORY);
  setZarvWrapper(std::move(wrapper));
}

void ZarvBrane::setZarvWrapper(std::shared_ptr<IZarvWrapper> wrapper) {
  unbindWrapper();
  // Must come before endMainGame(), which empties _mainGame and would leave nothing to remove from
  // the child list.
  if (_mainGame) removeChild(_mainGame);
  endMainGame();
  _wrapper = std::move(wrapper);
  // A null wrapper skips only the subscriptions: the game is still built, and its calls to the
  // host do nothing.
  if (_wrapper) {
    for (const auto& route : noticeRoutes()) {
      const NoticeHandler handler = route.handler;
      _wrapper->addEventListener(std::string(route.type), [this, handler](Event& e) { (this->*handler)(e); },
                                 {this, "ZarvBrane.notice"});
    }
    _wrapper->logMessage("info", "ZarvBrane.setZarvWrapper", "Wrapper set", CATEGORY);
  }
  // Filled before createMainGame(), so an override can already read the launch parameters and the
  // translation file.
  _launchParameters = _hostParameters;
  if (auto path = _launchParameters.find("languagePackPath"); path != _launchParameters.end())
    _translationFile = path->second;

  _mainGame = createMainGame();
  _mainGame->setX(0);
  _mainGame->setY(0);
  addChild(_mainGame);
  // Made on the first bind and kept through later ones; index 0 places it behind the game.
  if (!_origin) {
    // An invisible pixel at the origin gives the module its top-left corner.
    auto origin = std::make_shared<Shape>();
    origin->graphics().beginFill(0xFF0000, 0);
    origin->graphics().drawRect(0, 0, 1, 1);
    origin->graphics().endFill();
    addChildAt(origin, 0);
    _origin = origin;
  }

  _mainGame->addEventListener(ZarvGameStartedEvent::ZARV_GAME_STARTED, [this](Event& e) { onGameStart(e); },
                              {this, "ZarvBrane.gameStart"});
  _mainGame->addEventListener(StakeChangedEvent::STAKE_CHANGED,
                              [this](Event& e) { onStakeChanged(e.as<StakeChangedEvent>()); },
                              {this, "ZarvBrane.stake"});
}

void ZarvBrane::onWrapperSoundUpdate(Event& notice) {
  const auto* update = dynamic_cast<const ZarvWrapperEvent*>(&notice);
  if (!update) return;
  const auto& name = update->data().get("name");
  const auto& value = update->data().get("value");
  if (name.kind() != PlainData::Kind::String || value.kind() != PlainData::Kind::Number) return;
  const double volume = value.asNumber();
  // std::clamp would hand a NaN back unchanged, so it is refused first. Other values are held to
  // the range: 1.7 plays at 1.0 and -0.2 at 0.0.
  if (std::isnan(volume)) return;
  // The host's volume is held to the range a stream plays at.
  MSoundControl::set_stream_volume(name.asString(), std::clamp(volume, 0.0, 1.0));
}

void ZarvBrane::onGameStart(Event& event) {
  StartGameObject record;
  // Another class of event can carry the same type text. It is still reported as a start, with
  // both amounts 0 and the currency code filled in by gameStarted().
  if (const auto* started = dynamic_cast<const ZarvGameStartedEvent*>(&event)) {
    record.balance = started->balance().value();
    record.totalStake = started->totalStake().value();
    record.gameId = started->gameId();
    record.gameInProgress = started->gameInProgress();
    record.maxStake = started->maxStake();
    record.minStake = started->minStake();
    record.maxWin = started->maxWin();
    record.roundLimit = started->roundLimit();
    record.currencyCode = started->currencyCode();
    record.jackpot = started->jackpot();
    record.autoplay = started->autoplay();
  }
  gameStarted(record);
}

void ZarvBrane::gameStarted(StartGameObject& record) {
  // An absent and an empty code are treated alike. The change is made in the caller's record,
  // which is passed by reference.
  if (!record.currencyCode || record.currencyCode->empty()) record.currencyCode = "GBP";
  if (_wrapper) _wrapper->gameStarted(record.toRecord());
}

void ZarvBrane::setStake(Money stake) {
  if (_wrapper) _wrapper->setStake(stake.value());
}
void ZarvBrane::setBalance(Money balance) {
  if (_wrapper) _wrapper->setBalance(balance.value());
}
void ZarvBrane::betsSelected(const PlainData& record) {
  if (_wrapper) _wrapper->betsSelected(record);
}
void ZarvBrane::roundStarted(const PlainData& record) {
  if (_wrapper) _wrapper->roundStarted(record);
}
void ZarvBrane::roundEnded(const PlainData& record) {
  if (_wrapper) _wrapper->roundEnded(record);
}
void ZarvBrane::gameEnded(const PlainData& record) {
  if (_wrapper) _wrapper->gameEnded(record);
}
void ZarvBrane::error(const std::string& code, const std::optional<std::string>& text,
                      const std::optional<std::string>& source) {
  if (_wrapper) _wrapper->error(code, text, source);
}
void ZarvBrane::setGameId(const std::string& gameId) {
  if (_wrapper) _wrapper->setGameId(gameId);
}
void ZarvBrane::setPayoutWinnings(double totalPayout, double totalWinnings, bool useWinnings) {
  if (_wrapper) _wrapper->setPayoutWinnings(totalPayout, totalWinnings, useWinnings);
}
void ZarvBrane::showServerBusy(bool display) {
  if (_wrapper) _wrapper->showServerBusy(display);
}
void ZarvBrane::setLoadingProgress(std::int32_t stagesLoaded, std::int32_t bytesLoaded, std::int32_t bytesTotal) {
  if (_wrapper) _wrapper->setLoadingProgress(stagesLoaded, bytesLoaded, bytesTotal);
}
void ZarvBrane::setConfigurationProgress(std::int32_t stagesLoaded, std::int32_t percentLoaded) {
  if (_wrapper) _wrapper->setConfigurationProgress(stagesLoaded, percentLoaded);
}
void ZarvBrane::displayMessage(const std::string& title, const std::string& message, const std::string& type,
                               const std::string& reference) {
  if (_wrapper) _wrapper->displayMessage(title, message, type, reference);
}
void ZarvBrane::setHelpText(const std::string& helpText) {
  if (_wrapper) _wrapper->setHelpText(helpText);
}
void ZarvBrane::sendServerRequest(const std::string& request, const std::optional<std::string>& reference) {
  if (_wrapper) _wrapper->sendServerRequest(request, reference);
}

void ZarvBrane::destroy() {
  log("Destroying the  game :: " + (_wrapper ? _wrapper->toString() : std::string("null")));
  // A second call ends here, since the first one cleared _wrapper.
  if (!_wrapper) return;
  unbindWrapper();
  endMainGame();
}

void ZarvBrane::unbindWrapper() {
  if (!_wrapper) return;
  // Subscribing walks noticeRoutes() but this walks notices(), so both tables must hold the same
  // types; one missing here would leave its listener on the wrapper.
  for (const auto& notice : ZarvWrapperEventType::notices())
    _wrapper->removeEventListener(std::string(notice.type), {this, "ZarvBrane.notice"});
  _wrapper.reset();
}

void ZarvBrane::endMainGame() {
  if (!_mainGame) return;
  // Done before the teardown, so that events the game raises while ending do not reach the bridge.
  _mainGame->removeListenersOf(this);
  // Moving the pointer out leaves _mainGame null, so a nested call during the teardown returns at
  // once.
  auto game = std::move(_mainGame);
  // A game that is both Destroyable and Disposable gets destroy() alone.
  if (auto* destroyable = dynamic_cast<Destroyable*>(game.get())) {
    destroyable->destroy();
  } else if (auto* disposable = dynamic_cast<Disposable*>(game.get())) {
    disposable->dispose();
  }
  // With no scheduler installed, this last reference of the bridge's own is released on return.
  if (auto* scheduler = Scheduler::installed()) scheduler->keepAlive(game);
}

}  // namespace vt
