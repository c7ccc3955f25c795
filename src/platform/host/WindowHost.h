#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/host/Host.h"
#include "platform/host/SdlWindow.h"

namespace vt {

// The game in a desktop window, on the real clock unless a test asks for a virtual one: the stage
// is drawn at each frame and shown by its scale mode and align, and told the window's size when it
// changes; between frames the host sleeps in the window's event wait. Focus changes become
// deactivate/activate notices, closing the window the exiting notice and the end of the run, and so
// does a stop signal (SIGINT, SIGTERM, SIGHUP) while a StopSignals is alive. A script plays in the
// window as it does headless; its screenshots are the last frame shown in the window.
class WindowHost : public Host {
 public:
  // The longest the host sleeps in one wait for events: a stop signal, which does not wake SDL's
  // wait, ends the run within it.
  static constexpr Millis MAX_WAIT_MS = 250;

  // Null when no window can be opened; `error` says why. On a virtual clock (realTime false) the
  // host moves the clock itself from one tick to the next, handing the window's waiting events to
  // the game in between without waiting for more: a test then sees the same frames every run.
  static std::unique_ptr<WindowHost> open(std::string& error, bool realTime = true);
  ~WindowHost() override;

  // Plays the script until the window closes, the game exits, a stop signal arrives, or the
  // script's run is over (see Host::playScript for the exit status).
  int run(const HostScript& script = {});

  SdlWindow& window() { return *_window; }
  // Frames drawn so far (one that changed nothing visible puts nothing on the screen).
  std::uint64_t framesShown() const { return _framesShown; }

 protected:
  cairo_surface_t* screenshotSurface() override;
  void waitForInput(Millis ms) override;

 private:
  WindowHost(std::unique_ptr<SdlWindow> window, bool realTime);
  void showFrame();

  std::unique_ptr<SdlWindow> _window;
  WindowEvents _events;
  std::uint64_t _framesShown = 0;
  bool _screensaverHeld = false;
  // The stage was drawn outside a frame, or a frame failed, so the next frame shows all of it.
  bool _showWhole = false;
};

}  // namespace vt
