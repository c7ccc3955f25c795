#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vt {

// One process's claim on a data folder, held while this object lives: exclusive advisory locks
// (flock) on the folder itself, on the files named when the claim is taken (the store) and on
// the file "vantrello.lock" in it. The system drops them when the process ends in any way, a kill
// included, so a dead copy never leaves the folder claimed.
//
// Each lock closes a way around the others: the folder's own lock holds when someone deletes
// the lock file while the game plays, and the lock on a named file holds when that file is
// reached from a second folder through a link (the lock follows links, so it is the file's own).
// The lock file is kept for the copies that claim the folder by it alone, and holds the number of
// the process that holds it, so that a copy refused can say which one does. A copy refused writes
// nothing at all.
class FolderLock {
 public:
  static constexpr const char* FILE_NAME = "vantrello.lock";

  enum class Outcome {
    Taken,          // this process owns the folder now
    ReadOnly,       // this process owns it, but nothing can be written in it (a read-only folder)
    HeldElsewhere,  // another process owns it
    Unusable,       // the folder cannot be made, opened or locked: nothing can be kept in it
  };
  struct Claim {
    Outcome outcome = Outcome::Unusable;
    std::unique_ptr<FolderLock> lock;  // set when taken, read-only or not
    // Why not, or why nothing can be written, in the system's words.
    std::string reason;
    // The process holding it, when held elsewhere and its number could be read.
    std::optional<long> holder;
  };

  // Makes the folder when it is missing, then tries the claim once, without waiting. `files` are
  // names in the folder that the claim covers when they exist (one that does not is covered once
  // extendTo is given it).
  static Claim take(const std::filesystem::path& folder, const std::vector<std::string>& files = {});

  // Covers a file made after the claim was taken, or made again: an empty answer when this claim
  // holds it now (or already did), else why not (another process holds it). A file that cannot be
  // opened or locked here for another reason is left to whoever opens it next, who will say why.
  std::string extendTo(const std::filesystem::path& file);
  // Lets go of a file this claim covers (one about to be moved aside): the claim keeps no
  // descriptor of it. A file it does not cover is left alone.
  void release(const std::filesystem::path& file);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  // A file locked by this claim, known by its device and inode however it is reached.
  struct Held {
    int fd;
    dev_t device;
    ino_t inode;
  };
  enum class FileLock { Held, HeldElsewhere, NotLockable };

  FolderLock() = default;
  bool holds(const struct stat& identity) const;
  FileLock lockFile(const std::filesystem::path& file, int openFlags);

  std::vector<Held> _held;
};

}  // namespace vt
