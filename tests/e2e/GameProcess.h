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
#include <cstdlib>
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

  // Where one of the game's outputs goes: a file, or a pipe that nobody reads any more (its reader
  // is closed before the game starts, as `| head -1` closes it once it has its line).
  struct Output {
    Output(const std::filesystem::path& file) : file(file) {}
    static Output closedPipe() { return Output({}); }
    std::filesystem::path file;  // empty for the closed pipe
  };

  // Starts the game with `args` as a shell would start it, its signals at their defaults; its
  // standard output (the trace) goes to `out`, its standard error (the lines for the player) to
  // `err`. The sound is the silent one; the video driver is the test run's. `binary` is the built
  // game unless a test installed a copy of its own (or a shell, given the script in `args`). With
  // `ownGroup` the process leads a process group of its own, which signalGroup signals whole, as
  // a terminal's Ctrl-C signals the command in front and the shell that runs it.
  GameProcess(const std::vector<std::string>& args, const Output& out, const Output& err, Environment changes = {},
              const std::filesystem::path& binary = VANTRELLO_BINARY, bool ownGroup = false) {
    changes.emplace("SDL_AUDIODRIVER", "dummy");
    // The leak check's list of the suppressions it used (the sanitized build) is not the game's
    // output; a leak it finds is still reported.
    if (const char* lsan = std::getenv("LSAN_OPTIONS"); lsan && *lsan)
      changes.emplace("LSAN_OPTIONS", std::string(lsan) + ":print_suppressions=0");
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
    int pipeEnds[2] = {-1, -1};
    const auto place = [&](int fd, const Output& output) {
      if (!output.file.empty()) {
        posix_spawn_file_actions_addopen(&files, fd, output.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        return;
      }
      if (pipeEnds[1] < 0 && ::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
      posix_spawn_file_actions_adddup2(&files, pipeEnds[1], fd);
    };
    place(STDOUT_FILENO, out);
    place(STDERR_FILENO, err);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (int number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&defaults, number);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (ownGroup) {
      flags |= POSIX_SPAWN_SETPGROUP;
      posix_spawnattr_setpgroup(&attributes, 0);
    }
    posix_spawnattr_setflags(&attributes, flags);
    const auto argp = pointers(argv);
    const auto envp = pointers(env);
    if (posix_spawn(&_pid, binary.c_str(), &files, &attributes, argp.data(), envp.data()) != 0) _pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // The game holds the pipe's writing end; its reader goes at once.
    for (int end : pipeEnds)
      if (end >= 0) ::close(end);
    _group = ownGroup;
  }
  // A game still running when the test ends is killed (with its group, when it leads one).
  ~GameProcess() {
    if (_pid <= 0) return;
    if (_group) ::kill(-_pid, SIGKILL);  // what of the group still runs
    if (!_status) {
      ::kill(_pid, SIGKILL);
      ::waitpid(_pid, nullptr, 0);
    }
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return _pid > 0; }
  void signal(int number) const { ::kill(_pid, number); }
  void signalGroup(int number) const { ::kill(-_pid, number); }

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
  bool _group = false;
  std::optional<int> _status;
  std::optional<long> _peakKilobytes;
};

}  // namespace vt
