#pragma once
#include "platform/core/Clock.h"
#include "platform/display/DisplayObject.h"

namespace vt {

// A particle that changes its own look while it flies (a coin that spins): it is told, on every
// step, the milliseconds since its delay ran out in the current flight. Position stays the
// fountain's.
class ParticleTrajectory {
 public:
  virtual ~ParticleTrajectory() = default;
  virtual void trajectory(double ms) = 0;
};

// One particle's flight under gravity (pixels per second squared, down) and drag (each speed
// component loses drag x itself per second), hidden until its delay has passed and starting over
// from its start state every `repeat` ms when that is non-zero.
class Ballistic {
 public:
  explicit Ballistic(DisplayObjectPtr particle);

  const DisplayObjectPtr& particle() const { return _particle; }
  void setup(double gravity, double drag, double x, double y, double xSpeed, double ySpeed, int delay, int repeat);
  // Sets visibility; an animated clip plays while shown and stops while hidden.
  void show(bool show = true);
  void play(bool playOrStop = true);
  void start(Millis t0);
  void trajectory(double ms);
  // One step at clock time `t`.
  void fall(Millis t);

  double x() const { return _x; }
  double y() const { return _y; }
  double xSpeed() const { return _xSpeed; }
  double ySpeed() const { return _ySpeed; }
  int delay() const { return _delay; }

 private:
  static double dragged(double speed, double factor);

  DisplayObjectPtr _particle;
  ParticleTrajectory* _trajectory;
  double _gravity = 0, _drag = 0;
  double _x0 = 0, _y0 = 0, _xSpeed0 = 0, _ySpeed0 = 0;
  double _x = 0, _y = 0, _xSpeed = 0, _ySpeed = 0;
  int _delay = 0, _repeat = 0;
  Millis _t0 = 0;
  Millis _tLast = 0;
};

}  // namespace vt
