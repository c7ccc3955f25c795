// The spin of the reel set: spin-up, the per-frame routine, the ordered stop chain and the skip.
#include <algorithm>

#include "slots/PayTable.h"
#include "slots/reels/ReelSet.h"
#include "widgets/MSoundControl.h"

namespace vt {
namespace {

std::vector<int> stopsOf(const IReelPositions& positions) {
  std::vector<int> stops;
  for (int i = 0; i < ReelSet::NumReels; ++i) stops.push_back(positions[i]);
  return stops;
}

}  // namespace

void ReelSet::setReelStops(const IReelPositions& stops) { setReelStops(stopsOf(stops)); }

void ReelSet::setReelStops(const std::vector<int>& stops) {
  // A waiting settle is cancelled first; otherwise the timer would later move a reel away from the
  // stop set here.
  _interSpinTimer->stop();
  stopFrameRoutine();
  // A short list leaves the later reels as they are, and extra entries are ignored. Listeners come
  // off before the stop is set, so it can't advance the stop chain.
  for (int i = 0; i < NumReels && i < static_cast<int>(stops.size()); ++i) {
    _reels[static_cast<std::size_t>(i)]->removeListenersOf(this);
    _reels[static_cast<std::size_t>(i)]->setReelStop(stops[static_cast<std::size_t>(i)]);
  }
  _spining = false;
  _skipping = false;
}

void ReelSet::startRolling() {
  // skipSpin overwrites the wait and sets the settle time to zero, so each spin starts again from
  // the configured values.
  _interSpinPeriod = _config.interSpinPeriod;
  _bounceOffset = _config.bounceOffset;
  _bounceDuration = _config.bounceDuration;
  hideLinesAndResetTabs();
  // Rolling again during a spin keeps the running routine, so the reels are not stepped twice per
  // frame.
  if (!_frameRoutine) {
    _scheduler = SchedulerRef::current();
    _frameRoutine = _scheduler->addFrameListener([this] { onFrame(); });
  }
  ++_spinNumber;
  _spining = true;
  _skipping = false;
  // Targets given before this call are forgotten, so setNewPositions has to come after
  // startRolling.
  _targetsKnown = false;
  _interSpinTimer->stop();
  for (int i = 0; i < NumReels; ++i) {
    _reels[static_cast<std::size_t>(i)]->removeListenersOf(this);
    // With a duration of 1000 ms and a step of 50 ms, reel 2 would spin up over 1100 ms.
    _reelSpin[static_cast<std::size_t>(i)].setUpSpin(_config.spinSpeed + _config.spinSpeedStep * i,
                                                     _config.spinDuration + _config.spinDurationStep * i,
                                                     _config.spinEaseName);
    _reels[static_cast<std::size_t>(i)]->startRolling(held(i));
  }
}

void ReelSet::setNewPositions(const IReelPositions& stops) { setNewPositions(stopsOf(stops)); }

void ReelSet::setNewPositions(const std::vector<int>& stops) {
  _nextStops = stops;
  // Always leaves five targets: a short list is filled with stop 0 and a long one is cut, so
  // settleCurrentReel can index it by reel.
  _nextStops.resize(NumReels, 0);
  _targetsKnown = true;
}

// During a spin this lasts only until a reel settles, as settleCurrentReel then gives it the pay
// table's current strips.
void ReelSet::setReelStrip(const ReelStripPtr& newStrip) {
  for (const ReelPtr& reel : _reels) reel->useNewStrip(newStrip);
}

void ReelSet::setHeldReels(const std::vector<bool>& reelsheld) { _heldReels = reelsheld; }

bool ReelSet::held(int reel) const {
  // A reel beyond the end of the list counts as not held.
  return reel >= 0 && static_cast<std::size_t>(reel) < _heldReels.size() && _heldReels[static_cast<std::size_t>(reel)];
}

void ReelSet::setHeldReelsTint() {
  const int listed = static_cast<int>(_heldReels.size());
  // With three entries and tintListedReelsOnly set, reels 3 and 4 keep the tint they have; without
  // it they are untinted.
  const int count = _config.tintListedReelsOnly ? std::min(listed, static_cast<int>(NumReels)) : NumReels;
  for (int i = 0; i < count; ++i) _reels[static_cast<std::size_t>(i)]->tintReel(held(i));
}

// Steps every profile, then every reel. A reel whose turn comes during the reel pass is stepped
// later in the same pass, so a hurried chain lands the remaining reels in one frame, in order.
void ReelSet::onFrame() {
  if (!_spining) return;
  const std::uint64_t spin = _spinNumber;
  for (int i = 0; i < NumReels && _spining && spin == _spinNumber; ++i) {
    ReelEaseSpin& profile = _reelSpin[static_cast<std::size_t>(i)];
    if (!profile.hasFired) profile.update();
    if (profile.reachedHalfWay()) _reels[static_cast<std::size_t>(i)]->halfWay();
    // A reel at full speed keeps turning until the targets are known. Each profile fires once, but
    // only reel 0 starts the chain; the others follow through onReelLanded.
    if (profile.isMaxSpeed() && !profile.hasFired && _targetsKnown) {
      profile.hasFired = true;
      if (i == 0) startReelBounce(0);
    }
  }
  // If a listener starts a new spin when the last reel lands, the rest of this pass is dropped, so
  // the new profiles wait for the next frame.
  for (int i = 0; i < NumReels && spin == _spinNumber; ++i)
    _reels[static_cast<std::size_t>(i)]->frameEntered(_reelSpin[static_cast<std::size_t>(i)]);
}

void ReelSet::startReelBounce(int reel) {
  while (reel < NumReels && held(reel)) ++reel;
  // Held reels are passed over: with reels 1 and 2 held, the landing of reel 0 leads straight to
  // reel 3. If no free reel is left, the spin ends here.
  if (reel >= NumReels) {
    finishSpin();
    return;
  }
  // Set before any wait, because the timer's listener settles whichever reel is current when it
  // fires.
  _currentReelNum = reel;
  _interSpinTimer->reset();
  _interSpinTimer->setDelay(_interSpinPeriod);
  const bool last = reel == NumReels - 1;
  if (_delayingLastReelsSpin && last) _reels[static_cast<std::size_t>(reel)]->setLastReelsBlurSpeed(_config.lastReelsBlurSpeed);
  // A hurried spin that may still bring a bonus keeps the wait for its last reel. After
  // skipSpin(true, 800), the reels before it settle without waiting and reel 4 waits 800 ms.
  if (_skipping && _isPossibleBonus && last)
    _interSpinTimer->start();
  else if (_interSpinPeriod == 0 || _skipping)
    settleCurrentReel();
  else
    _interSpinTimer->start();
}

// The reel lands on the strip set its target was drawn from; the stop sound marks the settle's start.
void ReelSet::settleCurrentReel() {
  const int k = _currentReelNum;
  Reel& reel = *_reels[static_cast<std::size_t>(k)];
  reel.useNewStrip(_payTable->currentReels());
  // The reel number is captured by value, as _currentReelNum moves on with the chain. The listener
  // is in place before the settle starts, so even an immediate landing is caught.
  reel.addEventListener(Reel::FINISHED_BOUNCE, [this, k](Event&) { onReelLanded(k); }, {this, "landed"});
  reel.bounceToStop(_nextStops[static_cast<std::size_t>(k)], _config.bounceEaseName, _bounceOffset, _bounceDuration);
  playStopSound();
}

void ReelSet::playStopSound() {
  if (_stopSound) MSoundControl::set_sound(_stopSound, _soundVolume)->play();
}

void ReelSet::onReelLanded(int reel) {
  // Removed before the chain moves on, so one landing advances it once.
  _reels[static_cast<std::size_t>(reel)]->removeEventListener(Reel::FINISHED_BOUNCE, {this, "landed"});
  startReelBounce(reel + 1);
}

void ReelSet::finishSpin() {
  // State is cleared and the routine stopped before the event goes out, so a listener can call
  // startRolling at once. In the other order, the new spin's routine would be removed.
  _spining = false;
  _skipping = false;
  stopFrameRoutine();
  dispatchEvent(Event(FINISHED_SPINING));
}

void ReelSet::stopFrameRoutine() {
  _scheduler.removeFrameListener(_frameRoutine);
  // Zero means no routine is running, which startRolling tests before adding one.
  _frameRoutine = 0;
}

void ReelSet::skipSpin(bool isPossibleBonus, int lastSpinDelay) {
  if (!_spining) return;
  _skipping = true;
  // A reel still waiting is settled directly below, so its timer must not settle it again.
  _interSpinTimer->stop();
  _isPossibleBonus = isPossibleBonus;
  _interSpinPeriod = lastSpinDelay;
  _bounceDuration = 0;
  ReelEaseSpin& first = _reelSpin[0];
  // The chain is already running, so the current reel settles at once with a zero settle time and
  // the rest follow unhurried by waits.
  if (first.hasFired) {
    settleCurrentReel();
    return;
  }
  // Without targets there is nothing to land on yet: the chain starts hurried once they come.
  if (!_targetsKnown) return;
  if (!held(0)) _reels[0]->setReelStop(_nextStops[0]);
  // Marked by hand, so that onFrame does not start the chain a second time.
  first.hasFired = true;
  startReelBounce(0);
}

}  // namespace vt
