// Process entry: reads the command line and runs the game.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Run.h"
#include "platform/core/Log.h"
#include "platform/host/ExitStatus.h"

namespace {

// A standard stream the caller closed (`>&-`) is opened on /dev/null: a file the game opens later
// would otherwise take its number and receive the trace.
void keepStandardStreamsOpen() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
    if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
}

// Prints the help or the version on standard output; a text that does not reach it (a full disk,
// /dev/full) fails with status 1 and says why.
int print(const std::string& what, const std::string& text) {
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  vt::tell("the " + what + " could not be written (" + std::strerror(errno) + ")");
  return vt::ExitStatus::FAILED;
}

}  // namespace

int main(int argc, char** argv) {
  keepStandardStreamsOpen();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const vt::CommandLineResult parsed = vt::parseCommandLine(args);
  if (!parsed.error.empty()) {
    vt::tell(parsed.error + " (see --help)");
    return vt::ExitStatus::USAGE;
  }
  if (parsed.options.help) return print("help", vt::usageText());
  if (parsed.options.version) return print("version", std::string(VT_VERSION_TEXT) + "\n");
  return vt::runGame(parsed.options);
}
