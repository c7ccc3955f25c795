#pragma once
// Runs of the game binary itself, headless, each on a data folder of its own.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vt {

namespace fs = std::filesystem;

// A fresh data folder for one test, removed afterwards.
struct DataFolderRig {
  fs::path folder;
  DataFolderRig() {
    std::string pattern = (fs::temp_directory_path() / "vantrello-e2e-XXXXXX").string();
    folder = mkdtemp(pattern.data());
  }
  ~DataFolderRig() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

struct RunResult {
  int status = -1;  // the exit status; -1 when the process did not exit (a signal ended it)
  std::string log;
};

// Runs the game binary headless with the given arguments; its log (standard error) is kept.
inline RunResult runGame(const fs::path& dataFolder, const std::string& arguments, const std::string& logName) {
  const fs::path logFile = dataFolder / logName;
  const std::string command = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '") + VANTRELLO_BINARY +
                              "' --headless --data-dir '" + dataFolder.string() + "' " + arguments + " >/dev/null 2>'" +
                              logFile.string() + "'";
  RunResult result;
  const int raw = std::system(command.c_str());
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(logFile);
  std::stringstream text;
  text << in.rdbuf();
  result.log = text.str();
  return result;
}

inline std::vector<std::string> linesWith(const fs::path& file, const std::string& text) {
  std::vector<std::string> found;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (line.find(text) != std::string::npos) found.push_back(line);
  return found;
}

}  // namespace vt
