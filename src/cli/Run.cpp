#include "cli/Run.h"

#include <csignal>
#include <memory>

#include "app/events/FatalErrorEvent.h"
#include "app/log/Loging.h"
#include "assets/MediaFolder.h"
#include "cli/GameStart.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/ErrorBox.h"
#include "platform/host/ExitStatus.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/StopSignals.h"
#include "platform/host/WindowHost.h"
#include "platform/sound/AudioDevice.h"
#include "shell/StartVantrello.h"

namespace vt {

namespace {

HostScript scriptOf(const CommandLine& options) {
  return {options.runMs, options.screenshots, options.clicks, options.keys};
}

// Whether the game reported a failure it could not go on from during the run (it then shows its
// error panel until the run ends). The first such failure is told to the person, since the run
// ends with status 1 because of it; the trace has every failure.
class FailureWatch {
 public:
  FailureWatch()
      : _token(Loging::errorReporter().addEventListener(FatalErrorEvent::FATAL_ERROR, [this](Event& event) {
          if (!_failed) tell("the game cannot go on: " + event.as<FatalErrorEvent>().message());
          _failed = true;
        })) {}
  ~FailureWatch() { Loging::errorReporter().removeListener(_token); }
  FailureWatch(const FailureWatch&) = delete;
  FailureWatch& operator=(const FailureWatch&) = delete;

  // The run's exit status, given the one the host returned.
  int status(int hostStatus) const {
    return hostStatus == ExitStatus::OK && _failed ? ExitStatus::FAILED : hostStatus;
  }

 private:
  ListenerToken _token;
  bool _failed = false;
};

// Before the game starts or anything is written there: a folder another copy plays on is left
// alone, and the player is told why (in a desktop session in a message box too).
bool claimed(const CommandLine& options, DataFolderClaim& data) {
  data = claimGameFolder(options);
  if (!data.refused()) return true;
  log(data.refusal);
  if (!options.headless) showErrorBox("Vantrello", data.refusal.substr(data.refusal.find(' ') + 1));
  return false;
}

int play(const CommandLine& options) {
  FailureWatch failures;
  DataFolderClaim data;
  if (options.headless) {
    if (!claimed(options, data)) return ExitStatus::DATA_FOLDER_IN_USE;
    HeadlessHost host(options.realTime);
    startGame(host, options, data);
    return failures.status(host.run(scriptOf(options)));
  }
  // A run that cannot have a window touches no data folder either.
  std::string error;
  auto host = WindowHost::open(error);
  if (!host) {
    tell("no display available (" + error + "); run with --headless to play without a window");
    return ExitStatus::NO_DISPLAY;
  }
  if (!claimed(options, data)) return ExitStatus::DATA_FOLDER_IN_USE;
  startGame(*host, options, data);
  return failures.status(host->run(scriptOf(options)));
}

}  // namespace

int runGame(const CommandLine& options) {
  if (options.seed) Random::setShared(std::make_shared<SeededRandom>(*options.seed));
  if (!options.mediaDir.empty()) MediaFolder::setOverrideFolder(options.mediaDir);
  // A closed pipe on the trace or on standard error ends only that output (see log), never the
  // game: the write fails with EPIPE instead of the signal ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  int status = ExitStatus::OK;
  int stoppedBy = 0;
  {
    const StopSignals stopSignals;
    status = play(options);
    stoppedBy = StopSignals::received();
  }
  // The host is gone; the sound device closes last, and SDL with it.
  AudioDevice::close();
  // A run that a signal stopped, cleanly ended now, ends by that signal, so that the caller (a
  // shell loop around the game, say) sees that it was stopped.
  if (stoppedBy) StopSignals::endProcessBy(stoppedBy);
  return status;
}

}  // namespace vt
