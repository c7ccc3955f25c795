#include "platform/host/WindowHost.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

namespace vt {

std::unique_ptr<WindowHost> WindowHost::open(std::string& error) {
  auto window = SdlWindow::open(STAGE_WIDTH, STAGE_HEIGHT, error);
  if (!window) return nullptr;
  return std::unique_ptr<WindowHost>(new WindowHost(std::move(window)));
}

WindowHost::WindowHost(std::unique_ptr<SdlWindow> window)
    : Host(std::make_unique<Scheduler>(std::make_unique<RealClock>()), true), _window(std::move(window)) {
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
  _window->present(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface),
                   cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                   std::exchange(_showWhole, false) ? nullptr : &changedRegion());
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

int WindowHost::run(const HostScript& script) {
  Scheduler& sched = scheduler();
  const std::optional<Millis> length = script.length();
  if (!armScript(script, length)) return 1;
  // A run without a length goes on until the game asks to leave.
  const Millis end = length ? later(sched.now(), *length) : END_OF_TIME;
  while (!lifecycle().exitRequested()) {
    beforeTick();
    const Millis now = sched.now();
    if (now >= end) break;
    const Millis wait = std::min(std::max<Millis>(0, sched.nextWakeTime() - now), end - now);
    _window->pumpEvents(static_cast<int>(std::min<Millis>(wait, 1000)), _events);
    sched.tick();
  }
  close();
  if (scriptFailed()) return 1;
  return lifecycle().exitRequested().value_or(0);
}

}  // namespace vt
