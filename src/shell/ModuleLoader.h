#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/SchedulerRef.h"
#include "platform/display/Container.h"

namespace vt {

// A failed load of the main module.
class ModuleLoadError : public Event {
 public:
  static inline const std::string IO_ERROR = "ioError";
  ModuleLoadError(int errorId, std::string text) : Event(IO_ERROR), _errorId(errorId), _text(std::move(text)) {}
  int errorId() const { return _errorId; }
  const std::string& text() const { return _text; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<ModuleLoadError>(*this); }

 private:
  int _errorId;
  std::string _text;
};

// Loads the main module and is the display object that shows it. The module is linked into the
// program, so loading it means constructing its root object; that happens on a later tick of the
// scheduler (after `delay`), the way a file load completes, and ends in "complete" or, when the
// construction throws or yields nothing, in "ioError".
class ModuleLoader : public Container {
 public:
  static inline const std::string COMPLETE = "complete";
  static constexpr int ERROR_MODULE_FAILED = 2032;
  using Factory = std::function<std::shared_ptr<DisplayObject>()>;

  ModuleLoader(std::string url, Factory factory, Millis delay = 0);
  ~ModuleLoader() override;

  const std::string& url() const { return _url; }
  void load();
  // The module's root object once loaded.
  std::shared_ptr<DisplayObject> content() const { return _content; }

 private:
  void finish();

  std::string _url;
  Factory _factory;
  Millis _delay;
  SchedulerRef _scheduler;
  Scheduler::Handle _pending = 0;
  std::shared_ptr<DisplayObject> _content;
};

}  // namespace vt
