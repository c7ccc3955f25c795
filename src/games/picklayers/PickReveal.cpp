/*
 * Draws items at random for the player and uncovers those left at the end of a game. The draws
 * touch an item through its ordinary click, so the pick itself runs in the screen, which may end
 * the game inside that call; items are therefore held by a shared pointer while touched. The
 * end-of-game reveals make no pick and work through the callbacks in Show. The single draw is the
 * one part with state: a timer that repeats until an item is taken, the picks run out or it is
 * stopped.
 */
#include "games/picklayers/PickReveal.h"

#include <algorithm>
#include <string>

#include "app/game/GameSettings.h"
#include "app/log/Loging.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"

namespace vt {

bool PickReveal::okForDualPick(const AdvPickMaths& maths, int itemNum) {
  if (!maths.dualPickEnabled()) return true;
  // A quantity item is due while the maths picks quantities, else a multiplier item.
  return maths.isMultiplierType(itemNum) != maths.pickingQuantity();
}

// Both limits move by the border towards the origin: on a width of 800 with border 40, x passes
// between -40 and 760. For a left edge and half a width, that means the middle is on the screen.
bool PickReveal::onScreen(double x, double y, double border) {
  const auto& size = GameSettings::GameSize;
  return -border < x && x < size.x - border && -border < y && y < size.y - border;
}

void PickReveal::revealAllDraw(const Items& items, const AdvPickMaths& maths, const std::function<bool()>& stillThere) {
  const std::size_t count = items.size();
  std::vector<std::size_t> drawn;
  std::string list = " ";
  // An attempt is spent even when the item drawn is not idle, so fewer than maxPicks items may be
  // touched.
  for (int attempt = 0; attempt < maths.maxPicks() && maths.clicked() < maths.maxPicks(); ++attempt) {
    auto qualifies = [&](std::size_t n) {
      return std::find(drawn.begin(), drawn.end(), n) == drawn.end() && okForDualPick(maths, static_cast<int>(n));
    };
    bool anyLeft = false;
    // The redraw loop below ends only on an item that qualifies, so without this check it would
    // spin for ever once none is left.
    for (std::size_t n = 0; n < count; ++n) anyLeft = anyLeft || qualifies(n);
    if (!anyLeft) break;
    std::size_t index = 0;
    do {
      index = Random::shared().index(count);
    } while (!qualifies(index));
    drawn.push_back(index);
    list += std::to_string(index) + " ";
    Loging::log("items picked for auto reveal = " + list);
    // The list may be the screen's own, which a touch that ends the game clears.
    const SuperPickItemPtr item = items[index];
    if (item->State() == SuperPickItem::STATE_IS_IDLE) item->mouseClick();
    // After a touch that dropped the screen, neither the items nor the maths may be read again, so
    // this comes before the loop's condition.
    if (!stillThere()) return;
  }
}

void PickReveal::revealAtGameEnd(const Items& items, bool beforeResultReveals, const Show& show) {
  if (!beforeResultReveals) {
    revealPickMultipliersOnScreen(items, 0, items.size(), true, show);
    return;
  }
  for (std::size_t n = 0; n < items.size(); ++n) revealPickOnScreen(items, n, show);
}

void PickReveal::revealPickMultipliersOnScreen(const Items& items, std::size_t first, std::size_t end,
                                               bool fullOpacity, const Show& show) {
  for (std::size_t n = first; n < end && n < items.size(); ++n) {
    SuperPickItem& item = *items[n];
    if (item.State() != SuperPickItem::STATE_IS_IDLE) continue;
    // The value comes first because the caption shown next carries it. This callback must be set,
    // while showCaptionWindow may be empty.
    show.setItemShow(item);
    if (item.CaptionMode() != SuperPickItem::CAPTION_USE_DEFINED)
      item.showResultMessage();
    else if (show.showCaptionWindow)
      show.showCaptionWindow(item);
    if (fullOpacity) item.setAlpha(1);
  }
}

void PickReveal::revealPickOnScreen(const Items& items, std::size_t itemNum, const Show& show) {
  if (itemNum >= items.size() || items[itemNum]->State() != SuperPickItem::STATE_IS_IDLE) return;
  items[itemNum]->idleHide();
  items[itemNum]->showBeforeResultItem();
  // The one-item range checks for idle again, so the calls above must leave the state idle for the
  // value to appear.
  revealPickMultipliersOnScreen(items, itemNum, itemNum + 1, false, show);
}

// The tick listener captures this object, and the scheduler may keep the timer longer, so the
// listener has to go first.
PickReveal::~PickReveal() { stop(); }

void PickReveal::revealOne(std::function<const Items&()> items, std::function<const AdvPickMaths&()> maths) {
  // A draw already running is replaced, so two timers never compete.
  stop();
  _items = std::move(items);
  _maths = std::move(maths);
  _ticks = std::make_shared<Timer>(REVEAL_ONE_PERIOD);
  _ticks->addEventListener(Timer::TIMER, [this](Event&) { tick(); }, {this, "revealOne"});
  _ticks->start();
}

void PickReveal::stop() {
  if (!_ticks) return;
  _ticks->stop();
  _ticks->removeListenersOf(this);
  // The timer may be raising the tick that stops it: it is let go at the end of the tick.
  if (Scheduler* scheduler = Scheduler::installed()) scheduler->keepAlive(_ticks);
  _ticks.reset();
}

void PickReveal::tick() {
  const AdvPickMaths& maths = _maths();
  const Items& items = _items();
  if (maths.clicked() >= maths.maxPicks() || items.empty()) {
    stop();
    return;
  }
  const std::size_t n = Random::shared().index(items.size());
  // With dual pick a draw of the wrong kind waits for the next tick.
  if (!okForDualPick(maths, static_cast<int>(n))) return;
  const SuperPickItemPtr item = items[n];
  if (item->State() != SuperPickItem::STATE_IS_IDLE || !onScreen(item->x(), item->y(), item->width() / 2)) return;
  // Stopping before the click matters: the click may run the screen's own dispose, and no further
  // tick may pick a second item.
  stop();
  item->idleFreeze();
  item->mouseClick();
}

}  // namespace vt
