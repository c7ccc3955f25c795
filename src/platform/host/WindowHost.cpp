#include "platform/host/WindowHost.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

namespace vt {

std::unique_ptr<WindowHost> WindowHost::open(std::string& error, bool realTime) {
  auto window = SdlWindow::open(STAGE_WIDTH, STAGE_HEIGHT, error);
  if (!window) return nullptr;
  return std::unique_ptr<WindowHost>(new WindowHost(std::move(window), realTime));
}

WindowHost::WindowHost(std::unique_ptr<SdlWindow> window, bool realTime)
    : Host(makeScheduler(realTime), true), _window(std::move(window)) {
  _events.pointer = [this](PointerAction action, double x, double y) { pointer(action, x, y); };
  _events.key = [this](bool down, KeyCodes codes) { key(down, codes); };
  _events.focus = [this](bool focused) { focus(focused); };
  _events.close = [this] { close(); };
  _events.resize = [this](int width, int height) { setWindowSize(width, height); };
  scheduler().setRenderHook([this] { showFrame(); });
}

// The game ends while the window it draws on still exists.
WindowHost::~WindowHost() { shutDown(); }

void WindowHost::showFrame() {
  _window->setLayout(stage().scaleMode(), stage().align());
  cairo_surface_t* surface = renderStage();
  const SdlWindow::Presented presented =
      _window->present(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface),
                       cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                       std::exchange(_showWhole, false) ? nullptr : &changedRegion());
  // What the failed frame changed has not reached the window: the next frame shows all of it.
  if (presented == SdlWindow::Presented::Failed) _showWhole = true;
  ++_framesShown;
  if (lifecycle().keepAwake() != _screensaverHeld) {
    _screensaverHeld = lifecycle().keepAwake();
    _window->setScreensaverAllowed(!_screensaverHeld);
  }
}

// Between frames the surface holds the last frame shown. Before the first one the stage is drawn
// for the picture; what that drawing painted is then missing from the window, so the next frame
// shows the whole stage.
cairo_surface_t* WindowHost::screenshotSurface() {
  if (_framesShown > 0 && drawnSurface()) return drawnSurface();
  _showWhole = true;
  return renderStage();
}

int WindowHost::run(const HostScript& script) { return playScript(script, script.length()); }

void WindowHost::waitForInput(Millis ms) {
  _window->pumpEvents(static_cast<int>(std::min<Millis>(ms, MAX_WAIT_MS)), _events);
}

}  // namespace vt
