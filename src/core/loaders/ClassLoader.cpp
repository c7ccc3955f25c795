/*
 * Accepts a loaded file as a module only if its first four bytes mark it as font data.
 */
#include "core/loaders/ClassLoader.h"

namespace vt {

bool ClassLoader::isFontData(const std::string& bytes) {
  const std::string head = bytes.substr(0, 4);
  // The explicit length is needed because the text begins with a zero byte.
  return head == std::string("\0\1\0\0", 4) || head == "OTTO" || head == "true" || head == "ttcf";
}

std::any ClassLoader::completeData(const LocalFileReader& reader, std::string& whyNot) {
  if (!isFontData(reader.data())) {
    whyNot = "Not a font file: " + file();
    return {};
  }
  return std::make_shared<LoadedModule>(LoadedModule{reader.path(), file()});
}

}  // namespace vt
