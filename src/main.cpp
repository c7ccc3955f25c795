// Process entry: reads the command line and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Run.h"
#include "platform/host/ExitStatus.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const vt::CommandLineResult parsed = vt::parseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "vantrello: %s (see --help)\n", parsed.error.c_str());
    return vt::ExitStatus::USAGE;
  }
  if (parsed.options.help) {
    std::fputs(vt::usageText().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::puts(VT_VERSION_TEXT);
    return 0;
  }
  return vt::runGame(parsed.options);
}
