#include "assets/FileClipDecoder.h"

#include <utility>

#include "assets/MediaFolder.h"
#include "platform/clip/ClipLoader.h"
#include "platform/core/SchedulerRef.h"

namespace vt {
namespace {

// One clip file read by the platform's clip loader, which reports on later ticks of the scheduler.
class FileClipLoad : public ClipLoad {
 public:
  FileClipLoad(const std::string& fileName, ClipLoadHandlers handlers) : _handlers(std::move(handlers)) {
    _loader.addEventListener(ClipLoader::INIT, [this](Event&) {
      if (_handlers.init) _handlers.init(_loader.content());
    });
    _loader.addEventListener(ClipLoader::COMPLETE, [this](Event&) {
      if (_handlers.complete) _handlers.complete();
    });
    _loader.addEventListener(IOErrorEvent::IO_ERROR, [this](Event& e) {
      if (_handlers.error) _handlers.error(e.as<IOErrorEvent>().text());
    });
    if (auto path = MediaFolder::locate(fileName)) {
      // The sheet, the pictures and the sound the descriptor names are looked up by name like the
      // descriptor itself, so any one of them can be replaced through the override folder.
      _loader.load(*path, [](const std::string& name) { return MediaFolder::locate(name); });
    } else {
      // Reported like any other failed load: later, from the scheduler.
      _scheduler = SchedulerRef::current();
      _missing = _scheduler->callLater([this, fileName] {
        _missing = 0;
        if (_handlers.error) _handlers.error("clip file " + fileName + " is missing from the media folder");
      });
    }
  }
  ~FileClipLoad() override { unload(); }

  void mute() override {
    if (const ClipPtr& clip = _loader.content()) clip->setSoundVolume(0);
  }
  void unload() override {
    _scheduler.cancel(std::exchange(_missing, 0));
    _loader.unloadAndStop();
  }

 private:
  ClipLoadHandlers _handlers;
  ClipLoader _loader;
  SchedulerRef _scheduler;
  Scheduler::Handle _missing = 0;
};

}  // namespace

std::unique_ptr<ClipLoad> FileClipDecoder::start(const std::string& fileName, ClipLoadHandlers handlers) {
  return std::make_unique<FileClipLoad>(fileName, std::move(handlers));
}

}  // namespace vt
