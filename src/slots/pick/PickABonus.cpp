/*
 * Lays a selector symbol over each offered reel cell, lets the player click one, and reports its
 * index in a BonusPickerEvent. Three timers drive the sequence: the constructor starts the fade,
 * whose last step opens the overlay to clicks, and a valid click starts the other two, which
 * reveal the symbols not selected and end the pick. Cells and locations share one index, which is
 * also the index reported. The timer handlers hold a bare pointer to the overlay, so both the
 * destructor and dispose() drop them.
 */
#include "slots/pick/PickABonus.h"

#include "slots/pick/BonusPickerEvent.h"

#include <cmath>
#include <limits>

#include "app/game/GameSettings.h"
#include "app/util/Utility.h"
#include "effects/EffectParams.h"
#include "platform/clip/Clip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "slots/IReelSetView.h"
#include "slots/reels/ISymbolInfo.h"

namespace vt {

namespace {
// A private copy of a shared effect chain, so that moving its stages to a cell leaves the original alone.
TweenStageListPtr copyChain(const TweenStageListPtr& chain) {
  auto copy = std::make_shared<TweenStageList>();
  if (!chain) return copy;
  // Copies the stages themselves, not just the pointers to them. A null stage keeps its place, so
  // indexes match the original chain.
  for (const auto& stage : *chain) copy->push_back(stage ? std::make_shared<TweenStageParams>(*stage) : nullptr);
  return copy;
}

// The size a clip was authored at; other display objects count at their own size.
Point authoredSize(const DisplayObject& media) {
  if (const auto* clip = dynamic_cast<const Clip*>(&media))
    return {double(clip->parts().descriptor.frameWidth), double(clip->parts().descriptor.frameHeight)};
  return {media.width(), media.height()};
}
}  // namespace

PickABonus::PickABonus(std::shared_ptr<IReelSetView> reels, std::vector<BonusPickLocation> locations, int selector,
                       std::vector<int> selectedSyms, std::vector<int> notSelectedSyms,
                       std::shared_ptr<Sound> warningSound, DisplayObjectPtr warningDisplay, int timeout,
                       int nonSelectDelay, DisplayObjectPtr backGround)
    : _reels(std::move(reels)),
      _locations(std::move(locations)),
      _selectedSyms(std::move(selectedSyms)),
      _notSelectedSyms(std::move(notSelectedSyms)),
      _timeout(timeout),
      _warningSound(std::move(warningSound)),
      _warningDisplay(std::move(warningDisplay)),
      _pickedItem(std::numeric_limits<double>::quiet_NaN()),
      _fadeTimer(std::make_unique<Timer>(FADE_STEP_MS, FADE_STEPS)),
      _selectedTimer(std::make_unique<Timer>(SELECTED_EFFECT_MS, 1)),
      _notSelectedTimer(std::make_unique<Timer>(nonSelectDelay, 1)) {
  // A background handed in is only shown, faded and hidden here; it is not added as a child, and
  // _externalBackground keeps finish() and dispose() from removing it. The panel made otherwise is
  // a child of the overlay.
  if (backGround) {
    _background = std::move(backGround);
    _externalBackground = true;
    _background->setVisible(true);
  } else {
    auto panel = std::make_shared<Shape>();
    panel->graphics().beginFill(0x000000, PANEL_ALPHA);
    panel->graphics().drawRoundRect(0, 0, GameSettings::GameSize.x, GameSettings::GameSize.y, PANEL_CORNER);
    panel->graphics().endFill();
    _background = panel;
    addChild(_background);
  }
  _symbolInfo = _reels->firstReelSymbolInfo();
  _symbolSize = _reels->getSymbolSize();
  _background->setAlpha(0);

  // The selector's effect repeats as often as it fits whole into the timeout: 10000 over a win
  // length of 3000 gives 3. A timeout or length of 0 gives one run, which also avoids a division
  // by zero.
  const int winLength = _symbolInfo->getWinLength(selector);
  const int count = _timeout != 0 && winLength > 0 ? _timeout / winLength : 1;
  _cells.resize(_locations.size());
  // Only the first cell gets the sound, so it does not start once for each cell.
  for (std::size_t i = 0; i < _cells.size(); ++i) showSymbol(i, selector, i == 0, winLength, count);

  _fadeTimer->addEventListener(Timer::TIMER, [this](Event&) { fadeStep(); });
  _selectedTimer->addEventListener(Timer::TIMER, [this](Event&) { finish(); });
  _notSelectedTimer->addEventListener(Timer::TIMER, [this](Event&) { showNotSelected(); });
  // The owner tag lets dispose() take this listener off through removeListenersOf(this).
  addEventListener(MouseEvent::CLICK, [this](Event& event) { onClick(event); }, {this, "pick"});
  _fadeTimer->start();
}

PickABonus::~PickABonus() { dropTimers(); }

Point PickABonus::cellPosition(std::size_t cell) const {
  const BonusPickLocation& location = _locations[cell];
  Point p = _reels->getReelPositionCoOrds(location.reel);
  const DisplayObject* reelSet = _reels->reelSetDisplay();
  if (reelSet && reelSet->parent()) p = reelSet->parent()->globalToLocal(p);
  return {p.x, p.y + _symbolSize.height * location.line};
}

// Replaces whatever the cell shows. The picture comes from the symbol's media if it has any, else
// from a bitmap of its asset if the chain has a sprite or pan effect, else from the reel set's own
// symbol image.
void PickABonus::showSymbol(std::size_t index, int symbol, bool withSound, Millis repeatTime, int count) {
  Cell& cell = _cells[index];
  removeItem(cell);
  const Point p = cellPosition(index);
  cell.chain = copyChain(_symbolInfo->getTweenParams(symbol));
  TweenStageList& chain = *cell.chain;
  Point placed = p;
  if (_symbolInfo->hasMedia(symbol)) {
    cell.item = _symbolInfo->getMedia(symbol, static_cast<int>(index));
  } else if (EffectParams::spriteEffectSpecified(chain) || EffectParams::panEffectSpecified(chain, std::nullopt, true)) {
    cell.item = std::make_shared<Bitmap>(_symbolInfo->getAsset(symbol));
    // This bitmap stays at the origin; the pan stages get the cell's corner separately in the loop
    // below.
    placed = {0, 0};
  } else {
    cell.item = _reels->getSymbolImage(symbol);
  }
  // Without a picture the cell keeps neither item nor player, so other methods test both for null.
  if (!cell.item) return;
  if (_symbolInfo->hasMedia(symbol)) {
    const Point size = _symbolInfo->getMediaSize(symbol);
    const Point reached = Utility::setClipSize(*cell.item, authoredSize(*cell.item), size.x, size.y,
                                               _symbolInfo->getScalingNominalSize(symbol));
    // Centres the scaled media in the cell: a width of 80 in a cell of 100 starts 10 in. Media
    // whose origin is its centre moves on by half its own size, here to 50.
    placed = {p.x + (_symbolSize.width - reached.x) / 2, p.y + (_symbolSize.height - reached.y) / 2};
    if (_symbolInfo->getMediaCenterIsOrigin(symbol)) placed = {placed.x + reached.x / 2, placed.y + reached.y / 2};
  }
  cell.item->setX(placed.x);
  cell.item->setY(placed.y);
  for (std::size_t k = 0; k < chain.size(); ++k) {
    if (EffectParams::panEffectSpecified(chain, k))
      EffectParams::updatePanPosition(chain, p, k);
    else
      EffectParams::updatePositions(chain, placed, k);
  }
  cell.item->setVisible(false);
  addChild(cell.item);
  const bool sound = withSound && _symbolInfo->hasSound(symbol);
  cell.player = std::make_shared<MTween>(cell.item, sound ? _symbolInfo->getSound(symbol) : nullptr);
  cell.player->start(cell.chain, repeatTime, 0, count);
}

// Stops and disposes the player before letting go of the item it animates. Both pointers end up
// null, so calling this on an empty cell does nothing.
void PickABonus::removeItem(Cell& cell) {
  if (cell.player) {
    if (cell.player->isRunning()) cell.player->reset();
    cell.player->dispose();
    cell.player = nullptr;
  }
  if (cell.item) {
    if (getChildIndex(cell.item) >= 0) removeChild(cell.item);
    if (auto* picture = dynamic_cast<Bitmap*>(cell.item.get())) picture->setBitmapData(nullptr);
    cell.item = nullptr;
  }
}

void PickABonus::fadeStep() {
  // The alpha rises with the timer's count: step 5 of 10 would give 0.5, and the last step gives
  // 1.
  _background->setAlpha(double(_fadeTimer->currentCount()) / FADE_STEPS);
  if (_fadeTimer->currentCount() < FADE_STEPS) return;
  _fadeTimer->reset();
  _takingClicks = true;
}

// Edges count as inside, so a point on the border of two neighbouring cells goes to the one listed
// first. Returns -1 when no cell is hit.
int PickABonus::cellAt(Point p) const {
  for (std::size_t i = 0; i < _locations.size(); ++i) {
    const Point corner = cellPosition(i);
    if (p.x >= corner.x && p.x <= corner.x + _symbolSize.width && p.y >= corner.y &&
        p.y <= corner.y + _symbolSize.height)
      return static_cast<int>(i);
  }
  return -1;
}

void PickABonus::onClick(Event& event) {
  if (!_takingClicks) return;
  const auto& mouse = event.as<MouseEvent>();
  // Closed before the click is worked out, so a second click cannot start another pick; a miss
  // opens it again.
  _takingClicks = false;
  _selectedTimer->reset();
  _notSelectedTimer->reset();
  const int pick = cellAt(globalToLocal({mouse.stageX(), mouse.stageY()}));
  // A cell beyond the end of _selectedSyms has no symbol to reveal and counts as a miss.
  if (pick < 0 || static_cast<std::size_t>(pick) >= _selectedSyms.size()) {
    _takingClicks = true;
    return;
  }
  for (auto& cell : _cells)
    if (cell.player) cell.player->stop();
  _pickedItem = pick;
  const int selected = _selectedSyms[static_cast<std::size_t>(pick)];
  const TweenStageListPtr chain = _symbolInfo->getTweenParams(selected);
  // The overlay ends when the picked symbol's effects have run. With effects of 2000 ms and a
  // nonSelectDelay of 500, the other cells are revealed at 500 and finish() runs at 2000; with a
  // longer nonSelectDelay, finish() cancels that reveal.
  _selectedTimer->setDelay(static_cast<Millis>(chain ? EffectParams::getEffectsDuration(*chain) : 0));
  showSymbol(static_cast<std::size_t>(pick), selected, true, 0, 0);
  _selectedTimer->start();
  _notSelectedTimer->start();
}

// Symbols are handed out in order to the cells not picked: with cell 1 picked out of three and
// symbols 7 and 8, cell 0 gets 7 and cell 2 gets 8. When the symbols run out, the remaining cells
// keep their stopped selector.
void PickABonus::showNotSelected() {
  std::size_t next = 0;
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    if (static_cast<double>(i) == _pickedItem) continue;
    if (next >= _notSelectedSyms.size()) break;
    showSymbol(i, _notSelectedSyms[next++], false, 0, 0);
  }
}

void PickABonus::finish() {
  // The not-selected reveal has nothing left to show on once the overlay is emptied.
  _notSelectedTimer->reset();
  if (_externalBackground)
    _background->setVisible(false);
  else if (getChildIndex(_background) >= 0)
    removeChild(_background);
  for (auto& cell : _cells) removeItem(cell);
  // Dispatched last, so listeners find the overlay already emptied and nothing here touches its
  // members afterwards.
  dispatchEvent(BonusPickerEvent(_pickedItem));
}

// Also runs from the destructor after dispose() has cleared the timers, hence the null test.
void PickABonus::dropTimers() {
  for (auto* timer : {_fadeTimer.get(), _selectedTimer.get(), _notSelectedTimer.get()})
    if (timer) {
      timer->reset();
      timer->removeAllEventListeners();
    }
}

void PickABonus::dispose() {
  if (_background) {
    _background->setVisible(false);
    if (!_externalBackground && getChildIndex(_background) >= 0) removeChild(_background);
  }
  // Items and players go while _cells still holds them, and the listeners and timers are dropped
  // before the lists that their handlers index are cleared.
  for (auto& cell : _cells) removeItem(cell);
  _takingClicks = false;
  removeListenersOf(this);
  dropTimers();
  _fadeTimer = nullptr;
  _selectedTimer = nullptr;
  _notSelectedTimer = nullptr;
  _locations.clear();
  _selectedSyms.clear();
  _notSelectedSyms.clear();
  _cells.clear();
}

}  // namespace vt
