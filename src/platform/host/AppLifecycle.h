#pragma once
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/host/KeyMap.h"

namespace vt {

// A key press as the application sees it ("keyDown" on the lifecycle). The back key's default
// action, leaving the application, happens unless a listener prevents it.
class AppKeyEvent : public Event {
 public:
  static inline const std::string KEY_DOWN = "keyDown";
  explicit AppKeyEvent(KeyCodes codes) : Event(KEY_DOWN), _codes(codes) {}
  unsigned charCode() const { return _codes.charCode; }
  unsigned keyCode() const { return _codes.keyCode; }
  void preventDefault() { _prevented = true; }
  bool isDefaultPrevented() const { return _prevented; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<AppKeyEvent>(*this); }

 private:
  KeyCodes _codes;
  bool _prevented = false;
};

// The running application as the operating system sees it: the host raises "activate" when the
// window gains the focus, "deactivate" when it loses it, and "exiting" before the process ends.
// The game asks to keep the screen awake and to exit through it. One is installed per process
// (hosts and test fixtures make theirs for its lifetime).
class AppLifecycle : public EventDispatcher {
 public:
  static inline const std::string ACTIVATE = "activate";
  static inline const std::string DEACTIVATE = "deactivate";
  static inline const std::string EXITING = "exiting";

  AppLifecycle();
  ~AppLifecycle() override;

  // The installed one; throws std::logic_error when there is none.
  static AppLifecycle& current();
  static AppLifecycle* installed() { return _current; }

  // Keeps the screensaver off while on.
  bool keepAwake() const { return _keepAwake; }
  void setKeepAwake(bool on) { _keepAwake = on; }

  // Asks the host to end the run after the current tick with this exit status.
  void exit(int status = 0) {
    if (!_exitStatus) _exitStatus = status;
  }
  std::optional<int> exitRequested() const { return _exitStatus; }

  // Raised by the hosts.
  void notify(const std::string& type);
  // A key press, after the stage had it: raises "keyDown", then leaves on an unprevented back key.
  void keyDown(KeyCodes codes);
  // The window is closed: "exiting", then the run ends.
  void close();

 private:
  static AppLifecycle* _current;
  AppLifecycle* _previous;
  bool _keepAwake = false;
  std::optional<int> _exitStatus;
};

}  // namespace vt
