#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace vt {

// Starts a program with an argument vector (argv[0] is the program, looked up on PATH) without
// waiting for it, and without a shell: every argument reaches the program as it is.
class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // An empty string when the program started, else why not.
  virtual std::string launch(const std::vector<std::string>& argv) = 0;
};

// posix_spawnp. Children that have ended are collected at the next launch and at destruction,
// so none is left behind as a zombie while the game runs.
class PosixProcessLauncher final : public ProcessLauncher {
 public:
  ~PosixProcessLauncher() override;
  std::string launch(const std::vector<std::string>& argv) override;
  // Children started and not yet seen to end.
  std::size_t running() const { return _children.size(); }
  // Collects the children that have ended, without waiting.
  void collectEnded();

 private:
  std::vector<pid_t> _children;
};

}  // namespace vt
