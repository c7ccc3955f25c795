#include "cli/Run.h"

#include <cstdio>
#include <memory>

#include "assets/MediaFolder.h"
#include "cli/GameStart.h"
#include "shell/StartVantrello.h"
#include "platform/core/Random.h"
#include "platform/host/ErrorBox.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/WindowHost.h"

namespace vt {

namespace {

HostScript scriptOf(const CommandLine& options) {
  return {options.runMs, options.screenshots, options.clicks, options.keys};
}

}  // namespace

int runGame(const CommandLine& options) {
  if (options.seed) Random::setShared(std::make_shared<SeededRandom>(*options.seed));
  if (!options.mediaDir.empty()) MediaFolder::setOverrideFolder(options.mediaDir);
  // Before any window opens or anything is written: a folder another copy plays on is left alone.
  const DataFolderClaim data = claimGameFolder(options);
  if (data.refused()) {
    std::fprintf(stderr, "%s\n", data.refusal.c_str());
    if (!options.headless) showErrorBox("Vantrello", data.refusal.substr(data.refusal.find(' ') + 1));
    return DATA_FOLDER_IN_USE;
  }
  if (options.headless) {
    HeadlessHost host(options.realTime);
    startGame(host, options, data);
    return host.run(scriptOf(options));
  }
  std::string error;
  auto host = WindowHost::open(error);
  if (!host) {
    std::fprintf(stderr, "vantrello: no display available (%s); run with --headless to play without a window\n",
                 error.c_str());
    return 1;
  }
  startGame(*host, options, data);
  return host->run(scriptOf(options));
}

}  // namespace vt
