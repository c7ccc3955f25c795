#pragma once
#include "assets/ClipDecoder.h"

namespace vt {

// Decodes the project's clip files from the media folders with the platform's clip loader: the
// descriptor and each file it names (frame sheet, children's pictures, sound) are looked up by name
// on their own, in the override folder first and then in the built-in one, so replacing any one of
// them replaces just that part. A clip the override folder's files leave unusable is refused with
// a line in the log and the built-in clip of the same name is read instead; only a built-in clip
// that cannot be read is an error. The notices come on later ticks of the scheduler, never inside
// the start.
class FileClipDecoder : public ClipDecoder {
 public:
  std::unique_ptr<ClipLoad> start(const std::string& fileName, ClipLoadHandlers handlers) override;
};

}  // namespace vt
