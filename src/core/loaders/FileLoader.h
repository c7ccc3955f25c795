#pragma once
#include "core/loaders/SingleFileLoader.h"

namespace vt {

// Loads a file's text; "complete" carries it as a std::string.
class FileLoader : public SingleFileLoader {
 public:
  FileLoader() : SingleFileLoader("com.zarv.core.loaders::FileLoader") {}

 protected:
  std::any completeData(const LocalFileReader& reader, std::string&) override { return reader.data(); }
};

}  // namespace vt
