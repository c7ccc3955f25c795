// A file from outside is read whole only when it is a file within its bound: the size is checked
// before the first byte is read, and what is not a file (a folder, a pipe, an endless device) is
// refused without waiting on it or reading from it.
#include "platform/paths/FileRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../store/TempFolder.h"

namespace vt {
namespace {

using Fault = FileRead::Fault;

TEST(FileReadTest, AFileIsReadWholeWithinItsBoundAndRefusedPastIt) {
  test::TempFolder temp;
  test::writeBytes(temp / "ten", "0123456789");
  test::writeBytes(temp / "empty", "");
  // 200 MB that hold no disk: reading them would take the memory the bound is there to keep.
  test::writeBytes(temp / "huge", "");
  std::filesystem::resize_file(temp / "huge", 200u << 20);
  ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0600), 0);

  const struct {
    const char* what;
    std::filesystem::path path;
    std::uintmax_t bound;
    Fault fault;
    std::string bytes;
    std::string why;
  } cases[] = {
      {"a file within its bound", temp / "ten", 10, Fault::None, "0123456789", ""},
      {"an empty file", temp / "empty", 10, Fault::None, "", ""},
      {"a file one byte past its bound", temp / "ten", 9, Fault::TooLarge, "", "is larger than 9 bytes (10 bytes)"},
      {"a file of 200 MB", temp / "huge", 1 << 20, Fault::TooLarge, "",
       "is larger than 1048576 bytes (209715200 bytes)"},
      {"a missing file", temp / "missing", 10, Fault::CannotOpen, "", "cannot be opened (No such file or directory)"},
      {"a folder", temp.path(), 10, Fault::NotAFile, "", "is not a file"},
      {"a pipe with no writer", temp / "pipe", 10, Fault::NotAFile, "", "is not a file"},
      {"a device of endless zeros", "/dev/zero", 10, Fault::NotAFile, "", "is not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRead read = readFileWithin(c.path, c.bound);
    EXPECT_EQ(read.fault, c.fault);
    EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), c.bytes);
    EXPECT_EQ(read.why(), c.why);
  }
}

}  // namespace
}  // namespace vt
