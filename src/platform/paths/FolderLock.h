#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vt {

// One process's claim on a data folder: an exclusive advisory lock (flock) on the file
// "vantrello.lock" in it, held while this object lives. The system drops the lock when the
// process ends in any way, a kill included, so a dead copy never leaves the folder claimed.
//
// The lock file holds the number of the process that holds it, so that a copy refused can say
// which one does; a copy refused writes nothing at all.
class FolderLock {
 public:
  static constexpr const char* FILE_NAME = "vantrello.lock";

  enum class Outcome {
    Taken,          // this process owns the folder now
    HeldElsewhere,  // another process owns it
    Unusable,       // the folder cannot be made, opened or locked: nothing can be kept in it
  };
  struct Claim {
    Outcome outcome = Outcome::Unusable;
    std::unique_ptr<FolderLock> lock;  // set when taken
    // Why not, in the system's words, when unusable.
    std::string reason;
    // The process holding it, when held elsewhere and its number could be read.
    std::optional<long> holder;
  };

  // Makes the folder when it is missing, then tries the lock once, without waiting.
  static Claim take(const std::filesystem::path& folder);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : _fd(fd) {}
  int _fd;
};

}  // namespace vt
