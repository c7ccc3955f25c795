#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clip/Clip.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/SchedulerRef.h"

namespace vt {

// A load that failed; text() says which file and why.
class IOErrorEvent : public Event {
 public:
  static inline const std::string IO_ERROR = "ioError";
  explicit IOErrorEvent(std::string text) : Event(IO_ERROR), _text(std::move(text)) {}
  const std::string& text() const { return _text; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<IOErrorEvent>(*this); }

 private:
  std::string _text;
};

// Finds a file that a clip descriptor names (its sheet, a child's picture, its sound) by that name:
// its path, or none when there is no such file. The names have passed isPathInsideFolder.
using ClipFileFinder = std::function<std::optional<std::filesystem::path>(const std::string& name)>;

// The files beside a descriptor: each name in `folder`.
ClipFileFinder filesIn(std::filesystem::path folder);

// Loads one clip from its descriptor file or bytes and the files it names (beside it, or found by
// a finder), on a later tick of the scheduler. On success it raises "init" (content() is ready)
// and then "complete"; on failure one "ioError" (an IOErrorEvent) and nothing else. A loaded clip
// starts playing.
class ClipLoader : public EventDispatcher {
 public:
  static inline const std::string INIT = "init";
  static inline const std::string COMPLETE = "complete";

  ClipLoader() = default;
  ~ClipLoader() override;

  // The files the descriptor names are beside it, or where `findFile` finds them.
  void load(const std::filesystem::path& descriptorFile);
  void load(const std::filesystem::path& descriptorFile, ClipFileFinder findFile);
  // `folder` is where the files the descriptor names are; `name` is used in messages.
  void loadBytes(std::vector<std::uint8_t> bytes, const std::filesystem::path& folder, const std::string& name);

  // The loaded clip, or null until "init".
  const ClipPtr& content() const { return _content; }
  // Stops and drops the clip (and a load still under way).
  void unloadAndStop();

 private:
  void start(std::function<ClipPtr()> decode);
  void cancelPending();

  ClipPtr _content;
  SchedulerRef _scheduler;
  Scheduler::Handle _pending = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Reads a clip and the files it names; throws ClipFormatError saying what is wrong.
ClipPtr readClip(const std::vector<std::uint8_t>& descriptor, const ClipFileFinder& findFile);
ClipPtr readClip(const std::vector<std::uint8_t>& descriptor, const std::filesystem::path& folder);

}  // namespace vt
