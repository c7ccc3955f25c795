#pragma once
#include "platform/host/Host.h"
#include "platform/host/HostScript.h"

namespace vt {

// The game without a window: on the virtual clock (a minute of play takes a fraction of that) or
// the real one, with input and screenshots scripted at given times in stage coordinates. Sound
// plays on the silent mixer; the stage is drawn only for screenshots.
class HeadlessHost : public Host {
 public:
  using Script = HostScript;

  static constexpr Millis KEY_HOLD_MS = HostScript::KEY_HOLD_MS;

  explicit HeadlessHost(bool realTime = false);

  // Plays the script and returns the exit status (see Host::playScript): the game's own, FAILED
  // when a scripted step failed (an unknown key, a screenshot that cannot be written or falls after
  // the end), or that of the stop signal that ended the run. On the virtual clock a script without
  // a length ends at once.
  int run(const Script& script);

  // Plays on until the game's clock reads `end` (without one, until the game asks to exit), the
  // game asks to exit or a stop signal arrives, whichever comes first: what `run` does between its
  // scripted steps, for a caller that steps the game itself.
  void runUntil(std::optional<Millis> end);

 protected:
  void waitForInput(Millis ms) override;

 private:
  bool _realTime;
};

}  // namespace vt
