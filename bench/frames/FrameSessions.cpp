#include "frames/FrameSessions.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/HeadlessHost.h"
#include "shell/StartVantrello.h"

namespace vt {

namespace {

namespace fs = std::filesystem;

// A data folder of the session's own, removed afterwards.
struct SessionFolder {
  fs::path path;
  SessionFolder() {
    static std::atomic<int> counter{0};
    path = fs::temp_directory_path() / ("vt-session-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~SessionFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

// The slot screen is up once the splash has gone; a moment more lets its opening settle.
const SessionStep SPLASH_GONE{SessionStep::Kind::RunUntilLogged, 20000, "removeSplash"};
const SessionStep SETTLE{SessionStep::Kind::Run, 1500, {}};

class SessionPlayer {
 public:
  SessionPlayer(HeadlessHost& host, LogCapture& log) : _host(host), _log(log) {}

  bool play(const SessionStep& step, std::string& error) {
    switch (step.kind) {
      case SessionStep::Kind::Run: return advance(step.ms);
      case SessionStep::Kind::Click:
        _host.pointer(PointerAction::Down, step.x, step.y);
        _host.pointer(PointerAction::Up, step.x, step.y);
        return true;
      case SessionStep::Kind::RunUntilLogged: return runUntilLogged(step, error);
    }
    return true;
  }

 private:
  // False once the game asked to exit.
  bool advance(Millis ms) {
    _host.runUntil(_host.scheduler().now() + ms);
    return !_host.lifecycle().exitRequested();
  }

  bool runUntilLogged(const SessionStep& step, std::string& error) {
    const Millis frame = 1000 / 30;
    for (Millis waited = 0; waited <= step.ms; waited += frame) {
      if (loggedSinceLastLook(step.text)) return true;
      if (!advance(frame)) break;
    }
    if (loggedSinceLastLook(step.text)) return true;
    error = "\"" + step.text + "\" was not logged within " + std::to_string(step.ms) + " ms";
    return false;
  }

  bool loggedSinceLastLook(const std::string& text) {
    const auto& lines = _log.lines();
    for (; _seen < lines.size(); ++_seen)
      if (lines[_seen].find(text) != std::string::npos) {
        ++_seen;
        return true;
      }
    return false;
  }

  HeadlessHost& _host;
  LogCapture& _log;
  std::size_t _seen = 0;
};

}  // namespace

bool playSession(const FrameSession& session, const FrameObserver& observer, std::string& error) {
  SessionFolder folder;
  LogCapture log;
  Random::setShared(std::make_shared<SeededRandom>(session.seed));
  bool ok = true;
  {
    HeadlessHost host;
    bool measured = false;
    host.scheduler().setRenderHook([&] { observer(host, measured); });
    startVantrello(host.stage(), StartOptions{true, folder.path.string()});
    SessionPlayer player(host, log);
    std::vector<SessionStep> steps{SPLASH_GONE, SETTLE};
    steps.insert(steps.end(), session.steps.begin(), session.steps.end());
    for (const auto& step : steps) {
      measured = step.measured;
      if (!player.play(step, error)) {
        ok = false;
        break;
      }
    }
    host.scheduler().setRenderHook(nullptr);
    host.lifecycle().close();
  }
  Random::setShared(nullptr);
  return ok;
}

}  // namespace vt
