#include "assets/FileClipDecoder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "assets/MediaFolder.h"
#include "platform/clip/ClipDescriptor.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace vt {
namespace {

// Reads the clip and makes its root. Throws std::runtime_error with the reason.
std::shared_ptr<DisplayObject> decodeClip(const std::string& fileName) {
  auto path = MediaFolder::locate(fileName);
  if (!path) throw std::runtime_error("clip file " + fileName + " is missing");
  std::ifstream in(*path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  if (text.size() > ClipDescriptor::MAX_BYTES) throw std::runtime_error("clip file " + fileName + " is too large");
  ClipDescriptor clip = ClipDescriptor::parse(text);
  if (!MediaFolder::locate(clip.sheet)) throw std::runtime_error("frame sheet " + clip.sheet + " is missing");
  std::shared_ptr<BitmapData> sheet = MediaFolder::picture(clip.sheet);
  // The clip's first frame, cut from the sheet.
  auto frame = std::make_shared<BitmapData>(clip.frameWidth, clip.frameHeight, true, 0);
  frame->copyPixels(*sheet, {0, 0, double(clip.frameWidth), double(clip.frameHeight)}, {0, 0});
  return std::make_shared<Bitmap>(frame);
}

class FileClipLoad : public ClipLoad {
 public:
  FileClipLoad(std::string fileName, ClipLoadHandlers handlers) {
    Scheduler& scheduler = Scheduler::current();
    _init = scheduler.callLater([this, fileName, handlers] {
      std::shared_ptr<DisplayObject> root;
      try {
        root = decodeClip(fileName);
      } catch (const std::exception& e) {
        if (handlers.error) handlers.error(e.what());
        return;
      }
      _root = root;
      if (handlers.init) handlers.init(root);
    });
    _complete = scheduler.callLater([this, handlers] {
      if (_root && handlers.complete) handlers.complete();
    });
  }
  ~FileClipLoad() override { unload(); }

  void mute() override {}
  void unload() override {
    if (Scheduler* scheduler = Scheduler::installed()) {
      scheduler->cancel(_init);
      scheduler->cancel(_complete);
    }
    _root.reset();
  }

 private:
  Scheduler::Handle _init = 0;
  Scheduler::Handle _complete = 0;
  std::shared_ptr<DisplayObject> _root;
};

}  // namespace

std::unique_ptr<ClipLoad> FileClipDecoder::start(const std::string& fileName, ClipLoadHandlers handlers) {
  return std::make_unique<FileClipLoad>(fileName, std::move(handlers));
}

}  // namespace vt
