#include "assets/ClipDecoder.h"

#include "assets/FileClipDecoder.h"

namespace vt {
namespace {
std::shared_ptr<ClipDecoder>& current() {
  static std::shared_ptr<ClipDecoder> decoder = std::make_shared<FileClipDecoder>();
  return decoder;
}
}  // namespace

ClipDecoder& ClipDecoder::installed() { return *current(); }

std::shared_ptr<ClipDecoder> ClipDecoder::install(std::shared_ptr<ClipDecoder> decoder) {
  std::shared_ptr<ClipDecoder> previous = current();
  current() = decoder ? std::move(decoder) : std::make_shared<FileClipDecoder>();
  return previous;
}

}  // namespace vt
