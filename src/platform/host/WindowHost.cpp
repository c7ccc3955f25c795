#include "platform/host/WindowHost.h"

#include <cairo.h>

#include <algorithm>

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
  _events.focus = [this](bool focused) {
    lifecycle().notify(focused ? AppLifecycle::ACTIVATE : AppLifecycle::DEACTIVATE);
  };
  _events.close = [this] { lifecycle().close(); };
  _events.resize = [this](int width, int height) { setWindowSize(width, height); };
  scheduler().setRenderHook([this] { showFrame(); });
}

WindowHost::~WindowHost() { scheduler().setRenderHook(nullptr); }

void WindowHost::showFrame() {
  _window->setLayout(stage().scaleMode(), stage().align());
  cairo_surface_t* surface = renderStage();
  _window->present(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface),
                   cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), &changedRegion());
  ++_framesShown;
  if (lifecycle().keepAwake() != _screensaverHeld) {
    _screensaverHeld = lifecycle().keepAwake();
    _window->setScreensaverAllowed(!_screensaverHeld);
  }
}

int WindowHost::run(std::optional<Millis> runMs) {
  Scheduler& sched = scheduler();
  const Millis end = runMs ? sched.now() + *runMs : 0;
  while (!lifecycle().exitRequested()) {
    beforeTick();
    const Millis now = sched.now();
    if (runMs && now >= end) {
      lifecycle().close();
      break;
    }
    Millis wait = std::max<Millis>(0, sched.nextWakeTime() - now);
    if (runMs) wait = std::min(wait, end - now);
    _window->pumpEvents(static_cast<int>(std::min<Millis>(wait, 1000)), _events);
    sched.tick();
  }
  return lifecycle().exitRequested().value_or(0);
}

}  // namespace vt
