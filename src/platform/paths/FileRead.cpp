/*
 * Reads a whole regular file into memory under a size bound and returns any failure as a value,
 * with no exception for a bad file. The checks run on the opened descriptor, so the file examined
 * is the file read, even if its path is replaced meanwhile.
 */
#include "platform/paths/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vt {

namespace {

// Closes the descriptor on every way out.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

// The result carries no bytes, so a partly read file never reaches the caller.
FileRead failed(std::uintmax_t limit, FileRead::Fault fault, int errorNumber = 0, std::uintmax_t size = 0) {
  FileRead read;
  read.limit = limit;
  read.fault = fault;
  read.errorNumber = errorNumber;
  read.size = size;
  return read;
}

}  // namespace

std::string FileRead::why() const {
  const std::string system = errorNumber ? std::string(" (") + std::strerror(errorNumber) + ")" : std::string();
  switch (fault) {
    case Fault::None: return {};
    case Fault::CannotOpen: return "cannot be opened" + system;
    case Fault::NotAFile: return "is not a file";
    case Fault::TooLarge:
      return "is larger than " + std::to_string(limit) + " bytes (" + std::to_string(size) + " bytes)";
    case Fault::CannotRead: return "cannot be read" + system;
  }
  return {};
}

FileRead readFileWithin(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  // Not blocking: a pipe with no writer would hold the game at the open.
  const OpenFile file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) return failed(maxBytes, FileRead::Fault::CannotOpen, errno);
  struct stat status {};
  if (::fstat(file.fd, &status) != 0) return failed(maxBytes, FileRead::Fault::CannotRead, errno);
  if (!S_ISREG(status.st_mode)) return failed(maxBytes, FileRead::Fault::NotAFile);
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > maxBytes) return failed(maxBytes, FileRead::Fault::TooLarge, 0, size);
  FileRead read;
  // The cap at SIZE_MAX - 1 keeps the added byte from overflowing when the bound is huge.
  read.limit = maxBytes;
  // One byte more than the bound is room enough to see that the file grew past it.
  const std::uintmax_t room = std::min<std::uintmax_t>(maxBytes, SIZE_MAX - 1) + 1;
  // The spare byte lets an unchanged file reach its end without growing the buffer. It also makes
  // the buffer at least one byte long, so doubling always enlarges it. With a bound of 10 and a
  // 4-byte file, the buffer starts at 5 and, if the file keeps growing, goes to 10 and then 11;
  // filling all 11 means too large.
  read.bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(size + 1, room)));
  std::size_t filled = 0;
  for (;;) {
    if (filled == read.bytes.size()) {
      if (read.bytes.size() >= room) return failed(maxBytes, FileRead::Fault::TooLarge, 0, filled);
      read.bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(2 * filled, room)));
    }
    const ssize_t got = ::read(file.fd, read.bytes.data() + filled, read.bytes.size() - filled);
    // A signal interrupted the read before any byte came, so it is simply tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failed(maxBytes, FileRead::Fault::CannotRead, errno);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  // Drops the unused tail, including when the file shrank after its size was taken.
  read.bytes.resize(filled);
  return read;
}

}  // namespace vt
