#include "cli/Run.h"

#include <cstdio>
#include <memory>

#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"

namespace vt {

int runGame(const CommandLine& options) {
  if (options.seed) Random::setShared(std::make_shared<SeededRandom>(*options.seed));
  if (!options.headless) {
    std::fprintf(stderr, "vantrello: the window is not available in this build yet; try --headless\n");
    return 1;
  }
  VirtualScheduler scheduler;
  scheduler.advance(options.runMs.value_or(0));
  return 0;
}

}  // namespace vt
