#include "platform/paths/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

}  // namespace

FolderLock::Claim FolderLock::take(const std::filesystem::path& folder) {
  Claim claim;
  if (std::string why = DataFolder::create(folder); !why.empty()) {
    claim.reason = why;
    return claim;
  }
  const std::filesystem::path file = folder / FILE_NAME;
  // Not inherited by programs the game starts (the browser): they must not hold the claim.
  bool writable = true;
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    // A lock file that cannot be written (a read-only folder that has one) still takes the lock.
    writable = false;
    fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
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
  if (writable) {
    const std::string pid = std::to_string(static_cast<long>(getpid())) + "\n";
    // Only a courtesy to a copy refused later: a failure here changes nothing.
    [[maybe_unused]] const bool noted = ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) > 0;
  }
  claim.outcome = Outcome::Taken;
  claim.lock.reset(new FolderLock(fd));
  return claim;
}

FolderLock::~FolderLock() { close(_fd); }

}  // namespace vt
