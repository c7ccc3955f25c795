#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace vt {

// A copy of a file, and of those of its companions ("<name><suffix>": a database's log, say) that
// exist, in a new folder of this user's alone under the system's temporary folder; removed with
// everything in it when this goes. For reading a file the way a program that writes beside it
// would (SQLite, which needs to write to read a log), where the file itself cannot be written.
class PrivateCopy {
 public:
  // Throws std::filesystem::filesystem_error (or std::runtime_error) when no copy can be made.
  PrivateCopy(const std::filesystem::path& file, const std::vector<std::string>& companionSuffixes);
  ~PrivateCopy();
  PrivateCopy(const PrivateCopy&) = delete;
  PrivateCopy& operator=(const PrivateCopy&) = delete;

  const std::filesystem::path& file() const { return _file; }

 private:
  std::filesystem::path _folder;
  std::filesystem::path _file;
};

}  // namespace vt
