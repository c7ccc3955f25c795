#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "app/util/Disposable.h"
#include "platform/core/SchedulerRef.h"
#include "platform/core/Timer.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"

namespace vt {

class IAssetAccess;

// The player's level shown as a city on a route across the world map, drawn into a game screen
// in five pieces: the world map (this object, which takes the touches over the area it covers and
// fades in), the glowing route to the next city, the city picture, the pin and the sparkles.
//
// The map is the world-map piece itself, so the screen that holds its pieces owns it: when the
// screen lets go of its children the map goes with them, and its timers with it. A map with a
// time-out removes itself once; one without stays until the screen drops it or disposes it.
class JourneyMap : public Container, public Disposable {
 public:
  static inline const std::string GAME_NAME = "SupportGame";
  static constexpr double FADE_STEP = 0.1;
  static constexpr Millis FLICKER_MS = 30;
  // The glow's opacity in hundredths, kept whole so that its bounds are met exactly.
  static constexpr int GLOW_STEP = 3;
  static constexpr int GLOW_LOW = 50;
  static constexpr int GLOW_HIGH = 100;
  static constexpr double LINE_WIDTH = 5;
  static constexpr std::uint32_t LINE_COLOUR = 0x30D13E;
  static constexpr std::uint32_t GLOW_COLOUR = 0x68FFB1;
  static constexpr double GLOW_BLUR = 6;
  static constexpr double NO_TIME_OUT = std::numeric_limits<double>::quiet_NaN();

  // The leg the route draws: straight from `from` to `to`, or curved through `control`.
  struct Route {
    Point from;
    std::optional<Point> control;
    Point to;
  };

  // Builds the map for `level` (kept within the map's levels) into `callingGame`, on top of its
  // content or below it. Pictures come from the journey's own store when one was built, else from
  // `assets`; the two clips always from `assets`. With a time-out the map removes itself after
  // that many milliseconds.
  static std::shared_ptr<JourneyMap> show(int level, Container& callingGame, IAssetAccess& assets,
                                          double timeOut = NO_TIME_OUT, bool displayOnTop = false);

  JourneyMap(int level, Container& callingGame, IAssetAccess& assets);
  ~JourneyMap() override;

  // Takes the pieces off the screen and stops every timer; once only.
  void disposeOverlay();
  void dispose() override { disposeOverlay(); }

  bool removed() const { return _removed; }
  int level() const { return _level; }
  const Route& route() const { return _route; }
  double glowAlpha() const { return _glow / 100.0; }
  bool fading() const { return _fadeListener != 0; }
  bool timeOutPending() const { return _timeOut && _timeOut->running(); }

  const std::shared_ptr<Shape>& lineCanvas() const { return _lineCanvas; }
  const DisplayObjectPtr& overlayGraphic() const { return _overlayGraphic; }
  const DisplayObjectPtr& arrowClip() const { return _arrowClip; }
  const DisplayObjectPtr& particles() const { return _particles; }

 private:
  void place(bool displayOnTop);
  void drawRoute();
  void startTimers(double timeOut);
  void flicker();
  void fadeStep();
  void applyGlow();
  void stopFade();

  int _level;
  // Used only through the pieces it holds: a screen that goes clears its children's parent.
  Container* _callingGame;
  Route _route;
  std::shared_ptr<Shape> _lineCanvas = std::make_shared<Shape>();
  DisplayObjectPtr _overlayGraphic;
  DisplayObjectPtr _arrowClip;
  DisplayObjectPtr _particles;
  int _glow = GLOW_HIGH;
  bool _rising = true;
  bool _removed = false;
  std::unique_ptr<Timer> _flicker;
  std::unique_ptr<Timer> _timeOut;
  SchedulerRef _scheduler;
  Scheduler::Handle _fadeListener = 0;
};

}  // namespace vt
