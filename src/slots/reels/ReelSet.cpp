/*
 * Assembles the reel window in the constructor and afterwards passes win and pay-line requests on
 * to the objects built there. The order of construction fixes the stacking order, and three child
 * indexes noted along the way are what moveLineZ and moveReelOverlayZ use later. Requests travel
 * down to the win presentation, while its z-order and part-win events travel back up through
 * listeners registered under this object as owner. dispose undoes those registrations by owner.
 * The win presentation is optional, so each forwarding call tests for it first.
 */
#include "slots/reels/ReelSet.h"

#include "assets/IAssetAccess.h"
#include "platform/sound/Sound.h"
#include "slots/PayTable.h"
#include "slots/wins/WinDisplayEvents.h"

namespace vt {

// _config is declared first in the class, so the later initialisers can read it after the move.
// The symbol information is moved out of parts but the line layer is only copied, because
// buildWinLogic still takes the lines from parts.
ReelSet::ReelSet(IAssetAccess& assets, const PayTable& payTable, ReelSetConfig config, Parts parts,
                 double holdTintColor, double winTintColor, double backColor)
    : _config(std::move(config)),
      _winLines(parts.lines),
      _symbolInfo(std::move(parts.symbolInfo)),
      _symbolSize(_config.symbolSize),
      _payTable(&payTable),
      _bounceOffset(_config.bounceOffset),
      _bounceDuration(_config.bounceDuration),
      _heldReels(static_cast<std::size_t>(_config.heldFlags), false),
      _animationLayer(std::make_shared<Container>()),
      _interSpinTimer(std::make_unique<Timer>(0, 1)) {
  setMouseEnabled(false);
  // A required frame is fetched even if absent from the group, while an optional one is added only
  // when found. Either way it goes in first and lies below everything else.
  if (_config.frameRequired || assets.containsBitmap(_config.group, "Frame"))
    addChild(assets.getBitmap(_config.group, "Frame"));
  // This is the index just above the frame: 1 with a frame, 0 without.
  _lowLinesZ = numChildren();
  // The strip is required: a missing one is the catalogue's fatal error.
  _symbolsStrip = assets.getBitmap(_config.group, "Symbols")->bitmapData();
  buildReels(holdTintColor, winTintColor, backColor);
  _animationLayer->addChild(std::make_shared<Bitmap>());
  // Added after the reels, so effect pictures lie over the symbols.
  addChild(_animationLayer);
  // The pay-line layer goes in below it.
  _overlayZeroDefaultZ = numChildren() + 1;
  addOverlays(assets);
  // Taken before the line layer goes in, this count becomes the topmost index afterwards. With a
  // frame, five reels, the animation layer and one overlay it is 8, and the nine children then run
  // from 0 to 8.
  _highLinesZ = numChildren();
  // Inserting the lines here shifts every later child up by one, which is why the default index of
  // overlay 0 was noted with one added.
  addChildAt(_winLines, _lowLinesZ);
  // Must follow buildReels, since the presentation receives the finished reels.
  buildWinLogic(assets, parts);

  _interSpinTimer->addEventListener(Timer::TIMER, [this](Event&) { settleCurrentReel(); }, {this, "settle"});
  if (assets.containsSound(_config.group, _config.stopSound)) _stopSound = assets.getSound(_config.group, _config.stopSound);
  addEventListener(
      ADDED_TO_STAGE,
      [this](Event&) {
        // The check runs only the first time the window reaches the stage, because the listener
        // removes itself before doing its work.
        removeEventListener(ADDED_TO_STAGE, {this, "firstShown"});
        if (_symbolInfo) _symbolInfo->usingAVM1Media(true);
      },
      {this, "firstShown"});
}

// The frame listener captures this object, so it must be gone before the object is.
ReelSet::~ReelSet() { stopFrameRoutine(); }

void ReelSet::buildReels(double holdTintColor, double winTintColor, double backColor) {
  for (int i = 0; i < NumReels; ++i) {
    // Only the last reel can blur, for its wait after an anticipation.
    const bool lastReelBlur = i == NumReels - 1 && _config.lastReelsBlurSpeed != 0;
    auto reel = std::make_shared<Reel>(_symbolsStrip, _symbolInfo, _symbolSize, i, _payTable->currentReels(),
                                       _payTable->numRows(), 0, holdTintColor, winTintColor, backColor,
                                       std::vector<double>{}, lastReelBlur);
    // A machine has to give at least five corners, because at() throws on a shorter list.
    const Point corner = _config.reelCorners.at(static_cast<std::size_t>(i));
    reel->setX(corner.x);
    reel->setY(corner.y);
    addChild(reel);
    _reels.push_back(reel);
  }
}

void ReelSet::addOverlays(IAssetAccess& assets) {
  for (int k = 0; k < NumReels; ++k) {
    const std::string name = "reel-overlay" + std::to_string(k);
    // Overlays are optional for each reel. A missing one leaves a null entry, which
    // moveReelOverlayZ tests for.
    if (!assets.containsBitmap(_config.group, name)) continue;
    auto overlay = assets.getBitmap(_config.group, name);
    const Point corner = _config.overlayCorners.at(static_cast<std::size_t>(k));
    overlay->setX(corner.x);
    overlay->setY(corner.y);
    addChild(overlay);
    _overlays[static_cast<std::size_t>(k)] = overlay;
  }
}

void ReelSet::buildWinLogic(IAssetAccess& assets, Parts& parts) {
  // Without a factory _winLogic stays null: the show calls then do nothing and the tryShow calls
  // return 0.
  if (!parts.makeWinLogic) return;
  std::shared_ptr<Sound> winSound;
  if (assets.containsSound(_config.group, _config.winSound)) winSound = assets.getSound(_config.group, _config.winSound);
  // The list is copied but the reels are shared, so the presentation animates the same reels that
  // spin.
  WinDisplays::Reels reels(_reels.begin(), _reels.end());
  _winLogic = parts.makeWinLogic(std::move(reels), _config.useMask, parts.lines, winSound, _symbolInfo);
  _winLogic->addEventListener(
      MoveReelOverlayEvent::MOVE_REEL_OVERLAY_Z,
      [this](Event& e) { moveReelOverlayZ(e.as<MoveReelOverlayEvent>().newPosition()); }, {this, "overlayZ"});
  _winLogic->addEventListener(
      MoveLineEvent::MOVE_LINE_Z, [this](Event& e) { moveLineZ(e.as<MoveLineEvent>().newPosition()); }, {this, "lineZ"});
  // Each part shown reaches the reel set's own listeners once, as it was sent.
  _winLogic->addEventListener(
      PartWinDisplayedEvent::PART_WIN_DISPLAYED,
      [this](Event& e) {
        auto copy = e.clone();
        dispatchEvent(*copy);
      },
      {this, "partWin"});
}

void ReelSet::showWins(const std::vector<WinLine>& lines, double winDisplayTime, Money winTotal,
                       const ScattersInfo& scats) {
  if (_winLogic) _winLogic->startWinDisplay(lines, winDisplayTime, winTotal, &scats);
}

void ReelSet::showFinalWins(const std::vector<WinLine>& lines, const ScattersInfo* scats) {
  if (_winLogic) _winLogic->startFinalWinDisplay(lines, scats);
}

int ReelSet::tryShowSuperWild(const ScattersInfo& scatters, const SymbolOverlay& overlay,
                              OptionalSymbol superWildSymbol, int hiddenSymbol, int numOfHiddenSyms,
                              const SymbolOverlay& stickyOverlay, OptionalSymbol stickyInPlaceSymbol,
                              bool showingSticky, int hiddenRevealAnimSymbol, bool stickySpinsEnded,
                              int forceRevealPeriod) {
  return _winLogic ? _winLogic->tryShowSuperWild(scatters, overlay, superWildSymbol, hiddenSymbol, numOfHiddenSyms,
                                                 stickyOverlay, stickyInPlaceSymbol, showingSticky,
                                                 hiddenRevealAnimSymbol, stickySpinsEnded, forceRevealPeriod)
                   : 0;
}

int ReelSet::tryShowHiddenSymbols(int initialDelay, const std::vector<std::shared_ptr<Sound>>* hiddenRevealSounds) {
  return _winLogic ? _winLogic->tryShowHiddenSymbols(initialDelay, hiddenRevealSounds) : 0;
}

// Corners are kept in this container's coordinates and converted on each call, so the result
// follows a moved window. A reel number outside the list throws.
Point ReelSet::getReelPositionCoOrds(int reelNum) const {
  return localToGlobal(_config.reelCorners.at(static_cast<std::size_t>(reelNum)));
}

BitmapPtr ReelSet::getSymbolImage(int symbol) const {
  auto cell = std::make_shared<BitmapData>(static_cast<int>(_symbolSize.width), static_cast<int>(_symbolSize.height),
                                           true, 0x00000000);
  // Symbols lie one below the other on the strip: with cells 133 high, symbol 3 is copied from y =
  // 399. Without a strip the picture stays fully transparent.
  if (_symbolsStrip)
    cell->copyPixels(*_symbolsStrip, {0, symbol * _symbolSize.height, _symbolSize.width, _symbolSize.height}, {0, 0});
  return std::make_shared<Bitmap>(cell);
}

void ReelSet::normalDisplay() {
  for (const ReelPtr& reel : _reels) reel->stopShowingWin(_config.normalDisplayAllDone);
}

void ReelSet::showLines(int lines) { _winLines->showLines(lines); }

void ReelSet::showJustSelectedLine(int lines) { _winLines->showUsersLines(lines); }

void ReelSet::hideLinesAndResetTabs() {
  _winLines->hideAllLines();
  _winLines->resetTabs();
}

void ReelSet::moveLineZ(const std::string& newPosition) {
  // setChildIndex works only on a child of this container, so a line layer moved elsewhere is left
  // alone.
  if (!_winLines || _winLines->parent() != this) return;
  setChildIndex(_winLines, newPosition == "Top" ? _highLinesZ : _lowLinesZ);
}

// Only overlay 0 can be moved. A word other than "Top" or "Bottom" puts it back at its default
// index, and the result is capped at the last child.
void ReelSet::moveReelOverlayZ(const std::string& newPosition) {
  const DisplayObjectPtr& overlay = _overlays[0];
  if (!overlay || overlay->parent() != this) return;
  const int top = numChildren() - 1;
  const int index = newPosition == "Bottom" ? _lowLinesZ : newPosition == "Top" ? _highLinesZ : _overlayZeroDefaultZ;
  setChildIndex(overlay, std::min(index, top));
}

// A second call does nothing. The frame routine and the timer stop first, so no settle can start
// while the rest is taken apart.
void ReelSet::dispose() {
  if (_disposed) return;
  _disposed = true;
  stopFrameRoutine();
  _spining = false;
  _interSpinTimer->stop();
  _interSpinTimer->removeListenersOf(this);
  for (const ReelPtr& reel : _reels) reel->removeListenersOf(this);
  removeListenersOf(this);
  if (_symbolInfo) _symbolInfo->dispose();
  if (_winLogic) {
    // Our listeners go before the presentation is disposed, so nothing it sends while closing
    // comes back here.
    _winLogic->removeListenersOf(this);
    _winLogic->dispose();
  }
  _stopSound.reset();
}

}  // namespace vt
