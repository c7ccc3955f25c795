// What the effect slots read of the round: the screen's state and its maths, fresh at each call.
#include "games/mainslots/LiveScreenEffects.h"
#include "games/mainslots/MainSlots.h"
#include "games/mainslots/MainSlotsLayout.h"

namespace vt {
namespace {

// The cell numbers of the symbol-bound slots' clones (reel + 5 x row) of a list of locations.
std::vector<int> cloneCells(const std::vector<std::optional<BonusPickLocation>>& locations) {
  std::vector<int> cells;
  for (const auto& location : locations)
    if (location) cells.push_back(location->reel + SlotReelSet::NUM_REELS * location->line);
  return cells;
}

}  // namespace

// Fills the host through which the effects reach the screen. The fonts are copied now, while the
// callbacks ask the screen at each call. They capture this, so the effects must not be used after
// the screen is gone.
std::unique_ptr<ScreenEffects> MainSlots::makeLiveEffects() {
  EffectSlotHost host;
  host.assets = _assets.get();
  host.gameName = MainSlotsConstants::GAME_NAME;
  host.screen = this;
  for (int i = 0; i < static_cast<int>(host.fonts.size()); ++i)
    host.fonts[static_cast<std::size_t>(i)] = MainSlotsLayout::gameFont(i);
  // Gives -1 when there is no spin button or it is not a child of the screen, so getChildIndex is
  // asked only about a real child.
  host.spinButtonIndex = [this] {
    const auto& spin = button(SlotButtonState::SPIN);
    return spin && contains(spin.get()) ? getChildIndex(spin) : -1;
  };
  // The reel callbacks test _reels at each call, so the host can be filled before buildReels has
  // run. Until then they answer with null or a zero point. The pointer given out is borrowed, not
  // owned.
  host.animationLayer = [this]() -> Container* { return _reels ? _reels->animationLayer().get() : nullptr; };
  host.reelSetPosition = [this] { return _reels ? Point{_reels->view()->x(), _reels->view()->y()} : Point{}; };
  host.reelPosition = [this](int reel) { return _reels ? _reels->reelPositionCoOrds(reel) : Point{}; };
  // Uses the scatter result's screen lines as they stand when called, so the cells follow the
  // latest result.
  host.symbolCells = [this](int symbol, int min, int max, bool all) {
    return cloneCells(getSymbolScreenLocations(symbol, min, max, _scatters.screenLines, all));
  };
  host.hiddenCells = [this](int min, int max) { return cloneCells(getHiddenSymbolsScreenLocations(min, max)); };
  host.stickySymOn = [this](int symbol) { return getCurrentSymbolInfo(symbol).stickySymOn; };
  host.round = [this] { return effectRound(); };
  return std::make_unique<LiveScreenEffects>(std::move(host));
}

// Copies the state into a new value; later changes to the screen don't reach a round already
// handed out.
EffectSlotRound MainSlots::effectRound() const {
  EffectSlotRound r;
  const auto& maths = *_slotsMaths;
  // Before there is a win result, the fields in this block keep the defaults of EffectSlotRound,
  // and hasSpinResult is not set here.
  if (_lastWin) {
    r.hasSpinResult = true;
    r.win = _lastWin->amount;
    r.progressiveWin = _lastWin->progressiveWin;
    r.progressiveTriggered = _lastWin->progressiveTriggered;
    r.hasLineResults = true;
    r.lineWinTotal = _lineResults.winTotal;
    r.maxRun = _lineResults.maxRun;
    r.numberOfMaxLineRunWins = maths.numberOfMaxLineRunWins();
    r.totalScatterWin = Money(_scatters.totalScatterWin);
    // The two source lists may differ in length and are tested separately: a list of two fills ids
    // 0 and 1 and leaves the rest at their defaults. The loop runs to the size of
    // bonusScatterWins, so bonusLineWins must be at least as long.
    for (std::size_t id = 0; id < r.bonusScatterWins.size(); ++id) {
      if (id < _scatters.bonusSymbolWins.size()) r.bonusScatterWins[id] = Money(_scatters.bonusSymbolWins[id]);
      if (id < _lineResults.bonusSymbolWins.size()) r.bonusLineWins[id] = Money(_lineResults.bonusSymbolWins[id]);
    }
  }
  r.winIsCapped = maths.winIsCapped();
  r.totalBet = maths.totalBet();
  r.lines = maths.lines();
  r.maxLines = maths.maxLines();
  r.freeSpins = maths.freeSpins();
  r.freeSpinModeActive = maths.freeSpinModeActive();
  r.inFreeSpin = maths.inFreeSpin();
  r.lastFreeSpins = maths.lastFreeSpins();
  r.freeSpinsWinMultiplier = maths.freeSpinsWinMultiplier();
  r.freeSpinsScatterMultiplier = maths.freeSpinsScatterMultiplier();
  r.freeSpinsWinMultiplierChanged = maths.freeSpinsWinMultiplierChanged();
  r.stickyEnabled = maths.stickyEnabled();
  r.stickyStart = maths.stickyStart();
  r.stickySpinsEnded = maths.stickySpinsEnded();
  r.lastSpinWasStickyEnd = maths.lastSpinWasStickyEnd();
  r.hiddenEnabled = maths.hiddenEnabled();
  r.startInFreespins = _startInFreespins;
  r.areWildHolds = maths.areWildHolds();
  r.areScatterHolds = maths.areScatterHolds();
  r.collectables = maths.collectables();
  r.newCollectables = maths.newCollectables() > 0;
  r.interimWinAmount = _interimWinAmount;
  r.totalGameWin = _totalGameWin;
  r.freeSpinsJustEnded = _freeSpinsJustEnded;
  r.gameLevelChangedDuringFS = _gameLevelChangedDuringFS;
  const auto& freeBonus = button(SlotButtonState::FREEBONUS);
  r.freeBonusButtonVisible = freeBonus && freeBonus->visible();
  // True just during the doEndGameFx call in startApplyFreeBonus.
  r.freeBonusButtonPressed = _freeBonusButton_pressed;
  r.gameLevel = maths.gameLevel();
  r.lastGameLevel = maths.lastGameLevel();
  r.gameLevelDesc = maths.gameLevelDesc();
  r.currentFreeCoins = maths.currentFreeCoins();
  // The one live part of the round: it asks the maths when called, so it must not be called after
  // the screen is gone.
  r.cappedValue = [this](const Money& amount) { return _slotsMaths->cappedValue(amount); };
  return r;
}

}  // namespace vt
