#include "platform/host/AppLifecycle.h"

#include <stdexcept>

#include "platform/core/Event.h"

namespace vt {

AppLifecycle* AppLifecycle::_current = nullptr;

AppLifecycle::AppLifecycle() : _previous(_current) { _current = this; }

AppLifecycle::~AppLifecycle() {
  if (_current == this) _current = _previous;
}

AppLifecycle& AppLifecycle::current() {
  if (!_current) throw std::logic_error("no application lifecycle is installed");
  return *_current;
}

void AppLifecycle::notify(const std::string& type) {
  Event event(type);
  dispatchEvent(event);
}

}  // namespace vt
