/*
 * Runs a spin and a win presentation as chains of timed steps. A spin goes from startRolling()
 * through tryLandFirst() to land() and landed(), which call each other reel by reel until
 * FINISHED_SPINING; _nextReel divides landed reels from rolling ones. Wins go from showWins()
 * through presentLine() and presentScatters() to endPresentation(). Each chain has its own
 * one-step timer, and listeners may change the state during an event, so the code checks it again
 * afterwards.
 */
#include "games/mainslots/SimpleReelSet.h"

#include <algorithm>
#include <cmath>

#include "assets/IAssetAccess.h"
#include "games/mainslots/MainSlotsConstants.h"

namespace vt {

namespace {
constexpr Millis SCATTER_ANIM_TIME = 1500;
}

SimpleReelSet::SimpleReelSet(IAssetAccess& assets, ReelStripPtr strips, const std::vector<int>& stops)
    : _strips(std::move(strips)), _stops(stops), _spinOffsets(NUM_REELS, 0), _stepTimer(std::make_unique<Timer>(STEP_TIME)) {
  // Pads missing stops with 0 so that the lookups for all five reels stay in range.
  _stops.resize(NUM_REELS, 0);
  if (assets.containsBitmap(MainSlotsConstants::GAME_NAME, "Symbols"))
    _symbols = assets.getBitmap(MainSlotsConstants::GAME_NAME, "Symbols")->bitmapData();
  _cells.resize(NUM_REELS);
  for (int reel = 0; reel < NUM_REELS; ++reel) {
    for (int row = 0; row < NUM_ROWS; ++row) {
      auto cell = std::make_shared<Bitmap>(_symbols);
      cell->setX(REEL_X[reel]);
      cell->setY(REEL_Y + row * SYMBOL_SIZE);
      _view->addChild(cell);
      _cells[static_cast<std::size_t>(reel)].push_back(cell);
    }
    showStops(reel, _stops[static_cast<std::size_t>(reel)]);
  }
  _view->addChild(_animationLayer);
  _stepTimer->addEventListener(Timer::TIMER, [this](Event&) { stepSpinningReels(); });
}

SimpleReelSet::~SimpleReelSet() { dispose(); }

Point SimpleReelSet::reelPositionCoOrds(int reel) const {
  Point local{REEL_X[std::clamp(reel, 0, NUM_REELS - 1)], REEL_Y};
  return {local.x + _view->x(), local.y + _view->y()};
}

void SimpleReelSet::showStops(int reel, int topStop) {
  if (!_strips || !_symbols) return;
  const int length = _strips->getReelLength(reel);
  for (int row = 0; row < NUM_ROWS; ++row) {
    // Wraps past the strip's end: with length 30 and top stop 29 the rows show stops 29, 0 and 1.
    const int symbol = _strips->stop2Symbol({reel, (topStop + row) % length});
    // The symbol strip is vertical, so symbol 3 is cut from y = 363.
    _cells[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)]->setScrollRect(
        Rectangle{0, symbol * SYMBOL_SIZE, SYMBOL_SIZE, SYMBOL_SIZE});
  }
}

void SimpleReelSet::startRolling() {
  _spinning = true;
  _upToSpeed = false;
  _skipping = false;
  _skipKeepsLastWait = false;
  _targets.clear();
  _nextReel = 0;
  _gap = MainSlotsConstants::REEL_GAP;
  _blurLast = false;
  _stepTimer->start();
  _landing.after(SPIN_UP_TIME, [this] {
    _upToSpeed = true;
    tryLandFirst();
  });
}

void SimpleReelSet::setNewPositions(const std::vector<int>& stops) {
  _targets = stops;
  tryLandFirst();
}

// Called both when the spin-up ends and when targets arrive; whichever comes second lands reel 0.
// Once _nextReel has moved on, later calls do nothing.
void SimpleReelSet::tryLandFirst() {
  if (_spinning && _upToSpeed && _nextReel == 0 && _targets.size() >= NUM_REELS && !_landing.waiting())
    land(0, true);
}

void SimpleReelSet::land(int reel, bool bounce) {
  _stops[static_cast<std::size_t>(reel)] = _targets[static_cast<std::size_t>(reel)];
  showStops(reel, _stops[static_cast<std::size_t>(reel)]);
  // Moved on before the bounce, so stepSpinningReels() no longer rolls this reel.
  _nextReel = reel + 1;
  _inBounce = bounce;
  if (bounce)
    _landing.after(BOUNCE_TIME, [this, reel] { landed(reel); });
  else
    landed(reel);
}

// A reel has landed: the screen hears of it first and may set the gap before the next one.
void SimpleReelSet::landed(int reel) {
  _inBounce = false;
  dispatchEvent(ReelLandedEvent(reel));
  // A listener may have disposed the set or called setReelStops(), and then no further reel may
  // land.
  if (_disposed || !_spinning) return;
  if (reel == NUM_REELS - 1) {
    _spinning = false;
    _stepTimer->stop();
    _landing.clean();
    dispatchEvent(Event(FINISHED_SPINING));
    return;
  }
  const int next = reel + 1;
  // With a possible bonus, a skip while reel 1 is awaited lands reels 1, 2 and 3 at once, and reel
  // 4 still waits the gap.
  const bool lastWithWait = next == NUM_REELS - 1 && _skipKeepsLastWait;
  if (_skipping && !lastWithWait)
    land(next, false);
  else
    _landing.after(_gap, [this, next] { land(next, !_skipping); });
}

void SimpleReelSet::skipSpin(bool isPossibleBonus, Millis lastSpinDelay) {
  // A skip counts only after the first reel has started landing; before that the request is
  // dropped, not remembered.
  if (!_spinning || _targets.size() < NUM_REELS || _nextReel == 0) return;
  _skipping = true;
  _skipKeepsLastWait = isPossibleBonus;
  // If the last reel is already the one awaited, the gap no longer matters, because it lands right
  // below.
  if (isPossibleBonus && _nextReel < NUM_REELS - 1) _gap = lastSpinDelay;
  if (_inBounce) return;  // the reel in its bounce finishes it; the rest follow at once
  if (_landing.waiting()) land(_nextReel, false);
}

void SimpleReelSet::stepSpinningReels() {
  if (!_strips) return;
  for (int reel = _nextReel; reel < NUM_REELS; ++reel) {
    auto& offset = _spinOffsets[static_cast<std::size_t>(reel)];
    offset = (offset + 1) % std::max(1, _strips->getReelLength(reel));
    showStops(reel, offset);
  }
}

// Cancels a running spin without raising FINISHED_SPINING. Reels beyond the end of a shorter list
// keep their stops.
void SimpleReelSet::setReelStops(const std::vector<int>& stops) {
  _landing.clean();
  _stepTimer->stop();
  _spinning = false;
  for (int reel = 0; reel < NUM_REELS && reel < static_cast<int>(stops.size()); ++reel) {
    _stops[static_cast<std::size_t>(reel)] = stops[static_cast<std::size_t>(reel)];
    showStops(reel, stops[static_cast<std::size_t>(reel)]);
  }
}

Millis SimpleReelSet::symbolAnimTime(int symbol) const {
  if (symbol == 7) return 1000;
  if (symbol == 8) return 1600;
  return 1500;
}

// For two lines of symbols 7 and 8, no scatters and a post-win delay of 500, the lines start at
// 1000 and 2000 ms, WINS_DISPLAYED comes at 3600 and WIN_DISPLAY_FINISHED at 4100.
void SimpleReelSet::showWins(const std::vector<WinLine>& lines, Millis postWinDelay, Money,
                             const ScattersInfo& scatters) {
  _lines = lines;
  _scatterInfo = scatters;
  _postWinDelay = postWinDelay;
  if (_lines.empty()) {
    presentScatters();
    return;
  }
  dispatchEvent(Event(ENABLE_SKIP));
  _presentation.after(ALL_LINES_TIME, [this] { presentLine(0); });
}

void SimpleReelSet::presentLine(std::size_t index) {
  if (index >= _lines.size()) {
    presentScatters();
    return;
  }
  const WinLine& line = _lines[index];
  const Millis time = symbolAnimTime(line.winSymbol);
  dispatchEvent(PartWinDisplayedEvent(line.win, line.number, time));
  // The listener may have disposed the set; arming the timer now would restart a finished
  // presentation.
  if (_disposed) return;
  _presentation.after(time, [this, index] { presentLine(index + 1); });
}

void SimpleReelSet::presentScatters() {
  if (!_scatterInfo.hasScatterWin() && !_scatterInfo.setForAnimate) {
    endPresentation();
    return;
  }
  dispatchEvent(Event(DISABLE_SKIP));
  if (_disposed) return;
  // Scatters belong to no pay line, so NaN stands in the line number's place.
  dispatchEvent(PartWinDisplayedEvent(Money(_scatterInfo.totalScatterWin), std::nan(""), SCATTER_ANIM_TIME));
  if (_disposed) return;
  _presentation.after(SCATTER_ANIM_TIME, [this] { endPresentation(); });
}

void SimpleReelSet::endPresentation() {
  dispatchEvent(Event(WINS_DISPLAYED));
  if (_disposed) return;
  if (_postWinDelay <= 0)
    dispatchEvent(Event(WIN_DISPLAY_FINISHED));
  else
    _presentation.after(_postWinDelay, [this] { dispatchEvent(Event(WIN_DISPLAY_FINISHED)); });
}

void SimpleReelSet::skipWinDisplay() {
  if (!_presentation.waiting()) return;
  // Drops the remaining lines but still goes through the scatter step, so a scatter win is shown
  // even after a skip.
  _lines.clear();
  presentScatters();
}

void SimpleReelSet::dispose() {
  if (_disposed) return;
  // Set before the cleanup, so a second call, such as the destructor's, returns at once, and a
  // method that is in the middle of an event stops when it resumes.
  _disposed = true;
  _landing.clean();
  _presentation.clean();
  if (_stepTimer) _stepTimer->stop();
  removeAllEventListeners();
}

}  // namespace vt
