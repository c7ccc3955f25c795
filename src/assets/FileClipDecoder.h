#pragma once
#include "assets/ClipDecoder.h"

namespace vt {

// Decodes the project's clip files from the media folder with the platform's clip loader: a
// descriptor naming a frame sheet beside it (a clip replaced through the override folder brings its
// sheet along). The notices come on later ticks of the scheduler, never inside the start.
class FileClipDecoder : public ClipDecoder {
 public:
  std::unique_ptr<ClipLoad> start(const std::string& fileName, ClipLoadHandlers handlers) override;
};

}  // namespace vt
