#include "frames/FrameSessions.h"

#include "GameSession.h"
#include "platform/host/HeadlessHost.h"

namespace vt {

namespace {

// The slot screen is up once the splash has gone; a moment more lets its opening settle.
const SessionStep SPLASH_GONE{SessionStep::Kind::RunUntilLogged, 20000, "removeSplash"};
const SessionStep SETTLE{SessionStep::Kind::Run, 1500, {}};
constexpr Millis FRAME_MS = 1000 / 30;

// Plays the steps on a game session, looking for awaited log lines only among those logged since
// the last one found.
class SessionPlayer {
 public:
  explicit SessionPlayer(GameSession& game) : _game(game) {}

  bool play(const SessionStep& step, std::string& error) {
    switch (step.kind) {
      case SessionStep::Kind::Run:
        _game.runFor(step.ms);
        return !_game.exitRequested();
      case SessionStep::Kind::Click: _game.click(step.x, step.y); return true;
      case SessionStep::Kind::RunUntilLogged:
        if (_game.runUntil([&] { return loggedSinceLastLook(step.text); }, step.ms, FRAME_MS)) return true;
        error = "\"" + step.text + "\" was not logged within " + std::to_string(step.ms) + " ms";
        return false;
    }
    return true;
  }

 private:
  bool loggedSinceLastLook(const std::string& text) {
    const auto& lines = _game.logLines();
    for (; _seen < lines.size(); ++_seen) {
      if (lines[_seen].find(text) != std::string::npos) {
        ++_seen;
        return true;
      }
    }
    return false;
  }

  GameSession& _game;
  std::size_t _seen = 0;
};

}  // namespace

bool playSession(const FrameSession& session, const FrameObserver& observer, std::string& error) {
  // The game starts without running its clock, so the hook set here sees every frame.
  GameSession game({.seed = session.seed, .echoLog = false});
  HeadlessHost& host = game.host();
  bool measured = false;
  host.scheduler().setRenderHook([&] { observer(host, measured); });
  SessionPlayer player(game);
  std::vector<SessionStep> steps{SPLASH_GONE, SETTLE};
  steps.insert(steps.end(), session.steps.begin(), session.steps.end());
  bool ok = true;
  for (const auto& step : steps) {
    measured = step.measured;
    if (!player.play(step, error)) {
      ok = false;
      break;
    }
  }
  host.scheduler().setRenderHook(nullptr);
  return ok;
}

}  // namespace vt
