#pragma once
#include <memory>

#include "platform/core/Timer.h"
#include "platform/display/DisplayObject.h"

namespace vt {

// Blinks an object's alpha: off for the off time, on for the on time, for a number of cycles,
// ending at the alpha the object had when the blink began. The off alpha is 0 for an object shown
// above half alpha, else 1. An alert while a blink runs keeps that blink's two alphas.
class AlphaBlink {
 public:
  explicit AlphaBlink(DisplayObject& target) : _target(target) {}
  ~AlphaBlink();
  AlphaBlink(const AlphaBlink&) = delete;
  AlphaBlink& operator=(const AlphaBlink&) = delete;

  // offTime 0 means the on time.
  void alert(int nCycles, double onTime, int offTime = 0);
  // Ends a blink at once at the on alpha of the last alert (no alert: the alpha stays).
  void unalert();
  void stop();

 private:
  void phaseStep();

  DisplayObject& _target;
  int _cycles = 0;
  double _onTime = 0;
  double _offTime = 0;
  double _onAlpha = 1;
  double _offAlpha = 0;
  int _cyclesDone = 0;
  bool _phaseOn = true;
  bool _alerted = false;
  std::unique_ptr<Timer> _timer;
};

}  // namespace vt
