#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/host/Host.h"
#include "platform/host/SdlWindow.h"

namespace vt {

// The game in a desktop window on the real clock: the stage is drawn at each frame and shown by its
// scale mode and align, and told the window's size when it changes; between frames the host sleeps
// in the window's event wait. Focus changes become deactivate/activate notices, closing the window
// the exiting notice and the end of the run. A script plays in the window as it does headless, on
// the real clock; its screenshots are the last frame shown in the window.
class WindowHost : public Host {
 public:
  // Null when no window can be opened; `error` says why.
  static std::unique_ptr<WindowHost> open(std::string& error);
  ~WindowHost() override;

  // Plays the script until the window closes, the game exits, or the script's run is over. Returns
  // the exit status: the game's own, or 1 when a scripted step failed.
  int run(const HostScript& script = {});

  SdlWindow& window() { return *_window; }
  // Frames drawn so far (one that changed nothing visible puts nothing on the screen).
  std::uint64_t framesShown() const { return _framesShown; }

 protected:
  cairo_surface_t* screenshotSurface() override;

 private:
  explicit WindowHost(std::unique_ptr<SdlWindow> window);
  void showFrame();

  std::unique_ptr<SdlWindow> _window;
  WindowEvents _events;
  std::uint64_t _framesShown = 0;
  bool _screensaverHeld = false;
  // The stage was drawn outside a frame, so the next frame shows all of it.
  bool _showWhole = false;
};

}  // namespace vt
