#pragma once
#include "assets/ClipDecoder.h"

namespace vt {

// Decodes the project's clip files from the media folders with the platform's clip loader: the
// descriptor and each file it names (frame sheet, children's pictures, sound) are looked up by name
// on their own, in the override folder first and then in the built-in one, so replacing any one of
// them replaces just that part. The notices come on later ticks of the scheduler, never inside the
// start.
class FileClipDecoder : public ClipDecoder {
 public:
  std::unique_ptr<ClipLoad> start(const std::string& fileName, ClipLoadHandlers handlers) override;
};

}  // namespace vt
