#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/SchedulerRef.h"

namespace vt {

// One notice of a file read: "open", "progress", "complete", "ioError" or "securityError", with
// the byte counts so far and, for a failure, what went wrong.
class FileNotice : public Event {
 public:
  FileNotice(std::string type, double bytesLoaded, double bytesTotal, std::string text = {})
      : Event(std::move(type)), _bytesLoaded(bytesLoaded), _bytesTotal(bytesTotal), _text(std::move(text)) {}
  double bytesLoaded() const { return _bytesLoaded; }
  double bytesTotal() const { return _bytesTotal; }
  const std::string& text() const { return _text; }
  // "[ioError text=...]", the form error log lines show.
  std::string toString() const { return "[" + type() + " text=\"" + _text + "\"]"; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<FileNotice>(*this); }

 private:
  double _bytesLoaded;
  double _bytesTotal;
  std::string _text;
};

// Reads local files for the kit's loaders, asynchronously on the scheduler: the notices arrive on
// later ticks, never inside read(). Only files below the configured root are read; an address
// with a scheme, an absolute path or a ".." step is refused with "securityError".
class LocalFileReader : public EventDispatcher {
 public:
  static constexpr std::size_t MAX_BYTES = 16 * 1024 * 1024;

  // The folder every address is taken relative to; the working folder until set.
  static void setRoot(std::string root);
  static const std::string& root();

  ~LocalFileReader() override;

  void read(const std::string& url);
  // Stops a read under way; nothing more is raised. Throws std::logic_error when none is.
  void close();
  double bytesLoaded() const { return _bytesLoaded; }
  double bytesTotal() const { return _bytesTotal; }
  // The file's bytes once "complete" was raised.
  const std::string& data() const { return _data; }
  // The file's path below the root once it was found.
  const std::string& path() const { return _path; }

 private:
  void finish(const std::string& url);
  // Raises a notice; false when a listener dropped or restarted the reader meanwhile.
  bool raise(const std::string& type, std::string text = {});

  double _bytesLoaded = 0;
  double _bytesTotal = 0;
  std::string _data;
  std::string _path;
  Scheduler::Handle _pending = 0;
  SchedulerRef _scheduler;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vt
