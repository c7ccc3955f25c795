#pragma once
#include <memory>
#include <optional>
#include <string>

#include "effects/TweenStageParams.h"
#include "effects/TweenWorkingValues.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/SchedulerRef.h"
#include "platform/core/Timer.h"
#include "platform/display/DisplayObject.h"

namespace vt {

class Clip;
class MSound;
class Sound;

// Plays one effect (a list of stages) on one display item, once per display frame, timing every
// stage on the millisecond clock. It can wait before it starts, repeat the list at an interval a
// number of times, pause and resume, restart, be forced to its end and stop, and play a sound with
// the effect. Make it with std::make_shared: it keeps itself alive through its own callbacks, so a
// listener may dispose it (and drop the last reference) from inside one of its events.
class MTween : public EventDispatcher, public std::enable_shared_from_this<MTween> {
 public:
  static inline const std::string STARTED_TWEENING = "STARTED TWEENING";
  static inline const std::string TWEENING = "TWEENING";
  static inline const std::string FINISH_TWEEN_STAGE = "FINISH TWEEN STAGE";
  static inline const std::string FINISH_TWEENING = "FINISH TWEENING";

  // Diagnostic switches: extra log lines on stage starts and ends, repeats and clip frames.
  bool TESTMODE_BRIEF = false;
  bool TESTMODE_FULL = false;
  bool LOG_SWF = false;

  explicit MTween(DisplayObjectPtr item, std::shared_ptr<Sound> itemSound = nullptr);
  ~MTween() override;

  // Plays the list; ignored while running. With repeatTime > 0 the list starts again every
  // repeatTime ms, `count` times (0: without end); delayTime waits before the first cycle.
  void start(TweenStageListPtr params, Millis repeatTime = 0, Millis delayTime = 0, int count = 0);
  void stop();
  // Pause, resume, restart and reset act on the list of the last start: on a player that was never
  // started (or was disposed) they do nothing.
  void pause();
  void resume();
  void restart();
  // Forces the effect to its end: the item gets its saved state back and "FINISH TWEENING" is raised.
  void reset();
  // Stops and lets go of the item, the list, the timers and the sound. The sound player is the
  // registry's, shared with every other player of the same sound, so it stays usable.
  void dispose();
  void setSound(std::shared_ptr<Sound> sound) { _itemSound = std::move(sound); }

  bool isRunning() const { return _isRunning; }
  const DisplayObjectPtr& tweenTarget() const { return _item; }
  double xPos() const { return _posX; }
  double yPos() const { return _posY; }
  double tweenStage() const { return static_cast<double>(_tweenSetNum); }
  // The working values of the stage keys (what the current stage plays with).
  const TweenWorkingValues& workingValues() const { return _w; }

  void saveOriginalSettings(const DisplayObjectPtr& item);
  void restoreOriginalSettings(const DisplayObjectPtr& item);
  bool setupStartView(const Rectangle& startView);
  void delayedStart();

  // Turns the item to `toDegrees` about its own point (offsetX, offsetY), then adds the displacement
  // of this frame's move or shake.
  void rotateAroundPoint(DisplayObject& item, double toDegrees, double offsetX, double offsetY);
  // Scales the item to the absolute scales about its own point (offsetX, offsetY).
  void scaleAroundPoint(DisplayObject& item, double offsetX, double offsetY, double absScaleX, double absScaleY);

 private:
  struct SavedState {
    std::optional<Rectangle> scrollRect;
    bool visible = true;
    double alpha = 1, height = 0, width = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    FilterList filters;
  };

  // The frame step; false when the player was disposed or failed during it.
  void frameStep();
  bool setupNextEffectCycle();
  void setupStartValues(bool first);
  bool setupTokens();
  void repeatTick();
  void endStage();
  void raise(const std::string& type);
  // A diagnostic line, written when its switch is on.
  void trace(bool on, const std::string& what) const;
  bool gone() const { return _disposed; }
  // A list to play: given by a start and not let go of by dispose.
  bool started() const { return !_disposed && _paramsArray != nullptr; }

  // Token steps of one frame (MTweenSteps.cpp).
  void applyTokens(double t);
  void moveStep(double t);
  void shakeStep();
  void place(double x, double y);
  [[noreturn]] void failWithoutParent(const std::string& operation);
  void rotateStep(double t);
  void scaleAndFlipStep(double t);
  void burstAndBulgeStep(double t);
  void spriteStep(double t);
  void panStep();
  void filterStep(double t);
  void brightnessStep(double t);
  double ease(const std::string& curve, double t, double b, double c) const;
  void applyBrightness(double level);

  // Animated clip items (MTweenClip.cpp).
  Clip* clip() const;
  void setupClip(bool first);
  void clipStep(double t);
  void clipEndCommands();
  void showClipStartOrEnd();
  int clipStartFrame() const;

  void frameLoop(bool on);
  void armDelay(Millis delay);
  void armRepeat();
  void disarmTimers();
  void playSound();

  DisplayObjectPtr _item;
  std::shared_ptr<Sound> _itemSound;
  std::shared_ptr<MSound> _soundPlayer;
  SavedState _saved;
  TweenStageListPtr _paramsArray;
  std::size_t _tweenSetNum = 0;
  bool _paramsSet = false;
  TweenStagePtr _tweenParams;
  TweenWorkingValues _w;

  Millis _startTime = 0;
  double _currentTime = 0;
  Millis _pauseTime = 0;
  bool _isRunning = false;
  bool _active = false;
  bool _doReset = false;
  bool _disposed = false;
  Millis _repeatInterval = 0;
  int _repeatCount = 0;
  Millis _initialDelay = 0;
  Millis _delay = 0;
  std::shared_ptr<Timer> _repeatTimer;
  std::shared_ptr<Timer> _delayTimer;
  Scheduler::Handle _frameListener = 0;
  SchedulerRef _scheduler;
  double _posX = 0, _posY = 0;
  bool _isVisible = true;

  // Per-token state.
  double _oldPosX = 0, _oldPosY = 0, _diffX = 0, _diffY = 0;
  double _startXrnd = 0, _startYrnd = 0, _endXrnd = 0, _endYrnd = 0;
  std::optional<Rectangle> _view;
  double _sheetFramesWide = 1;
  double _sheetNextFrame = 0;
  double _sheetInterval = 0;
  double _spriteLoopNum = 0;
  std::string _swfCommand;
  double _swfLoopInc = 1;
  double _swfLoopFrame = 1;
  bool _glowIsSet = false;
  bool _blurIsSet = false;
  double _frameScaleX = 1, _frameScaleY = 1;
};

using MTweenPtr = std::shared_ptr<MTween>;

// Stops a player, first forcing it to its end when it runs, so that its item gets back the state
// it had before the effect (a plain stop leaves the item where the effect had moved it). Nothing
// happens without a player.
void resetAndStop(const MTweenPtr& player);

}  // namespace vt
