#include "journey/JourneyMap.h"

#include <cmath>

#include "app/log/Loging.h"
#include "assets/IAssetAccess.h"
#include "assets/SupportAssets.h"
#include "journey/LevelCoords.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"

namespace vt {

namespace {
// Pin and sparkles stand on the level's point by their bottom centre, nudged by these amounts.
constexpr double PIN_DX = 6, PIN_DY = 10;
constexpr double SPARKLES_DX = -15, SPARKLES_DY = 25;

// A piece the catalogue must hold: a missing one is a fatal lookup.
DisplayObjectPtr required(DisplayObjectPtr piece, const std::string& name) {
  if (!piece) Loging::fail("Asked about unknown asset " + JourneyMap::GAME_NAME + ":" + name);
  return piece;
}

void standOn(DisplayObject& clip, Point p, double dx, double dy) {
  clip.setX(p.x - clip.width() / 2 + dx);
  clip.setY(p.y - clip.height() + dy);
}
}  // namespace

std::shared_ptr<JourneyMap> JourneyMap::show(int level, Container& callingGame, IAssetAccess& assets,
                                             double timeOut, bool displayOnTop) {
  auto map = std::make_shared<JourneyMap>(level, callingGame, assets);
  map->place(displayOnTop);
  map->startTimers(timeOut);
  return map;
}

JourneyMap::JourneyMap(int level, Container& callingGame, IAssetAccess& assets)
    : _level(LevelCoords::clamp(level)), _callingGame(&callingGame) {
  const MapPoint& here = LevelCoords::points()[_level];
  const MapPoint& next = LevelCoords::points()[_level + 1];
  _route = {here.at, here.curve, next.at};

  _arrowClip = required(assets.getDisplayObject(GAME_NAME, "arrowClip"), "arrowClip");
  _particles = required(assets.getDisplayObject(GAME_NAME, "particles"), "particles");
  standOn(*_arrowClip, here.at, PIN_DX, PIN_DY);
  standOn(*_particles, here.at, SPARKLES_DX, SPARKLES_DY);
  drawRoute();

  // The journey's own store holds the pictures when it was built; a catalogue without one (a
  // test's) serves them itself.
  auto support = SupportAssets::instance();
  IAssetAccess& pictures = support ? static_cast<IAssetAccess&>(*support) : assets;
  const std::string city = "levelOverlay" + std::to_string(_level);
  _overlayGraphic = required(pictures.getBitmap(GAME_NAME, city), city);
  addChild(required(pictures.getBitmap(GAME_NAME, "backgroundMap"), "backgroundMap"));
  setName("bgContainer");
  _lineCanvas->setName("lineCanvas");
  _overlayGraphic->setName("overlayGraphic");
  _arrowClip->setName("arrowClip");
  _particles->setName("particles");
}

JourneyMap::~JourneyMap() { stopFade(); }

void JourneyMap::drawRoute() {
  auto& graphics = _lineCanvas->graphics();
  graphics.lineStyle(LINE_WIDTH, LINE_COLOUR, 1);
  graphics.moveTo(_route.from.x, _route.from.y);
  if (_route.control)
    graphics.curveTo(_route.control->x, _route.control->y, _route.to.x, _route.to.y);
  else
    graphics.lineTo(_route.to.x, _route.to.y);
  applyGlow();
}

void JourneyMap::applyGlow() {
  GlowFilter glow;
  glow.color = GLOW_COLOUR;
  glow.alpha = glowAlpha();
  glow.blurX = GLOW_BLUR;
  glow.blurY = GLOW_BLUR;
  _lineCanvas->setFilters({glow});
}

void JourneyMap::place(bool displayOnTop) {
  Container* game = _callingGame;
  const DisplayObjectPtr self = shared_from_this();
  if (displayOnTop) {
    for (const DisplayObjectPtr& piece : {self, DisplayObjectPtr(_lineCanvas), _overlayGraphic, _arrowClip, _particles})
      game->addChild(piece);
  } else {
    // Each goes to the bottom in turn, which leaves them in the same order under the screen's content.
    for (const DisplayObjectPtr& piece : {_particles, _arrowClip, _overlayGraphic, DisplayObjectPtr(_lineCanvas), self})
      game->addChildAt(piece, 0);
  }
}

void JourneyMap::startTimers(double timeOut) {
  _flicker = std::make_unique<Timer>(FLICKER_MS);
  _flicker->addEventListener(Timer::TIMER, [this](Event&) { flicker(); }, {this, "flicker"});
  _flicker->start();
  if (!std::isnan(timeOut)) {
    _timeOut = std::make_unique<Timer>(static_cast<Millis>(std::llround(std::max(0.0, timeOut))), 1);
    _timeOut->addEventListener(Timer::TIMER, [this](Event&) { disposeOverlay(); }, {this, "timeOut"});
    _timeOut->start();
  }
  setAlpha(FADE_STEP);
  if (FADE_STEP <= 0) {
    setAlpha(1);
    return;
  }
  _scheduler = SchedulerRef::current();
  _fadeListener = _scheduler->addFrameListener([this] { fadeStep(); });
}

void JourneyMap::fadeStep() {
  // A small allowance, so that ten steps of 0.1 count as a whole.
  const double next = alpha() + FADE_STEP;
  if (next < 1 - 1e-9) {
    setAlpha(next);
    return;
  }
  setAlpha(1);
  stopFade();
}

void JourneyMap::stopFade() {
  _scheduler.removeFrameListener(_fadeListener);
  _fadeListener = 0;
}

void JourneyMap::flicker() {
  // A screen that let go of the map without disposing it stops it here.
  if (parent() != _callingGame) {
    disposeOverlay();
    return;
  }
  if (_glow < GLOW_LOW || _glow >= GLOW_HIGH) _rising = !_rising;
  _glow += _rising ? GLOW_STEP : -GLOW_STEP;
  _lineCanvas->setAlpha(glowAlpha());
  applyGlow();
}

void JourneyMap::disposeOverlay() {
  if (_removed) return;
  _removed = true;
  // Removing the world map may drop the last reference to this object inside its own timer call.
  if (auto* scheduler = Scheduler::installed()) scheduler->keepAlive(shared_from_this());
  // Only from this screen: the catalogue hands out one instance of each clip, which a later map
  // may have taken over.
  const DisplayObjectPtr self = shared_from_this();
  for (const DisplayObjectPtr& piece : {DisplayObjectPtr(_lineCanvas), _arrowClip, _overlayGraphic, self, _particles})
    if (piece->parent() == _callingGame) _callingGame->removeChild(piece);
  if (_timeOut) _timeOut->stop();
  stopFade();
  if (_flicker) _flicker->stop();
}

}  // namespace vt
