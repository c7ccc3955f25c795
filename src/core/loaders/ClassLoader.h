#pragma once
#include <memory>
#include <string>

#include "core/loaders/SingleFileLoader.h"

namespace vt {

// A loaded module. The game never loads code: a module is a font file (TrueType or OpenType),
// whose font a language pack registers.
struct LoadedModule {
  std::string path;  // the font file's place on disk
  std::string file;  // its file name
};

// Loads a module file; "complete" carries a std::shared_ptr<LoadedModule>. A file that is not font
// data fails with "ioError".
class ClassLoader : public SingleFileLoader {
 public:
  ClassLoader() : SingleFileLoader("com.zarv.core.loaders::ClassLoader") {}

  // TrueType, OpenType and font collections, told by their first four bytes.
  static bool isFontData(const std::string& bytes);

 protected:
  std::any completeData(const LocalFileReader& reader, std::string& whyNot) override;
};

}  // namespace vt
