#pragma once
// Runs of the game binary itself, headless, each on a data folder of its own (a SessionFolder).
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/paths/Unprivileged.h"
#include "GameSession.h"

namespace vt {

namespace fs = std::filesystem;

// The whole text of a file; empty when it cannot be read.
inline std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct RunResult {
  int status = -1;  // the exit status; -1 when the process did not exit (a signal ended it)
  std::string log;
};

// The shell text that runs the game binary headless with the given arguments, its trace (standard
// output) and its lines for the player (standard error) kept together in `logFile` in the order
// written, as a terminal shows them; `before` is shell text run first (a limit set with ulimit).
inline std::string gameCommand(const fs::path& dataFolder, const std::string& arguments, const fs::path& logFile,
                               const std::string& before = {}, const fs::path& binary = VANTRELLO_BINARY) {
  const std::string run = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy exec '") + binary.string() +
                          "' --headless --data-dir '" + dataFolder.string() + "' " + arguments + " >'" +
                          logFile.string() + "' 2>&1";
  return before + (before.empty() ? "" : "; ") + run;
}

// The built game as the unprivileged user can run it. The build may lie in a folder only its owner
// can enter (a checkout in a private temporary folder, or under root's home): the game is then
// copied, with what it reads beside itself (its media, fonts and translation file) and the leak
// check's list of suppressions, into a folder of the test's that anyone may read, removed when the
// tests end.
class UnprivilegedInstall {
 public:
  static const UnprivilegedInstall& get() {
    static const UnprivilegedInstall install;
    return install;
  }
  const fs::path& binary() const { return _binary; }
  // Shell text to run before the game: the leak check's options, pointed at the copied list.
  const std::string& setup() const { return _setup; }
  ~UnprivilegedInstall() {
    std::error_code ignored;
    if (!_folder.empty()) fs::remove_all(_folder, ignored);
  }

 private:
  UnprivilegedInstall() {
    const fs::path built = VANTRELLO_BINARY;
    _binary = built;
    if (test::asUnprivileged([&] { return ::access(built.c_str(), X_OK) == 0 ? 0 : 1; }) == 0) return;
    std::string pattern = (fs::temp_directory_path() / "vantrello-install-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    _folder = pattern;
    for (const char* part : {"Media", "fonts", "Vantrello-translations-ENG.xml"}) {
      const fs::path beside = built.parent_path() / part;
      if (fs::exists(beside)) fs::copy(beside, _folder / part, fs::copy_options::recursive);
    }
    _binary = _folder / built.filename();
    fs::copy_file(built, _binary);
    copySuppressions();
    using fs::perms;
    const perms readable = perms::owner_all | perms::group_read | perms::others_read;
    const perms enterable = readable | perms::group_exec | perms::others_exec;
    fs::permissions(_folder, enterable);
    for (const auto& entry : fs::recursive_directory_iterator(_folder))
      fs::permissions(entry.path(), entry.is_directory() || entry.path() == _binary ? enterable : readable);
  }

  // The sanitized build's leak check reads its list of suppressions at the end of the run, and
  // fails the run when it cannot.
  void copySuppressions() {
    const char* lsan = std::getenv("LSAN_OPTIONS");
    const std::string key = "suppressions=";
    std::string options = lsan ? lsan : "";
    const auto at = options.find(key);
    if (at == std::string::npos) return;
    const auto from = at + key.size(), to = std::min(options.find(':', from), options.size());
    const fs::path list = options.substr(from, to - from);
    std::error_code error;
    fs::copy_file(list, _folder / list.filename(), error);
    if (error) return;
    options.replace(from, to - from, (_folder / list.filename()).string());
    _setup = "export LSAN_OPTIONS='" + options + "'";
  }

  fs::path _folder;
  fs::path _binary;
  std::string _setup;
};

// Runs the game binary so, in a shell of its own.
inline RunResult runGameLoggingTo(const fs::path& dataFolder, const std::string& arguments, const fs::path& logFile,
                                  const std::string& before = {}) {
  const std::string command = "bash -c \"" + gameCommand(dataFolder, arguments, logFile, before) + "\"";
  RunResult result;
  const int raw = std::system(command.c_str());
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.log = readAll(logFile);
  return result;
}

// The same, run by a user the system's permissions hold to (test::UnprivilegedChild): the data
// folder and the log's folder are to be theirs (test::giveToUnprivileged).
inline RunResult runGameUnprivileged(const fs::path& dataFolder, const std::string& arguments, const fs::path& logFile) {
  const UnprivilegedInstall& install = UnprivilegedInstall::get();
  const std::string command = gameCommand(dataFolder, arguments, logFile, install.setup(), install.binary());
  RunResult result;
  result.status = test::asUnprivileged([&] {
    execl("/bin/bash", "bash", "-c", command.c_str(), static_cast<char*>(nullptr));
    return 127;
  });
  result.log = readAll(logFile);
  return result;
}

// The same with the log in the data folder, under `logName`.
inline RunResult runGame(const fs::path& dataFolder, const std::string& arguments, const std::string& logName) {
  return runGameLoggingTo(dataFolder, arguments, dataFolder / logName);
}

inline std::vector<std::string> linesWith(const fs::path& file, const std::string& text) {
  std::vector<std::string> found;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (line.find(text) != std::string::npos) found.push_back(line);
  return found;
}

}  // namespace vt
