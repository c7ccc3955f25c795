/*
 * Relays between a reel window and the screen: calls go down to the window or its win
 * presentation, and their events come back up, raised on this object. The constructor registers
 * the listeners under this object as owner, and dispose removes them by that owner. The win
 * presentation has to exist at construction for its events to be relayed.
 */
#include "games/mainslots/LiveReelSet.h"

#include "slots/wins/WinDisplayEvents.h"

namespace vt {

LiveReelSet::LiveReelSet(ReelSetPtr window) : _window(std::move(window)) { listen(); }

LiveReelSet::~LiveReelSet() { dispose(); }

std::shared_ptr<LiveReelSet> LiveReelSet::openingOn(ReelSetPtr window, const SlotsMaths& maths) {
  auto reels = std::make_shared<LiveReelSet>(std::move(window));
  std::vector<int> stops;
  const auto& positions = *maths.reelPositions();
  for (int reel = 0; reel < positions.numReels(); ++reel) stops.push_back(positions[reel]);
  reels->setReelStops(stops);
  return reels;
}

// The reel's own listener is added once here, before any spin, so it runs ahead of the one the
// window adds for each landing: the screen hears of reel k before the wait for reel k + 1 starts.
void LiveReelSet::listen() {
  const auto& reels = _window->reels();
  for (std::size_t k = 0; k < reels.size(); ++k)
    reels[k]->addEventListener(
        Reel::FINISHED_BOUNCE, [this, k](Event&) { dispatchEvent(ReelLandedEvent(static_cast<int>(k))); },
        {this, "landed"});
  _window->addEventListener(ReelSet::FINISHED_SPINING, [this](Event&) { dispatchEvent(Event(FINISHED_SPINING)); },
                            {this, "spun"});
  // The window already passes each part shown on to its own listeners.
  _window->addEventListener(
      PartWinDisplayedEvent::PART_WIN_DISPLAYED,
      [this](Event& e) {
        // The event in hand belongs to the window's own dispatch, so a copy is raised here and
        // keeps the part's details.
        auto copy = e.clone();
        dispatchEvent(*copy);
      },
      {this, "part"});
  const auto& presentation = _window->winLogic();
  if (!presentation) return;
  // Each lambda copies the pointer to the event name, so it does not depend on the loop's
  // temporary list.
  for (const std::string* type : {&WINS_DISPLAYED, &WIN_DISPLAY_FINISHED, &ENABLE_SKIP, &DISABLE_SKIP})
    presentation->addEventListener(*type, [this, type](Event&) { dispatchEvent(Event(*type)); }, {this, *type});
}

void LiveReelSet::skipSpin(bool isPossibleBonus, Millis lastSpinDelay) {
  _window->skipSpin(isPossibleBonus, static_cast<int>(lastSpinDelay));
}

// An index outside the reels, negative ones included, makes at() throw instead of reading past the
// end.
int LiveReelSet::reelStop(int reel) const { return _window->reels().at(static_cast<std::size_t>(reel))->getStop(); }

void LiveReelSet::showWins(const std::vector<WinLine>& lines, Millis postWinDelay, Money winTotal,
                           const ScattersInfo& scatters) {
  _window->showWins(lines, static_cast<double>(postWinDelay), winTotal, scatters);
}

void LiveReelSet::skipWinDisplay() {
  if (const auto& presentation = _window->winLogic()) presentation->skipWinDisplay();
}

Millis LiveReelSet::symbolAnimTime(int symbol) const {
  const auto& presentation = _window->winLogic();
  return presentation ? presentation->symbolAnimTime(symbol) : 0;
}

void LiveReelSet::dispose() {
  if (_disposed) return;
  // Set before the teardown, so a second call, such as the destructor's after an explicit dispose,
  // returns at once.
  _disposed = true;
  // The window is shared and may outlive this object, while the listeners hold a bare this; they
  // go before the window is disposed.
  for (const ReelPtr& reel : _window->reels()) reel->removeListenersOf(this);
  _window->removeListenersOf(this);
  if (const auto& presentation = _window->winLogic()) presentation->removeListenersOf(this);
  _window->dispose();
}

}  // namespace vt
