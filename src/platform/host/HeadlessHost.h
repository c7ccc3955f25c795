#pragma once
#include "platform/host/HeadlessScript.h"
#include "platform/host/Host.h"

namespace vt {

// The game without a window: on the virtual clock (a minute of play takes a fraction of that) or
// the real one, with input and screenshots scripted at given times in stage coordinates. Sound
// plays on the silent mixer; the stage is drawn only for screenshots.
class HeadlessHost : public Host {
 public:
  using Script = HeadlessScript;

  // A key is held this long before it is let go.
  static constexpr Millis KEY_HOLD_MS = 100;

  explicit HeadlessHost(bool realTime = false);

  // Plays the script and returns the exit status: the game's own, or 1 when a scripted step
  // failed (an unknown key, a screenshot that cannot be written or falls after the end).
  int run(const Script& script);

  // Plays `ms` more of the game, tick by tick as run() does, and stops there; a virtual clock
  // jumps between ticks, the real one is waited for. Input and frames in between are the caller's
  // (pointer(), key(), and the scheduler's render hook). False once the game asked to exit.
  bool advance(Millis ms);

 private:
  bool arm(const Script& script, std::optional<Millis> end);
  void runUntil(std::optional<Millis> end);

  bool _realTime;
  bool _stepFailed = false;
};

}  // namespace vt
