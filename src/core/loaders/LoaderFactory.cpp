/*
 * Picks the loader for a request type: "class" gives a ClassLoader, any other text a FileLoader.
 */
#include "core/loaders/ClassLoader.h"
#include "core/loaders/FileLoader.h"
#include "core/loaders/ZarvLoader.h"

namespace vt {

ZarvLoaderPtr BaseLoaderFactory::createLoader(const std::string& type) {
  if (type == "class") return std::make_shared<ClassLoader>();
  return std::make_shared<FileLoader>();
}

}  // namespace vt
