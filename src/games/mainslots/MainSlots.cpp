// The slot screen's life: construction in display order, the first showing, the hooks the
// application calls, and release.
#include "games/mainslots/MainSlots.h"

#include "app/events/BalanceChangedEvent.h"
#include "app/events/ProgressiveAlert.h"
#include "app/events/ProgressiveEvent.h"
#include "app/events/StakeChangedEvent.h"
#include "app/log/Loging.h"
#include "assets/IAssetAccess.h"
#include "effects/MTween.h"
#include "games/mainslots/MainSlotsLayout.h"
#include "platform/analytics/Analytics.h"
#include "platform/display/Bitmap.h"
#include "slots/SlotEvents.h"
#include "widgets/MSound.h"
#include "widgets/MSoundControl.h"

namespace vt {

using C = MainSlotsConstants;

MainSlots::MainSlots(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, Money,
                     MainSlotsServices services)
    : GameBase(maths), _assets(std::move(assets)), _services(std::move(services)) {
  _slotsMaths = std::dynamic_pointer_cast<SlotsMaths>(maths);
  if (!_slotsMaths) Loging::fail("MainSlots needs a slot maths");
  if (!_assets) Loging::fail("MainSlots needs an asset catalogue");
  _analytics = _services.analytics ? _services.analytics : std::make_shared<NullAnalytics>();
  _effects = _services.makeEffectSlots ? _services.makeEffectSlots() : makeLiveEffects();

  addEventListener(DisplayObject::ADDED_TO_STAGE, [this](Event&) { init(); }, {this, "init"});
  listenToMaths();
  addChild(_assets->getBitmap(C::GAME_NAME, "Background"));
  _effects->buildBackdrops(*this);
  buildReels();
  loadSounds();
  buildToggles();
  buildSlotButtons();
  buildMeterWindows();
  _autoPlayTimer = std::make_unique<Timer>(C::AUTOPLAY_DELAY, 1);
  _autoPlayTimer->addEventListener(Timer::TIMER, [this](Event&) { doAutoPlay(); });
  const auto spin = button(SlotButtonState::SPIN);
  const std::size_t belowButtons = spin && contains(spin.get()) ? static_cast<std::size_t>(getChildIndex(spin.get()))
                                                               : numChildren();
  _effects->buildForeground(*this, belowButtons, *_reels->animationLayer());
  buildLateWindows();

  _buttonMng->enableSkipSpin(C::SKIP_SPIN_POSSIBLE);
  _buttonMng->notInBet();
  _alwaysButtons->enableAll();
  updateDisplay();
  _effects->screenBuilt();
  _effects->onMusicLevel([this](double level) { _music->setLevel(level); });
  _music->startBackground();
}

MainSlots::~MainSlots() {
  if (!_disposed) dispose();
}

// Runs once, when the screen is first shown.
void MainSlots::init() {
  removeEventListener(DisplayObject::ADDED_TO_STAGE, {this, "init"});
  if (_initDone) return;
  _initDone = true;
  updateGameLevelDisplay(true, false);
  _currentSpinSound = 0;
  _gameLevelBeforeGamble = _slotsMaths->gameLevel();
  setWinDisplay(Money::zero);
  displayCurrentProgressive();
  if (const auto limits = _slotsMaths->autoplaySettings(); limits && _autoPlayButton) applyAutoplaySettings(*limits);
  if (_slotsMaths->autoStart()) startByItself();
  _buttonMng->setFlashing(false, false);
}

// A maths may lock the autoplay button (off here and in the slot group) and bound its spin counts.
void MainSlots::applyAutoplaySettings(const AutoplaySettings& limits) {
  _autoPlayButton->forceEnable(limits.enabled);
  if (!limits.enabled) _buttonMng->forceDisableButton(SlotButtonState::AUTOPLAY);
  if (limits.max) _autoPlayButton->forceMaxSpins(*limits.max);
  if (limits.min) _autoPlayButton->forceMinSpins(*limits.min);
}

// A maths that starts play by itself (one that took back what an earlier run left owed) opens the
// screen inside its pending free spins, reports the result that leads to the bonus game owed
// (inside the free spins, when the bonus came from one of them), or starts a bet.
void MainSlots::startByItself() {
  auto& maths = *_slotsMaths;
  if (maths.freeSpins() <= 0 && !maths.resultAtStart()) {
    startBet();
    return;
  }
  if (maths.freeSpins() > 0) {
    _startInFreespins = true;
    _gameLevelAtFreeSpinStart = maths.gameLevel();
    setButtonsVisibleState(false);
    _effects->startFreeSpinsAwardTweens(roundFacts());
    setMetersForFreeSpins();
    // Through a series the credit meter stands on the balance the series began from; a screen
    // built inside one has not shown a balance yet, so it shows the one the series resumes on.
    if (_creditWindow) _creditWindow->setAmount(maths.balance());
    // The series' win counts on from what it had won when the earlier run ended.
    setWinDisplay(maths.freeSpinWin());
  }
  if (const auto owed = maths.resultAtStart())
    reportOwedResult(*owed);
  else
    doFreeSpins();
}

// The round that led to the bonus game comes back as far as its report: what its spin won was
// booked by the earlier run, so it counts as nothing here. The report goes once the start is
// done, as a spin's would, on a later tick.
void MainSlots::reportOwedResult(const GameMaths::ResultAtStart& owed) {
  _inBet = true;
  _buttonMng->waitingForGameEnd(false);
  _lastWin = SpinWinSummary{};
  _lastWin->bonusResult = owed.result;
  _bonusFxTimer.after(0, [this, owed] {
    _bonusFxTimer.clean();
    removeReelListeners();
    _music->stopBackground();
    const auto maths = _slotsMaths;
    maths->setResultAtStart(std::nullopt);
    maths->gameResult(Money::zero, owed.result, {}, owed.stake);
  });
}

void MainSlots::listenToMaths() {
  auto& maths = *_slotsMaths;
  maths.addEventListener(ReelStopsLoadedEvent::LOADED, [this](Event&) { stopsLoaded(); }, {this, "loaded"});
  maths.addEventListener(ReelStopsLoadedEvent::ERROR, [this](Event&) { stopsFailed(); }, {this, "error"});
  maths.addEventListener(StakeChangedEvent::STAKE_CHANGED, [this](Event&) { updateDisplay(); }, {this, "stake"});
  maths.addEventListener(SlotsMaths::END_OF_BET, [this](Event&) { endOfBet(); }, {this, "endOfBet"});
  // The balance is followed on the maths itself, which is moved across with the others, so the
  // listener never outlives the screen.
  maths.addEventListener(BalanceChangedEvent::BALANCE_CHANGED, [this](Event& e) { balanceChanged(e); },
                         {this, "balance"});
  maths.addEventListener(ProgressiveEvent::PROGRESSIVE_UPDATE, [this](Event& e) { displayProgressive(e); },
                           {this, "progressive"});
  maths.addEventListener(ProgressiveAlert::PROGRESSIVE_ALERT, [this](Event& e) { alertProgressive(e); },
                         {this, "progressiveAlert"});
}

void MainSlots::stopListeningToMaths() {
  if (_slotsMaths) _slotsMaths->removeListenersOf(this);
}

std::shared_ptr<Sound> MainSlots::loadSound(const std::string& name) {
  return _assets->containsSound(C::GAME_NAME, name) ? _assets->getSound(C::GAME_NAME, name) : nullptr;
}

void MainSlots::playSound(const std::shared_ptr<Sound>& sound, int loops) {
  if (sound) MSoundControl::set_sound(sound, C::NORMAL_VOLUME)->play(0, loops);
}

const std::shared_ptr<SimpleButton>& MainSlots::button(const std::string& name) const {
  static const std::shared_ptr<SimpleButton> none;
  auto it = _slotButtons.find(name);
  return it == _slotButtons.end() ? none : it->second;
}

bool MainSlots::inFreeGame() const {
  return _slotsMaths && (_slotsMaths->freeSpinModeActive() || _slotsMaths->inFreeSpin());
}

void MainSlots::disableMenu() { _buttonMng->menuState(SlotButtonState::DISABLE_MENU); }

void MainSlots::stopEffects() {
  const bool inFreeSpins = inFreeGame();
  _effects->stopEffects(inFreeSpins);
  _music->stopAll();
  if (_spinPlay) _spinPlay->stop();
}

void MainSlots::dispose() {
  if (_disposed) return;
  _disposed = true;
  removeReelListeners();
  if (_reels) _reels->dispose();
  if (_autoPlayTimer) {
    _autoPlayTimer->reset();
    _autoPlayTimer->removeAllEventListeners();
  }
  _bonusFxTimer.clean();
  _fxTimer.clean();
  removeBonusPicker();
  dropPaytable();
  if (_autoPlayButton) {
    _autoPlayButton->removeListenersOf(this);
    _autoPlayButton->dispose();
  }
  stopListeningToMaths();
  removeListenersOf(this);
  soundLevelNotices().removeListenersOf(this);
  if (_music) _music->dispose();
  if (_effects) _effects->dispose();
  if (_winWindowTween) _winWindowTween->dispose();
  if (_buttonMng) _buttonMng->dispose();
  if (_alwaysButtons) _alwaysButtons->dispose();
  for (const auto& window : {_creditWindow, _linesWindow, _stakeWindow, _totalBetWindow, _fixedWinWindow,
                             _autoPlayWindow, _winWindow, _fixedFSWinWindow, _freeSpinsWindow})
    if (window) window->dispose();
  for (const auto& line : {_messageWindow, _fsMessageWindow})
    if (line) line->dispose();
  if (_gLevelWindow) _gLevelWindow->dispose();
  if (_freeSpinsBarWindow) _freeSpinsBarWindow->dispose();
  for (const auto& window : _progressiveWindows) window->dispose();
  if (_spinPlay) _spinPlay->stop();
  _spinPlay.reset();
  removeChildren();
  GameBase::dispose();
}

}  // namespace vt
