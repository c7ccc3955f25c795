#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"

namespace vt {

class HeadlessHost;

// One step of a scripted session: run for a while, run until the game logs a line containing a
// text (at most `ms`), or click at a stage point. Frames drawn during a measured step are the
// ones a benchmark times.
struct SessionStep {
  enum class Kind { Run, RunUntilLogged, Click };
  Kind kind = Kind::Run;
  Millis ms = 0;
  std::string text;
  double x = 0, y = 0;
  bool measured = false;
};

// A session of the real game from its start: a fresh data folder, the shared random source seeded
// with `seed`, and the steps in order once the slot screen is up.
struct FrameSession {
  std::string name;
  std::uint64_t seed = 1;
  std::vector<SessionStep> steps;
};

// Slot idle, spinning, win presentation, free spins, the pick bonus, the gamble, the hub and help.
const std::vector<FrameSession>& frameSessions();

// Called at each frame the scheduler draws, with whether the current step is measured. The
// observer draws the stage itself (the headless host draws only for screenshots).
using FrameObserver = std::function<void(HeadlessHost& host, bool measured)>;

// Plays a session on a headless host with the real application; the game's log is kept from the
// console. Returns false, with the reason in `error`, when a awaited line never came.
bool playSession(const FrameSession& session, const FrameObserver& observer, std::string& error);

}  // namespace vt
