#include "widgets/AlphaBlink.h"

namespace vt {

AlphaBlink::~AlphaBlink() { stop(); }

void AlphaBlink::alert(int nCycles, double onTime, int offTime) {
  // An alert during a blink starts the blink again between the same two alphas: the alpha now
  // shown may be the off one, which would leave the object hidden for good.
  const bool blinking = _timer && _timer->running();
  stop();
  _cycles = nCycles;
  _onTime = onTime;
  _offTime = offTime == 0 ? onTime : offTime;
  if (!blinking) {
    _onAlpha = _target.alpha();
    _offAlpha = _onAlpha > 0.5 ? 0 : 1;
  }
  _alerted = true;
  _cyclesDone = 0;
  _phaseOn = false;
  phaseStep();
}

void AlphaBlink::unalert() {
  _phaseOn = true;
  stop();
  if (_alerted) _target.setAlpha(_onAlpha);
}

void AlphaBlink::stop() {
  if (_timer) _timer->stop();
}

void AlphaBlink::phaseStep() {
  double delay;
  if (_phaseOn) {
    _target.setAlpha(_onAlpha);
    delay = _onTime;
    ++_cyclesDone;
  } else {
    _target.setAlpha(_offAlpha);
    delay = _offTime;
  }
  _phaseOn = !_phaseOn;
  if (_cyclesDone >= _cycles) return;
  if (!_timer) {
    _timer = std::make_unique<Timer>(0, 1);
    _timer->addEventListener(Timer::TIMER, [this](Event&) { phaseStep(); }, {this, "blink"});
  }
  _timer->reset();
  _timer->setDelay(static_cast<Millis>(delay));
  _timer->start();
}

}  // namespace vt
