/*
 * Plays a list of effect stages on one display object. start stores the list and either begins the
 * frame steps at once or waits for a delay timer; each frame step then computes the stage's time,
 * applies the effect and raises an event. At the end of a stage endStage moves on to the next or
 * finishes, and an optional repeat timer sends the player back to the first stage. Events can lead
 * to the player's disposal, so code that goes on after them checks gone() first.
 */
#include "effects/MTween.h"

#include <algorithm>

#include "app/log/Loging.h"
#include "effects/EffectParams.h"
#include "widgets/MSound.h"
#include "widgets/MSoundControl.h"

namespace vt {

MTween::MTween(DisplayObjectPtr item, std::shared_ptr<Sound> itemSound)
    : _item(std::move(item)), _itemSound(std::move(itemSound)) {
  // Without a sound the player pointer stays null, so its uses test it.
  if (_itemSound) _soundPlayer = MSoundControl::set_sound(_itemSound, 0.25);
}

MTween::~MTween() {
  frameLoop(false);
  disarmTimers();
}

void MTween::start(TweenStageListPtr params, Millis repeatTime, Millis delayTime, int count) {
  // A player waiting for its delay is not yet running, so a new start is accepted then and
  // replaces the waiting one.
  if (_isRunning || _disposed || !params || params->empty()) return;
  _repeatInterval = repeatTime;
  _repeatCount = count;
  _paramsArray = std::move(params);
  _delay = _initialDelay = delayTime;
  _tweenSetNum = 0;
  _paramsSet = false;
  _doReset = false;
  // Only an inactive player saves the item's settings. A start during a pending delay therefore
  // keeps the settings saved first.
  if (!_active) saveOriginalSettings(_item);
  _active = true;
  _posX = _saved.x;
  _posY = _saved.y;
  disarmTimers();
  if (repeatTime > 0 && delayTime == 0) {
    armRepeat();
    frameLoop(true);
    _isRunning = true;
  } else if (delayTime > 0) {
    // The repeat timer is not armed here but in delayedStart, so the repeat interval counts from
    // the end of the delay.
    armDelay(delayTime);
  } else {
    frameLoop(true);
    _isRunning = true;
  }
}

void MTween::stop() {
  trace(TESTMODE_BRIEF || TESTMODE_FULL, "stop");
  // The item stays as the effect left it. Clearing the flag also makes the next start save the
  // item's settings afresh.
  _active = false;
  disarmTimers();
  frameLoop(false);
  _isRunning = false;
  _doReset = false;
  if (_soundPlayer) _soundPlayer->stop();
}

void MTween::pause() {
  if (!started()) return;
  // A pause time of 0 means not paused, so a clock still at 0 is recorded as 1.
  _pauseTime = std::max<Millis>(Scheduler::current().now(), 1);
  _isVisible = _item->visible();
  frameLoop(false);
  if (_repeatTimer) _repeatTimer->stop();
  if (_delayTimer) _delayTimer->stop();
}

void MTween::resume() {
  if (!started() || _pauseTime <= 0 || !_active) return;
  // Moves the stage's start forward by the length of the pause. Started at 1000, paused at 1400
  // and resumed at 3400, the start becomes 3000 and the elapsed time is still 400.
  _startTime += Scheduler::current().now() - _pauseTime;
  _pauseTime = 0;
  // The pause fell into the initial delay, which now runs again in full.
  if (_delay > 0 && !_isRunning) {
    armDelay(_delay);
    return;
  }
  if (_repeatInterval > 0 && _repeatTimer) _repeatTimer->start();
  _isRunning = true;
  _item->setVisible(_isVisible);
  frameLoop(true);
}

void MTween::restart() {
  if (!started()) return;
  trace(TESTMODE_BRIEF || TESTMODE_FULL, "restart");
  if (_repeatTimer) _repeatTimer->reset();
  frameLoop(false);
  _active = true;
  _doReset = false;
  _tweenSetNum = 0;
  _paramsSet = false;
  // delayedStart sets _delay to 0, so the full delay is taken from the stored initial value.
  _delay = _initialDelay;
  restoreOriginalSettings(_item);
  if (_initialDelay > 0) {
    armDelay(_initialDelay);
    return;
  }
  if (_repeatInterval > 0) armRepeat();
  _isRunning = true;
  frameLoop(true);
}

void MTween::reset() {
  if (!started()) return;
  auto self = weak_from_this().lock();  // keeps the player alive through its own events
  disarmTimers();
  frameLoop(false);
  // Makes the single frameStep below jump to the end of the stage and treat it as the last one,
  // which raises FINISH_TWEENING.
  _doReset = true;
  if (!_active)
    Loging::log(" WARNING : Reset called for MTween " + _item->name() + ", Effect is " + _w.effect +
                "  with duration = " + std::to_string(_w.duration) + "  but 'isRunning' state = " +
                std::to_string(_isRunning) + ", 'active' state = " + std::to_string(_active));
  frameStep();
  if (gone()) return;
  showClipStartOrEnd();
  if (_soundPlayer) _soundPlayer->stop();
}

void resetAndStop(const MTweenPtr& player) {
  if (!player) return;
  // An idle player is not reset, so it raises no second finishing event.
  if (player->isRunning()) player->reset();
  player->stop();
}

void MTween::dispose() {
  if (_disposed) return;
  // The memory goes at the end of the tick, so that a call that disposed the player from one of its
  // events returns safely.
  if (Scheduler* scheduler = Scheduler::installed()) {
    if (auto self = weak_from_this().lock()) scheduler->keepAlive(self);
  }
  // Must come before the pointers are released, because stop still needs the sound player to end
  // the sound.
  stop();
  _disposed = true;
  _paramsArray.reset();
  _tweenParams.reset();
  // The sound player belongs to the sound registry, shared by every player of the same sound:
  // `stop` has ended this player's sound, and the player only lets go of it.
  _soundPlayer.reset();
  _itemSound.reset();
  _item.reset();
  _repeatTimer.reset();
  _delayTimer.reset();
  removeAllEventListeners();
}

void MTween::delayedStart() {
  if (_delayTimer) _delayTimer->reset();
  // Marks the delay as over, so that resume does not arm it again.
  _delay = 0;
  if (!_active) {
    Loging::log(" warning MTween inactive for FX: " + _w.effect + " with duration = " + std::to_string(_w.duration) +
                " but MTween DELAY timer still active. Object is " + _item->name());
    return;
  }
  // After a delay stage inside a repeating effect the repeat timer is already running and must
  // keep its rhythm.
  if (_repeatInterval > 0 && !(_repeatTimer && _repeatTimer->running())) armRepeat();
  frameLoop(true);
  _isRunning = true;
}

void MTween::repeatTick() {
  if (!_active) {
    Loging::log(" warning MTween inactive for FX: " + _w.effect + " with duration = " + std::to_string(_w.duration) +
                "but MTween REPEAT timer still active. Object is " + _item->name());
    _repeatTimer.reset();
    return;
  }
  auto self = weak_from_this().lock();  // keeps the player alive through its own events
  trace(TESTMODE_BRIEF || TESTMODE_FULL, "repeat");
  frameLoop(false);
  const TweenStageList& list = *_paramsArray;
  if (EffectParams::spriteEffectSpecified(list) || EffectParams::panEffectSpecified(list))
    restoreOriginalSettings(_item);
  // The new round interrupts an unfinished stage, so it is first brought to its end state, unless
  // the list moves to random points.
  if (_currentTime < _w.duration && !EffectParams::moveRandomPointSpecified(list)) {
    _doReset = true;
    frameStep();
    if (gone()) return;
  }
  _isRunning = true;
  _doReset = false;
  _tweenSetNum = 0;
  _paramsSet = false;
  frameLoop(true);
}

void MTween::frameStep() {
  if (!_active)
    Loging::log(" WARNING MTween should not be running ! Effect is " + _w.effect +
                "  with duration = " + std::to_string(_w.duration) + " 'active' state = " + std::to_string(_active));
  if (!_paramsSet && _tweenSetNum < _paramsArray->size()) {
    if (!setupNextEffectCycle() || gone()) return;
  }
  const double d = _w.duration;
  const double now = static_cast<double>(Scheduler::current().now());
  // Reverse stages count down. With a start of 1000, a duration of 400 and the clock at 1100, t is
  // 300 in reverse and 100 otherwise. The limits 0 and d let the last step land exactly on the end
  // value.
  double t = _w.reverse ? std::max(static_cast<double>(_startTime) + d - now, 0.0)
                        : std::min(now - static_cast<double>(_startTime), d);
  if (_doReset) {
    _w.effect = "reset ";
    _tweenSetNum = _paramsArray->size();
    t = _w.reverse ? 0 : d;
  }
  _currentTime = t;
  clipStep(t);
  applyTokens(t);
  // A delay stage replaces its frame steps by the delay timer. Erasing five characters leaves the
  // leading space, so the text no longer matches and the timer is not armed a second time.
  if (_w.effect.starts_with("delay ") && _swfCommand.empty() && d > 0) {
    _delay = static_cast<Millis>(d);
    _w.effect.erase(0, 5);
    armDelay(_delay);
    frameLoop(false);
  }
  _posX = _item->x();
  _posY = _item->y();
  const bool ended = _w.reverse ? t <= 0 : t >= d;
  if (!ended) {
    raise(TWEENING);
    return;
  }
  endStage();
}

void MTween::endStage() {
  trace(TESTMODE_BRIEF || TESTMODE_FULL, "end of stage " + std::to_string(_tweenSetNum));
  // Read before the events, whose listeners may change the stage data.
  const bool hide = _w.hideAtEnd;
  // With three stages, index 0 and 1 move on, and index 2 finishes the effect.
  if (_tweenSetNum + 1 < _paramsArray->size()) {
    ++_tweenSetNum;
    _paramsSet = false;
    raise(FINISH_TWEEN_STAGE);
  } else {
    _tweenSetNum = _paramsArray->size();
    raise(FINISH_TWEENING);
    if (gone()) return;
    frameLoop(false);
    clipEndCommands();
    _isRunning = false;
  }
  if (gone()) return;
  if (hide) _item->setVisible(false);
}

void MTween::raise(const std::string& type) {
  Event event(type);
  dispatchEvent(event);
}

void MTween::trace(bool on, const std::string& what) const {
  if (on)
    Loging::log(" MTween " + (_item ? _item->name() : std::string()) + " : " + what + " , effect '" + _w.effect + "'");
}

void MTween::frameLoop(bool on) {
  if (!on) {
    // Removal goes to the scheduler that took the listener, which need not be the current one. An
    // id of 0 means that none is registered.
    _scheduler.removeFrameListener(_frameListener);
    _frameListener = 0;
    return;
  }
  // A second listener would step the effect twice per frame.
  if (_frameListener != 0 || _disposed) return;
  _scheduler = SchedulerRef::current();
  // The weak pointer keeps the scheduler from owning the player; a call after its end does
  // nothing.
  _frameListener = _scheduler->addFrameListener([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->frameStep();
  });
}

void MTween::armDelay(Millis delay) {
  if (_delayTimer) _delayTimer->reset();
  _delayTimer = std::make_shared<Timer>(delay, 1);
  _delayTimer->addEventListener(Timer::TIMER, [weak = weak_from_this()](Event&) {
    if (auto self = weak.lock()) self->delayedStart();
  });
  _delayTimer->start();
}

void MTween::armRepeat() {
  if (_repeatTimer) _repeatTimer->reset();
  _repeatTimer = std::make_shared<Timer>(_repeatInterval, _repeatCount);
  _repeatTimer->addEventListener(Timer::TIMER, [weak = weak_from_this()](Event&) {
    if (auto self = weak.lock()) self->repeatTick();
  });
  // Once the timer has used up its count, the whole effect stops.
  _repeatTimer->addEventListener(Timer::TIMER_COMPLETE, [weak = weak_from_this()](Event&) {
    if (auto self = weak.lock()) self->stop();
  });
  _repeatTimer->start();
}

// The arrow call resets the timer itself, while the dot call only lets go of the pointer, so the
// arrow calls must come first.
void MTween::disarmTimers() {
  if (_repeatTimer) _repeatTimer->reset();
  if (_delayTimer) _delayTimer->reset();
  _repeatTimer.reset();
  _delayTimer.reset();
}

}  // namespace vt
