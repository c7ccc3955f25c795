#include "platform/paths/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/paths/DataFolder.h"

namespace vt {

namespace {

std::string systemReason(int error, const std::filesystem::path& file) {
  return file.string() + ": " + std::strerror(error);
}

// The process number the holder wrote, if the file holds one.
std::optional<long> holderOf(int fd) {
  char text[32] = {};
  const ssize_t got = pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return std::nullopt;
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  if (end == text || pid <= 0) return std::nullopt;
  return pid;
}

std::optional<long> holderNamedIn(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  const auto holder = holderOf(fd);
  close(fd);
  return holder;
}

// Opened for a lock, following links, and not inherited by programs the game starts (the
// browser): they must not hold the claim. A file that cannot be written (a read-only folder that
// has one) is opened to read: it still takes the lock.
// A file that cannot be opened says the first reason why (a file that cannot be made in a
// read-only folder: "Permission denied", not that it is missing).
int openForLock(const std::filesystem::path& file, int flags, bool* writable = nullptr) {
  int fd = open(file.c_str(), O_RDWR | O_CLOEXEC | flags, 0644);
  if (writable) *writable = fd >= 0;
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    const int why = errno;
    fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | (flags & ~O_CREAT));
    if (fd < 0) errno = why;
  }
  return fd;
}

}  // namespace

bool FolderLock::holds(const struct stat& identity) const {
  return std::any_of(_held.begin(), _held.end(), [&](const Held& held) {
    return held.device == identity.st_dev && held.inode == identity.st_ino;
  });
}

FolderLock::FileLock FolderLock::lockFile(const std::filesystem::path& file, int openFlags) {
  // A lock is the open file's: a second one on the same file from this process would refuse it,
  // and closing a second descriptor of it would drop the process's other locks on it (SQLite's).
  if (struct stat identity{}; stat(file.c_str(), &identity) == 0 && holds(identity)) return FileLock::Held;
  // A folder opens only to read, and only as a folder.
  const int fd = (openFlags & O_DIRECTORY) ? open(file.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY)
                                           : openForLock(file, openFlags);
  struct stat identity{};
  if (fd < 0 || fstat(fd, &identity) != 0) {
    if (fd >= 0) close(fd);
    return FileLock::NotLockable;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool elsewhere = errno == EWOULDBLOCK;
    close(fd);
    return elsewhere ? FileLock::HeldElsewhere : FileLock::NotLockable;
  }
  _held.push_back({fd, identity.st_dev, identity.st_ino});
  return FileLock::Held;
}

FolderLock::Claim FolderLock::take(const std::filesystem::path& folder, const std::vector<std::string>& files) {
  Claim claim;
  if (std::string why = DataFolder::create(folder); !why.empty()) {
    claim.reason = why;
    return claim;
  }
  const std::filesystem::path file = folder / FILE_NAME;
  std::unique_ptr<FolderLock> lock(new FolderLock);
  // The folder and the files first: neither is made for the claim, so a copy refused by them
  // writes nothing. Where the system cannot lock them (some network folders), the lock file
  // still stands.
  if (lock->lockFile(folder, O_DIRECTORY) == FileLock::HeldElsewhere) {
    claim.outcome = Outcome::HeldElsewhere;
    claim.holder = holderNamedIn(file);
    return claim;
  }
  for (const std::string& name : files) {
    // Its holder may play on another folder: the number in this folder's lock file is not its.
    if (lock->lockFile(folder / name, 0) == FileLock::HeldElsewhere) {
      claim.outcome = Outcome::HeldElsewhere;
      return claim;
    }
  }
  // A folder nothing can be written in is held by the locks on it and on its files: a saved game
  // there can be read. Its lock file is locked too where one is there.
  const std::string readOnly = DataFolder::whyReadOnly(folder);
  bool writable = true;
  const int fd = openForLock(file, O_CREAT, &writable);
  if (fd < 0 && !readOnly.empty()) {
    claim.outcome = Outcome::ReadOnly;
    claim.reason = readOnly;
    claim.lock = std::move(lock);
    return claim;
  }
  if (fd < 0) {
    claim.reason = systemReason(errno, file);
    return claim;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      claim.outcome = Outcome::HeldElsewhere;
      claim.holder = holderOf(fd);
    } else {
      claim.reason = systemReason(error, file);
    }
    close(fd);
    return claim;
  }
  struct stat identity{};
  fstat(fd, &identity);
  lock->_held.push_back({fd, identity.st_dev, identity.st_ino});
  if (writable) {
    const std::string pid = std::to_string(static_cast<long>(getpid())) + "\n";
    // Only a courtesy to a copy refused later: a failure here changes nothing.
    [[maybe_unused]] const bool noted = ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) > 0;
  }
  claim.outcome = readOnly.empty() ? Outcome::Taken : Outcome::ReadOnly;
  claim.reason = readOnly;
  claim.lock = std::move(lock);
  return claim;
}

std::string FolderLock::extendTo(const std::filesystem::path& file) {
  if (lockFile(file, O_CREAT) == FileLock::HeldElsewhere) return file.string() + " is in use by another copy of the game";
  return {};
}

void FolderLock::release(const std::filesystem::path& file) {
  struct stat identity{};
  if (stat(file.c_str(), &identity) != 0) return;
  const auto held = std::find_if(_held.begin(), _held.end(), [&](const Held& h) {
    return h.device == identity.st_dev && h.inode == identity.st_ino;
  });
  if (held == _held.end()) return;
  close(held->fd);
  _held.erase(held);
}

FolderLock::~FolderLock() {
  for (const Held& held : _held) close(held.fd);
}

}  // namespace vt
