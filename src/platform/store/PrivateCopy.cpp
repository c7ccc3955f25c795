/*
 * Copies a file and its existing companions into a fresh temporary folder that lives as long as
 * the object. The copies keep their names, so a companion is still found by its suffix.
 */
#include "platform/store/PrivateCopy.h"

#include <stdlib.h>

#include <stdexcept>

namespace vt {

namespace {

// The copy is this user's to write, whatever the file's own permissions.
void copyWritable(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::copy_file(from, to);
  using std::filesystem::perms;
  std::filesystem::permissions(to, perms::owner_read | perms::owner_write);
}

}  // namespace

PrivateCopy::PrivateCopy(const std::filesystem::path& file, const std::vector<std::string>& companionSuffixes) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vantrello-copy-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in the string's own buffer, so pattern holds the
  // real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for a copy of " + file.string());
  _folder = pattern;
  _file = _folder / file.filename();
  try {
    copyWritable(file, _file);
    for (const std::string& suffix : companionSuffixes)
      if (const std::filesystem::path companion = file.string() + suffix; std::filesystem::exists(companion))
        copyWritable(companion, _file.string() + suffix);
  } catch (...) {
    // The destructor does not run when the constructor throws, so the folder is removed here. The
    // error_code overload keeps a failed removal from replacing the error that is rethrown.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
    throw;
  }
}

PrivateCopy::~PrivateCopy() {
  std::error_code ignored;
  std::filesystem::remove_all(_folder, ignored);
}

}  // namespace vt
