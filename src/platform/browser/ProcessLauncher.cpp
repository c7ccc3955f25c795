/*
 * Spawns programs and keeps their process ids until waitpid no longer reports them as running.
 */
#include "platform/browser/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace vt {

PosixProcessLauncher::~PosixProcessLauncher() { collectEnded(); }

void PosixProcessLauncher::collectEnded() {
  // With WNOHANG, 0 means still running and keeps the entry; a process id (ended) or -1 (nothing
  // to wait for) drops it.
  std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

std::string PosixProcessLauncher::launch(const std::vector<std::string>& argv) {
  collectEnded();
  if (argv.empty()) return "no program given";
  std::vector<char*> args;
  // The pointers borrow argv's strings, which outlive the spawn call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  const int rc = posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) return "cannot start " + argv[0] + ": " + std::strerror(rc);
  _children.push_back(child);
  return {};
}

}  // namespace vt
