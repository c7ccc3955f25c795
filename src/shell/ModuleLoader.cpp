#include "shell/ModuleLoader.h"

#include <exception>

namespace vt {

ModuleLoader::ModuleLoader(std::string url, Factory factory, Millis delay)
    : _url(std::move(url)), _factory(std::move(factory)), _delay(delay) {}

ModuleLoader::~ModuleLoader() { _scheduler.cancel(_pending); }

void ModuleLoader::load() {
  if (_pending) return;
  _scheduler = SchedulerRef::current();
  _pending = _scheduler->schedule(_delay, [this] { finish(); });
}

void ModuleLoader::finish() {
  _pending = 0;
  std::string failure;
  try {
    _content = _factory ? _factory() : nullptr;
    if (!_content) failure = "the module has no root object";
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) {
    _content.reset();
    dispatchEvent(ModuleLoadError(ERROR_MODULE_FAILED, failure));
    return;
  }
  addChild(_content);
  dispatchEvent(Event(COMPLETE));
}

}  // namespace vt
