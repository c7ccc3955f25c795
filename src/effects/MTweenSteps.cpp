// The token steps that one frame of the effect player applies to its item, in their fixed order.
#include <cmath>
#include <numbers>

#include "app/log/Loging.h"
#include "effects/MEquations.h"
#include "effects/MTween.h"
#include "effects/MTweenTables.h"
#include "platform/core/Random.h"
#include "platform/display/Container.h"

namespace vt {
namespace {

// Works out the item's position, angle, scale and alpha for one frame from the stage time.
// applyTokens runs the steps in a fixed order, and each looks for its own tokens in the effect
// text. Curves go through ease, while turning and scaling go through rotateAroundPoint and
// scaleAroundPoint, which hold a point of the item still and need the item to have a parent.
// Position steps hand their result to place, which either moves the item or leaves a displacement
// for the rotation.
constexpr double PI = std::numbers::pi;

double orZero(double value) { return std::isnan(value) ? 0 : value; }

// Table order decides when the text holds several tokens: the first row found wins. The result
// points into the table, so the table must outlive it.
template <class Row>
const Row* firstHeld(const std::vector<Row>& table, const std::string& text) {
  for (const Row& row : table)
    if (text.find(row.token) != std::string::npos) return &row;
  return nullptr;
}

// The point (x, y) of the item's own space in its parent's space.
Point inParent(const DisplayObject& item, double x, double y) {
  // Dereferences the parent, so callers check for one first.
  return item.parent()->globalToLocal(item.localToGlobal({x, y}));
}

}  // namespace

// Takes a start b and a change c, not an end value: 100 with -40 ends at 60. An empty curve name
// selects the stage's own easing.
double MTween::ease(const std::string& curve, double t, double b, double c) const {
  const double d = _w.duration;
  // A stage of no length is at its end at once (the curves divide by the duration).
  if (!(d > 0)) return b + c;
  const std::string& name = curve.empty() ? _w.easing() : curve;
  if (name == MEquations::LINEAR) return MEquations::linear(t, b, c, d);
  return MEquations::byName(name, t, b, c, d);
}

// Move and shake come before rotate, which adds the displacement they store; pan comes after move,
// whose position it may take over. The frame scales go back to 1 first, so that a flip does not
// see those of the previous frame.
void MTween::applyTokens(double t) {
  _frameScaleX = _frameScaleY = 1;
  if (_w.holds("move")) moveStep(t);
  if (_w.holds("shake")) shakeStep();
  if (_w.holds("rotate")) rotateStep(t);
  scaleAndFlipStep(t);
  burstAndBulgeStep(t);
  if (_w.holds("spriteAnim ")) spriteStep(t);
  if (_w.holds("pan ")) panStep();
  filterStep(t);
  brightnessStep(t);
}

void MTween::place(double x, double y) {
  if (_w.holds("rotate")) {
    // A turning item's x and y also contain its swing about the pivot, so writing an absolute
    // position would undo that. Only the difference is kept: from 100 to 104 stores 4, which
    // rotateAroundPoint adds.
    _diffX = x - _oldPosX, _diffY = y - _oldPosY;
    _oldPosX = x, _oldPosY = y;
    return;
  }
  _item->setX(x);
  _item->setY(y);
}

void MTween::moveStep(double t) {
  // Without a matching row the item is put at the player's own position.
  double x = _posX, y = _posY;
  if (const MoveToken* row = firstHeld(moveTokens(), _w.effect)) {
    const bool random = row->token == "moveToRandomPoint ";
    const double sx = random ? _startXrnd : _w.startX, sy = random ? _startYrnd : _w.startY;
    const double ex = random ? _endXrnd : _w.endX, ey = random ? _endYrnd : _w.endY;
    x = ease(row->xCurve, t, sx, ex - sx);
    y = ease(row->yCurve, t, sy, ey - sy);
  }
  place(x, y);
}

void MTween::shakeStep() {
  const double a = _w.adjustment;
  // Spreads whole steps around the given value: with an adjustment of 10, a draw of 0 gives -5 and
  // a draw of 0.95 gives 9 - 5 = +4.
  auto jitter = [a](double from) { return from - a / 2 + std::floor(Random::shared().next() * a); };
  double x = _item->x(), y = _item->y();
  if (_w.holds("shakeXY ")) {
    x = jitter(x);
    y = jitter(y);
  } else if (_w.holds("shakeX ")) {
    x = jitter(x);
  } else if (_w.holds("shakeY ")) {
    y = jitter(y);
  }
  place(x, y);
}

void MTween::rotateStep(double t) {
  double angle = 0;
  if (const CurveToken* row = firstHeld(rotateTokens(), _w.effect)) {
    angle = ease(row->curve, t, _w.startAngle, _w.changeAngle);
  } else if (_w.holds("rotateShake ")) {
    const bool atEnd = _w.reverse ? t <= 0 : t >= _w.duration;
    // The closing frame gets angle 0, so that the item is not left at a random tilt.
    angle = atEnd ? 0 : -_w.changeAngle / 2 + std::floor(Random::shared().next() * _w.changeAngle);
  }
  rotateAroundPoint(*_item, angle, orZero(_w.originX), orZero(_w.originY));
}

void MTween::scaleAndFlipStep(double t) {
  const double ox = orZero(_w.originX), oy = orZero(_w.originY);
  if (_w.holds("scale")) {
    if (const ScaleToken* row = firstHeld(scaleTokens(), _w.effect)) {
      const double s = ease(row->curve, t, _w.scaleStart, _w.scaleChange);
      // An axis that the token does not scale keeps the item's saved scale.
      _frameScaleX = row->x ? s : _saved.scaleX;
      _frameScaleY = row->y ? s : _saved.scaleY;
    }
    scaleAroundPoint(*_item, ox, oy, _frameScaleX, _frameScaleY);
  }
  if (!_w.holds("flip")) return;
  double sx = _frameScaleX, sy = _frameScaleY;
  const double d = _w.duration;
  // The rounded scale change counts extra flips: with 2, a stage of 900 ms makes three flips of
  // 300 ms. A missing value gives one flip.
  const double period = d / (1 + std::floor(orZero(_w.scaleChange) + 0.5));
  const double u = std::fmod(t, period), half = period / 2;
  // The first half takes the scale from saved to -saved, which mirrors the item, and the second
  // half brings it back. Without length the saved scale is returned, as the curve would divide by
  // zero.
  auto turn = [&](double saved, bool firstHalf) {
    if (!(half > 0)) return saved;
    return firstHalf ? MEquations::easeInOutCirc(u, saved, -2 * saved, half)
                     : MEquations::easeInOutCirc(u - half, -saved, 2 * saved, half);
  };
  if (_w.holds("flipY ")) {
    // flipY changes the horizontal scale, as in a turn about the vertical axis; flipX does the
    // opposite.
    sx = turn(_saved.scaleX, u <= half);
    sy = _saved.scaleY;
  } else if (_w.holds("flipX ")) {
    sy = turn(_saved.scaleY, u < half);
    sx = _saved.scaleX;
  }
  scaleAroundPoint(*_item, ox, oy, sx, sy);
}

void MTween::burstAndBulgeStep(double t) {
  const double d = _w.duration;
  // The plain share of time passed, untouched by easing, so a burst's alpha changes evenly even
  // when its scale follows a curve.
  const double k = d > 0 ? t / d : 1;
  const double ox = orZero(_w.originX), oy = orZero(_w.originY);
  if (_w.holds("burst")) {
    const double s = ease(_w.holds("burstLinear ") ? MEquations::LINEAR : "", t, _w.scaleStart, _w.scaleChange);
    if (_w.holds("burst ") || _w.holds("burstLinear ")) {
      _item->setAlpha(1 - k);
      scaleAroundPoint(*_item, ox, oy, s, s);
    } else if (_w.holds("burstX ")) {
      _item->setAlpha(1 - k);
      scaleAroundPoint(*_item, ox, oy, s, _saved.scaleY);
    } else if (_w.holds("burstY ")) {
      _item->setAlpha(1 - k);
      scaleAroundPoint(*_item, ox, oy, _saved.scaleX, s);
    } else if (_w.holds("burstFade ")) {
      // Here the scale change is the final scale, not an amount to add: from 3 to 1, half way
      // gives 2. It is set without holding the origin point in place.
      const double grown = (1 - k) * _w.scaleStart + k * _w.scaleChange;
      _item->setScaleX(grown);
      _item->setScaleY(grown);
      _item->setAlpha(k);
    }
  }
  // Half a sine wave: a start of 1 with a change of 0.5 swells to 1.5 half way and is back at 1 at
  // the end.
  const double g = _w.scaleStart + _w.scaleChange * std::sin(PI * k);
  if (_w.holds("scaleBulge ")) scaleAroundPoint(*_item, ox, oy, g, g);
  if (_w.holds("scaleBulgeX ")) scaleAroundPoint(*_item, ox, oy, g, _saved.scaleY);
  if (_w.holds("scaleBulgeY ")) scaleAroundPoint(*_item, ox, oy, _saved.scaleX, g);
}

void MTween::failWithoutParent(const std::string& operation) {
  // The item cannot be placed on this frame or any later one: the frame work stops with the one
  // report, as a stage that cannot be set up does.
  frameLoop(false);
  Loging::fail("null item parent during " + operation + " for effect : " + _w.effect +
               " at relative time : " + std::to_string(_currentTime));
}

void MTween::rotateAroundPoint(DisplayObject& item, double toDegrees, double offsetX, double offsetY) {
  if (item.parent() == nullptr) failWithoutParent("rotateAroundPoint");
  const double delta = (std::fmod(toDegrees, 360) - std::fmod(item.rotation(), 360)) * PI / 180;
  // The pivot must be read before the rotation is set, as that would shift it. The item's position
  // then swings about it: pivot (100, 100), item at (110, 100) and a turn of 90 degrees give (100,
  // 110).
  const Point p = inParent(item, offsetX, offsetY);
  const double vx = item.x() - p.x, vy = item.y() - p.y;
  item.setRotation(toDegrees);
  item.setX(p.x + vx * std::cos(delta) - vy * std::sin(delta) + _diffX);
  item.setY(p.y + vx * std::sin(delta) + vy * std::cos(delta) + _diffY);
}

void MTween::scaleAroundPoint(DisplayObject& item, double offsetX, double offsetY, double absScaleX,
                              double absScaleY) {
  if (item.parent() == nullptr) failWithoutParent("scaleAroundPoint");
  // Absolute scales become factors on the current ones, which therefore must not be 0. The small
  // addition keeps a target of 0 from leaving a zero scale that the next call would divide by.
  const double rx = (absScaleX + 0.000001) / item.scaleX(), ry = (absScaleY + 0.000001) / item.scaleY();
  const Point p = inParent(item, offsetX, offsetY);
  // The distance to the pivot grows with the scale, which keeps that point still: with a factor of
  // 2, an item 10 away ends up 20 away.
  const double vx = (item.x() - p.x) * rx, vy = (item.y() - p.y) * ry;
  item.setScaleX(item.scaleX() * rx);
  item.setScaleY(item.scaleY() * ry);
  item.setX(p.x + vx);
  item.setY(p.y + vy);
}

}  // namespace vt
