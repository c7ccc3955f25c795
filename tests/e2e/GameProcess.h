#pragma once
// The game binary as a process of its own, started without a shell, that a test can watch, signal
// and wait for: what a terminal or a script sees of the game.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace vt {

class GameProcess {
 public:
  using Clock = std::chrono::steady_clock;
  // Variables set (a value) or removed (none) in the game's environment.
  using Environment = std::map<std::string, std::optional<std::string>>;

  // Starts the game with `args`; its standard output goes to `outFile`, its standard error (the
  // log) to `logFile`. The sound is the silent one; the video driver is the test run's. `binary`
  // is the built game unless a test installed a copy of its own.
  GameProcess(const std::vector<std::string>& args, const std::filesystem::path& outFile,
              const std::filesystem::path& logFile, Environment changes = {},
              const std::filesystem::path& binary = VANTRELLO_BINARY) {
    changes.emplace("SDL_AUDIODRIVER", "dummy");
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      if (!changes.contains(text.substr(0, text.find('=')))) env.push_back(text);
    }
    for (const auto& [name, value] : changes)
      if (value) env.push_back(name + "=" + *value);
    std::vector<std::string> argv = {binary.string()};
    argv.insert(argv.end(), args.begin(), args.end());

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto argp = pointers(argv);
    const auto envp = pointers(env);
    if (posix_spawn(&_pid, binary.c_str(), &files, nullptr, argp.data(), envp.data()) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&files);
  }
  // A game still running when the test ends is killed.
  ~GameProcess() {
    if (_pid > 0 && !_status) {
      ::kill(_pid, SIGKILL);
      ::waitpid(_pid, nullptr, 0);
    }
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return _pid > 0; }
  void signal(int number) const { ::kill(_pid, number); }

  // Waits up to `limit` for `ready` to hold while the game runs; false when the game ended or the
  // limit passed first. The game is a process of its own: the test looks at what it wrote.
  bool waitFor(const std::function<bool()>& ready, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
      if (ready()) return true;
      if (ended()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // How the game ended, when it did within `limit`: its exit code, or minus the number of the
  // signal that killed it; none when it still runs.
  std::optional<int> exitWithin(std::chrono::seconds limit) {
    waitFor([] { return false; }, limit);
    return _status;
  }
  // The most memory the game held at once (its peak resident set, in KB), once it has ended.
  std::optional<long> peakKilobytes() const { return _peakKilobytes; }

 private:
  static std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& text : texts) out.push_back(text.data());
    out.push_back(nullptr);
    return out;
  }
  bool ended() {
    if (_status || _pid <= 0) return true;
    int raw = 0;
    rusage usage{};
    if (::wait4(_pid, &raw, WNOHANG, &usage) != _pid) return false;
    _status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    _peakKilobytes = usage.ru_maxrss;
    return true;
  }

  pid_t _pid = -1;
  std::optional<int> _status;
  std::optional<long> _peakKilobytes;
};

}  // namespace vt
