#pragma once
#include <memory>
#include <string>

#include "platform/core/Scheduler.h"
#include "platform/host/AppLifecycle.h"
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

  void pointer(PointerAction action, double stageX, double stageY);
  // A key goes to the stage first, then to the application (which may leave on the back key).
  void key(bool down, KeyCodes codes);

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
  // Writes the stage as it is now as a PNG; false with a logged reason when it cannot.
  bool writeScreenshot(const std::string& file);

 protected:
  Host(std::unique_ptr<Scheduler> scheduler, bool speakers);

 private:
  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<SoundMixer> _mixer;
  AppLifecycle _lifecycle;
  std::shared_ptr<Stage> _stage;
  cairo_surface_t* _surface = nullptr;
  Repainter _repainter;
};

}  // namespace vt
