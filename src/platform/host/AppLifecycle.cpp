/*
 * Keeps track of the installed lifecycle, passes host notices and key presses to listeners, and
 * ends the run by recording an exit status.
 */
#include "platform/host/AppLifecycle.h"

#include <stdexcept>


namespace vt {

AppLifecycle* AppLifecycle::_current = nullptr;

AppLifecycle::AppLifecycle() : _previous(_current) { _current = this; }

AppLifecycle::~AppLifecycle() {
  // Restores the lifecycle that was installed before this one.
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

void AppLifecycle::keyDown(KeyCodes codes) {
  AppKeyEvent event(codes);
  dispatchEvent(event);
  if (codes.keyCode == BACK_KEY_CODE && !event.isDefaultPrevented()) close();
}

void AppLifecycle::close() {
  // Once an exit status is recorded, closing again raises no second notice.
  if (_exitStatus) return;
  // The run ends even when a listener of the notice fails.
  try {
    notify(EXITING);
  } catch (...) {
    exit(0);
    throw;
  }
  // The first status wins, so one set by a listener during the notice is kept over this 0.
  exit(0);
}

}  // namespace vt
