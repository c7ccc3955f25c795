#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Scheduler.h"
#include "platform/host/AppLifecycle.h"
#include "platform/host/HostScript.h"
#include "platform/host/KeyMap.h"
#include "platform/host/Letterbox.h"
#include "platform/host/SdlWindow.h"
#include "platform/render/Repainter.h"
#include "platform/sound/SoundMixer.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

class Stage;

// What every run of the game stands on, in the window or headless: the scheduler (installed),
// the sound mixer, the application lifecycle and the stage. Input arrives in stage coordinates.
//
// Every call the host makes into the game (input, focus, size and closing notices, scripted steps)
// goes through callGuarded: a failure in the game ends that call with the game's error screen,
// never the process. The run ends in the scheduler's teardown order (see Scheduler): shutDown()
// stops input, takes the game off the stage while the scheduler still runs, then shuts the
// scheduler down; the stage goes with the host, last.
class Host {
 public:
  static constexpr int STAGE_WIDTH = 960;
  static constexpr int STAGE_HEIGHT = 576;

  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  Scheduler& scheduler() { return *_scheduler; }
  AppLifecycle& lifecycle() { return _lifecycle; }
  SoundMixer& sound() { return *_mixer; }
  Stage& stage() { return *_stage; }

  // Input and notices; each does nothing once input has stopped.
  void pointer(PointerAction action, double stageX, double stageY);
  // A key goes to the stage first, then to the application (which may leave on the back key).
  void key(bool down, KeyCodes codes);
  // The window gained or lost the focus: "activate" or "deactivate".
  void focus(bool focused);
  // The window closes or the run ends: "exiting", then the run ends.
  void close();

  // The teardown above; the destructor runs it when nobody did before.
  void shutDown();
  bool inputStopped() const { return _inputStopped; }

  // Hosts call it before each tick of the scheduler.
  void beforeTick();

  // The window the stage is shown in, in window pixels: the design size until told otherwise.
  void setWindowSize(int width, int height);
  // Where the stage sits in that window, by the stage's scale mode and align.
  Letterbox layout() const;

  // Brings the part of the stage the window shows up to date, at stage scale (the window scales
  // it), repainting only what changed since the last call; the surface stays the host's.
  cairo_surface_t* renderStage();
  // The part of that surface the last renderStage() painted: empty when nothing visible changed.
  const Region& changedRegion() const { return _repainter.changed(); }
  // Writes the stage as a PNG (see screenshotSurface); false when it cannot, the reason told.
  bool writeScreenshot(const std::string& file);

 protected:
  Host(std::unique_ptr<Scheduler> scheduler, bool speakers);
  // A scheduler on the real clock, or on a virtual one that the host moves itself.
  static std::unique_ptr<Scheduler> makeScheduler(bool realTime);

  // The picture a screenshot writes: the stage drawn now, unless the host shows frames of its own.
  virtual cairo_surface_t* screenshotSurface() { return renderStage(); }
  // What the last renderStage() drew; null before the first.
  cairo_surface_t* drawnSurface() const { return _surface; }

  // Plays the script for a run of `length` ms from now (none: until the game asks to leave or the
  // window closes) and returns the run's exit status (see ExitStatus): the game's own, FAILED when a
  // scripted step failed, or 128 plus the signal's number when a stop signal ended it (see
  // StopSignals). Either way the run ends with close(): the game hears that it is exiting.
  int playScript(const HostScript& script, std::optional<Millis> length);
  // Plays on until the game's clock reads `end` (none: open-ended), the game asks to exit or a stop
  // signal arrives. Between ticks the host waits for input: on the real clock until the next tick
  // is due, on a virtual clock not at all (the clock then jumps to the next tick).
  void playUntil(std::optional<Millis> end);
  // Hands waiting input to the game, first waiting up to `ms` of real time for some (0: none); a
  // stop signal ends the wait.
  virtual void waitForInput(Millis ms) = 0;

 private:
  // Arms the script's steps on the scheduler, at their times from now, for a run of `length` ms
  // (none: open-ended). False, with the reason logged, when the script cannot be played (an unknown
  // key); a screenshot after the end of the run is logged and fails the run.
  bool armScript(const HostScript& script, std::optional<Millis> length);

  std::unique_ptr<Scheduler> _scheduler;
  // The scheduler's clock when it is a virtual one, moved by the host itself; null on the real clock.
  VirtualClock* _virtualClock = nullptr;
  std::unique_ptr<SoundMixer> _mixer;
  AppLifecycle _lifecycle;
  std::shared_ptr<Stage> _stage;
  cairo_surface_t* _surface = nullptr;
  Repainter _repainter;
  bool _inputStopped = false;
  bool _scriptFailed = false;
};

}  // namespace vt
