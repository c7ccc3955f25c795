#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace vt {

// Where the game keeps what it writes (the store, the analytics events): the folder given on the
// command line, else "$XDG_DATA_HOME/vantrello", else "~/.local/share/vantrello".
class DataFolder {
 public:
  using Environment = std::function<const char*(const char* name)>;

  // The folder without touching the disk. An empty override means none. XDG_DATA_HOME counts only
  // when it is an absolute path, as the XDG rules say. Empty when no home folder is known.
  static std::filesystem::path locate(const std::string& override, const Environment& environment = processEnvironment);

  // Creates the folder (and its parents) when missing; an empty string on success, else why not.
  static std::string create(const std::filesystem::path& folder);

  // Why this process cannot write the file or folder (a read-only folder, file or file system),
  // in the system's words; empty when it can, or when there is no such file.
  static std::string whyReadOnly(const std::filesystem::path& path);

  static const char* processEnvironment(const char* name);
};

}  // namespace vt
