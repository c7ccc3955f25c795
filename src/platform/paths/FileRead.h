#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vt {

// One whole file read from outside the program (a media file, a clip descriptor, a translation
// file) within a bound on its size.
struct FileRead {
  enum class Fault { None, CannotOpen, NotAFile, TooLarge, CannotRead };

  std::vector<std::uint8_t> bytes;
  Fault fault = Fault::None;
  int errorNumber = 0;     // the system's error number of CannotOpen and CannotRead
  std::uintmax_t size = 0;   // the bytes the file was found to hold when it is TooLarge
  std::uintmax_t limit = 0;  // the bound it was read within

  explicit operator bool() const { return fault == Fault::None; }
  // Why the file was not read, to follow its name: "is larger than 1048576 bytes (209715200
  // bytes)", "cannot be opened (No such file or directory)".
  std::string why() const;
};

// Reads a whole regular file of at most `maxBytes` bytes. The size is checked before a byte is
// read, and a file that grows meanwhile is cut off one byte past the bound and refused, so no read
// ever holds more than the bound. A folder, a device or a pipe is refused without waiting on it.
FileRead readFileWithin(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace vt
