/*
 * Adds a sprite-strip player for a winning symbol at the height of its row and keeps it in a list.
 * The top stop is fixed at construction, so the rows hold only for the reel position given there.
 */
#include "slots/reels/WinAnimation.h"

#include "app/log/Loging.h"
#include "platform/core/Scheduler.h"
#include "widgets/Animation.h"

namespace vt {

WinAnimation::WinAnimation(ISymbolInfoPtr symbolInfo, int reelNum, const Rectangle& symbolSize, int stop,
                           int totalStops)
    : _reelNum(reelNum), _reelStop(stop), _totalStops(totalStops), _symbolInfo(std::move(symbolInfo)),
      _symbolSize(symbolSize) {
  setMouseEnabled(false);
  setMouseChildren(false);
}

void WinAnimation::showAnimation(int stop, int symbol) {
  if (!_symbolInfo->hasAnimation(symbol)) return;
  // A stop beyond the point where the strip wraps gives a negative difference: with 20 stops, top
  // stop 19 and stop 1, -18 becomes row 2.
  int row = stop - _reelStop;
  if (row < 0) row += _totalStops;
  // A new cell every 2nd display frame.
  auto player = std::make_shared<Animation>(_symbolInfo->getAsset(symbol),
                                            Rectangle{0, 0, _symbolSize.width, _symbolSize.height}, 2,
                                            _symbolInfo->getFrameCount(symbol));
  addChild(player);
  player->setY(_symbolSize.height * row);
  player->play();
  _players.push_back(player);
  if (TESTMODE)
    Loging::log(std::to_string(Scheduler::current().now()) + ": starting win anim for reel=" + std::to_string(_reelNum) +
                " ,row= " + std::to_string(row) + " ,symbol=" + std::to_string(symbol));
}

}  // namespace vt
