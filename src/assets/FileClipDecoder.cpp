#include "assets/FileClipDecoder.h"

#include <utility>
#include <vector>

#include "app/log/Loging.h"
#include "assets/MediaFolder.h"
#include "platform/clip/ClipLoader.h"
#include "platform/core/SchedulerRef.h"

namespace vt {
namespace {

std::string joined(const std::vector<std::filesystem::path>& paths) {
  std::string text;
  for (const auto& path : paths) text += (text.empty() ? "" : ", ") + path.string();
  return text;
}

// One clip file read by the platform's clip loader, which reports on later ticks of the scheduler.
// A clip that the override folder made unusable (a damaged descriptor, sheet or sound of its own)
// is refused with one line in the log, and the built-in clip of that name is read instead; a
// built-in clip that cannot be read is reported to the handlers.
class FileClipLoad : public ClipLoad {
 public:
  FileClipLoad(const std::string& fileName, ClipLoadHandlers handlers)
      : _fileName(fileName), _handlers(std::move(handlers)) {
    _loader.addEventListener(ClipLoader::INIT, [this](Event&) {
      if (_handlers.init) _handlers.init(_loader.content());
    });
    _loader.addEventListener(ClipLoader::COMPLETE, [this](Event&) {
      if (_handlers.complete) _handlers.complete();
    });
    _loader.addEventListener(IOErrorEvent::IO_ERROR, [this](Event& e) { failed(e.as<IOErrorEvent>().text()); });
    if (auto path = MediaFolder::locate(fileName)) {
      // The sheet, the pictures and the sound the descriptor names are looked up by name like the
      // descriptor itself, so any one of them can be replaced through the override folder.
      if (MediaFolder::locateOverride(fileName)) _overrides.push_back(*path);
      _loader.load(*path, [this](const std::string& name) {
        if (auto replaced = MediaFolder::locateOverride(name)) {
          _overrides.push_back(*replaced);
          return replaced;
        }
        return MediaFolder::locateBuiltIn(name);
      });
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
  void failed(const std::string& why) {
    const auto builtIn = _overrides.empty() ? std::nullopt : MediaFolder::locateBuiltIn(_fileName);
    if (!builtIn) {
      if (_handlers.error) _handlers.error(why);
      return;
    }
    Loging::log("Media file " + joined(_overrides) + " is refused (" + why + "); the built-in clip " + _fileName +
                " is played instead");
    _overrides.clear();  // the built-in files alone from now on: a second failure is the built-in clip's
    _loader.load(*builtIn, [](const std::string& name) { return MediaFolder::locateBuiltIn(name); });
  }

  std::string _fileName;
  ClipLoadHandlers _handlers;
  // The files of the override folder the load under way has used.
  std::vector<std::filesystem::path> _overrides;
  ClipLoader _loader;
  SchedulerRef _scheduler;
  Scheduler::Handle _missing = 0;
};

}  // namespace

std::unique_ptr<ClipLoad> FileClipDecoder::start(const std::string& fileName, ClipLoadHandlers handlers) {
  return std::make_unique<FileClipLoad>(fileName, std::move(handlers));
}

}  // namespace vt
