#pragma once
#include <functional>
#include <memory>
#include <string>

namespace vt {

class DisplayObject;

// One started decode of one clip file.
class ClipLoad {
 public:
  virtual ~ClipLoad() = default;
  // Silences the sounds the clip's own timeline plays.
  virtual void mute() = 0;
  // Stops the clip's timeline and sounds, frees its frames and drops any notice still to come.
  virtual void unload() = 0;
};

// What a decode reports, always later than the start and from the scheduler's thread: "init" when
// the clip's root is available, then "complete" when it is fully decoded; or an error instead.
struct ClipLoadHandlers {
  std::function<void(std::shared_ptr<DisplayObject> root)> init;
  std::function<void()> complete;
  std::function<void(const std::string& text)> error;
};

// Decodes clip files of the media folder into display objects.
class ClipDecoder {
 public:
  virtual ~ClipDecoder() = default;
  virtual std::unique_ptr<ClipLoad> start(const std::string& fileName, ClipLoadHandlers handlers) = 0;

  // The decoder clips are loaded with: the project's clip files unless another one is installed.
  static ClipDecoder& installed();
  // Installs a decoder (tests) and returns the previous one; null restores the default.
  static std::shared_ptr<ClipDecoder> install(std::shared_ptr<ClipDecoder> decoder);
};

}  // namespace vt
