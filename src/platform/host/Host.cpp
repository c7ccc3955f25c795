#include "platform/host/Host.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/core/CallBoundary.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/host/ExitStatus.h"
#include "platform/host/PngFile.h"
#include "platform/host/StopSignals.h"
#include "platform/sound/SoundOutput.h"

namespace vt {

Host::Host(std::unique_ptr<Scheduler> scheduler, bool speakers)
    : _scheduler(std::move(scheduler)), _mixer(openSoundMixer(speakers)), _stage(std::make_shared<Stage>()) {
  _scheduler->install();
  if (auto* virtualTime = dynamic_cast<VirtualScheduler*>(_scheduler.get())) _virtualClock = &virtualTime->virtualClock();
}

std::unique_ptr<Scheduler> Host::makeScheduler(bool realTime) {
  if (realTime) return std::make_unique<Scheduler>(std::make_unique<RealClock>());
  return std::make_unique<VirtualScheduler>();
}

// After the teardown the stage, emptied of the game, goes before the lifecycle and mixer.
Host::~Host() {
  shutDown();
  if (_surface) cairo_surface_destroy(_surface);
}

void Host::shutDown() {
  if (_inputStopped) return;
  _inputStopped = true;
  // Taken off the stage, the game disposes itself while the scheduler still runs.
  callGuarded([this] { _stage->removeChildren(); });
  _scheduler->shutDown();
}

void Host::pointer(PointerAction action, double stageX, double stageY) {
  static const Stage::Pointer KINDS[] = {Stage::Pointer::Down, Stage::Pointer::Up, Stage::Pointer::Move};
  if (_inputStopped) return;
  callGuarded([&] { _stage->dispatchPointer(stageX, stageY, KINDS[static_cast<int>(action)]); });
}

void Host::key(bool down, KeyCodes codes) {
  if (_inputStopped) return;
  // The application hears the key even when a listener on the stage failed.
  callGuarded([&] { _stage->dispatchKey(down, codes.charCode, codes.keyCode); });
  if (down && !_inputStopped) callGuarded([&] { _lifecycle.keyDown(codes); });
}

void Host::focus(bool focused) {
  if (_inputStopped) return;
  callGuarded([&] { _lifecycle.notify(focused ? AppLifecycle::ACTIVATE : AppLifecycle::DEACTIVATE); });
}

void Host::close() {
  if (_inputStopped) return;
  callGuarded([this] { _lifecycle.close(); });
}

void Host::beforeTick() {
  // The game slows the stage down while it is in the background; the scheduler's frames follow.
  if (_stage->frameRate() != _scheduler->frameRate()) _scheduler->setFrameRate(_stage->frameRate());
}

int Host::playScript(const HostScript& script, std::optional<Millis> length) {
  if (!armScript(script, length)) return ExitStatus::FAILED;
  playUntil(length ? std::optional<Millis>(later(_scheduler->now(), *length)) : std::nullopt);
  close();
  if (StopSignals::received()) return StopSignals::exitStatus();
  if (_scriptFailed) return ExitStatus::FAILED;
  return _lifecycle.exitRequested().value_or(ExitStatus::OK);
}

void Host::playUntil(std::optional<Millis> end) {
  while (!_lifecycle.exitRequested() && !StopSignals::received()) {
    beforeTick();
    const Millis now = _scheduler->now();
    const Millis next = _scheduler->nextWakeTime();
    const Millis wake = std::max(now, next);
    // What falls due by the end is played, also late: on the real clock one tick may last past the
    // end (a screen's media loading on a busy machine), and a step due before it is still taken.
    const bool last = end && next > *end;
    const Millis until = last ? *end : wake;
    if (_virtualClock) {
      waitForInput(0);
      _virtualClock->set(until);
    } else {
      // Input that arrives on the way is handled at once; the tick then finds nothing due yet.
      waitForInput(until - now);
    }
    if (last && _scheduler->now() >= *end) return;
    _scheduler->tick();
  }
}

void Host::setWindowSize(int width, int height) {
  // The stage's resize notice reaches the game.
  callGuarded([&] { _stage->setWindowSize(width, height); });
}

Letterbox Host::layout() const {
  return Letterbox::place(_stage->scaleMode(), _stage->align(), STAGE_WIDTH, STAGE_HEIGHT, _stage->windowWidth(),
                          _stage->windowHeight());
}

cairo_surface_t* Host::renderStage() {
  const Letterbox box = layout();
  const int width = std::max(1, static_cast<int>(std::lround(box.shownWidth())));
  const int height = std::max(1, static_cast<int>(std::lround(box.shownHeight())));
  if (!_surface || cairo_image_surface_get_width(_surface) != width ||
      cairo_image_surface_get_height(_surface) != height) {
    if (_surface) cairo_surface_destroy(_surface);
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    _repainter.repaintAll();
  }
  _repainter.repaint(*_stage, _surface, Matrix::translation(-box.stageX, -box.stageY));
  return _surface;
}

bool Host::writeScreenshot(const std::string& file) {
  const std::string why = writePngFile(screenshotSurface(), file);
  if (why.empty()) return true;
  tell("the screenshot \"" + file + "\" cannot be written: " + why);
  return false;
}

}  // namespace vt
