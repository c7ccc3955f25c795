#pragma once
#include "assets/ClipDecoder.h"

namespace vt {

// Decodes the project's clip files: a descriptor naming a frame sheet beside it, found in the
// media folder. The notices are posted on the scheduler, so they always come after the start.
class FileClipDecoder : public ClipDecoder {
 public:
  std::unique_ptr<ClipLoad> start(const std::string& fileName, ClipLoadHandlers handlers) override;
};

}  // namespace vt
