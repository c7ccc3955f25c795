/*
 * Moves one particle along a falling path, driven by calls to fall with the current time. setup
 * stores the starting values and start places the particle and sets the clock, so both belong
 * before the first fall. Times are in milliseconds and speeds are per second.
 */
#include "effects/Ballistic.h"

#include <cmath>

#include "platform/clip/Clip.h"

namespace vt {

// The trajectory pointer is null for a particle of another kind, and trajectory then does nothing.
Ballistic::Ballistic(DisplayObjectPtr particle)
    : _particle(std::move(particle)), _trajectory(dynamic_cast<ParticleTrajectory*>(_particle.get())) {}

void Ballistic::setup(double gravity, double drag, double x, double y, double xSpeed, double ySpeed, int delay,
                      int repeat) {
  _gravity = gravity;
  _drag = drag;
  _x0 = _x = x;
  _y0 = _y = y;
  _xSpeed0 = _xSpeed = xSpeed;
  _ySpeed0 = _ySpeed = ySpeed;
  _delay = delay;
  _repeat = repeat;
}

void Ballistic::show(bool show) {
  _particle->setVisible(show);
  play(show);
}

void Ballistic::play(bool playOrStop) {
  auto* clip = dynamic_cast<Clip*>(_particle.get());
  if (!clip) return;
  if (playOrStop && !clip->isPlaying()) clip->play();
  if (!playOrStop && clip->isPlaying()) clip->stop();
}

void Ballistic::start(Millis t0) {
  _particle->setX(_x);
  _particle->setY(_y);
  _t0 = _tLast = t0;
}

void Ballistic::trajectory(double ms) {
  if (_trajectory) _trajectory->trajectory(ms);
}

void Ballistic::fall(Millis t) {
  // A repeat of 0 means no restart. Otherwise the cycle's clock, position and speeds go back to
  // the start, and the particle stays hidden until the delay has passed again.
  if (_repeat != 0 && t - _t0 > _repeat) {
    _t0 = t;
    show(false);
    _x = _x0;
    _y = _y0;
    _xSpeed = _xSpeed0;
    _ySpeed = _ySpeed0;
  }
  if (_delay == 0 || t - _t0 > _delay) {
    trajectory(static_cast<double>(t - _t0 - _delay));
    show();
    const double dt = static_cast<double>(t - _tLast) / 1000.0;
    _x += dt * _xSpeed;
    // With gravity 100, no vertical speed and a step of 0.5 s, y grows by 12.5 and the speed
    // becomes 50. The position must use the speed from before this step's gravity.
    _y += dt * _ySpeed + 0.5 * _gravity * dt * dt;
    _particle->setX(_x);
    _particle->setY(_y);
    _ySpeed += dt * _gravity;
    if (_drag != 0) {
      _xSpeed = dragged(_xSpeed, _drag * dt);
      _ySpeed = dragged(_ySpeed, _drag * dt);
    }
  }
  // Updated during the delay too, so the first visible step covers only the time since the last
  // call.
  _tLast = t;
}

// The speed after drag; a step that would reverse or not reduce it stops the component instead.
double Ballistic::dragged(double speed, double factor) {
  const double candidate = speed * (1 - factor);
  return std::abs(candidate) < std::abs(speed) ? candidate : 0.0;
}

}  // namespace vt
