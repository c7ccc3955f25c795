#include "cli/Run.h"

#include <cstdio>
#include <memory>

#include "app/events/FatalErrorEvent.h"
#include "app/log/Loging.h"
#include "assets/MediaFolder.h"
#include "cli/GameStart.h"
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
// error panel until the run ends).
class FailureWatch {
 public:
  FailureWatch()
      : _token(Loging::errorReporter().addEventListener(FatalErrorEvent::FATAL_ERROR, [this](Event&) { _failed = true; })) {}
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
  std::fprintf(stderr, "%s\n", data.refusal.c_str());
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
    std::fprintf(stderr, "vantrello: no display available (%s); run with --headless to play without a window\n",
                 error.c_str());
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
  const StopSignals stopSignals;
  const int status = play(options);
  // The host is gone; the sound device closes last, and SDL with it.
  AudioDevice::close();
  return status;
}

}  // namespace vt
