#pragma once
// A child process held to the system's permissions, for tests of folders and files it may not
// write. Root writes into read-only folders, so a test run by root drops to the unprivileged
// user `nobody` in the child; a test run by any other user is held to them already and keeps its
// own user. Either way the child tests something: a test need not skip as root.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace vt::test {

inline constexpr uid_t NOBODY = 65534;

// The user (and group) the child runs as.
inline uid_t unprivilegedUser() { return geteuid() == 0 ? NOBODY : geteuid(); }
inline gid_t unprivilegedGroup() { return geteuid() == 0 ? NOBODY : getegid(); }

// Makes the folder (or file) and everything in it the child's, so that it can reach and change
// them, and its parents' permissions then decide nothing the test does not mean.
inline void giveToUnprivileged(const std::filesystem::path& path) {
  [[maybe_unused]] const int own = lchown(path.c_str(), unprivilegedUser(), unprivilegedGroup());
  if (!std::filesystem::is_directory(path)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
    [[maybe_unused]] const int each = lchown(entry.path().c_str(), unprivilegedUser(), unprivilegedGroup());
}

// A child process that runs `body` as the unprivileged user and exits with what it returned (0
// for a child whose checks all held).
class UnprivilegedChild {
 public:
  explicit UnprivilegedChild(const std::function<int()>& body) : _pid(fork()) {
    if (_pid != 0) return;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(255);
    _exit(body());
  }
  UnprivilegedChild(const UnprivilegedChild&) = delete;
  UnprivilegedChild& operator=(const UnprivilegedChild&) = delete;
  ~UnprivilegedChild() { wait(); }

  // Its exit status; -1 when it could not drop its privileges or did not exit.
  int wait() {
    if (_pid > 0) {
      int status = 0;
      _status = waitpid(_pid, &status, 0) == _pid && WIFEXITED(status) && WEXITSTATUS(status) != 255
                    ? WEXITSTATUS(status)
                    : -1;
      _pid = 0;
    }
    return _status;
  }

 private:
  pid_t _pid;
  int _status = -1;
};

// Runs `body` in such a child and answers its exit status.
inline int asUnprivileged(const std::function<int()>& body) { return UnprivilegedChild(body).wait(); }

}  // namespace vt::test
