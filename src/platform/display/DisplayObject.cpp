/*
 * Implements placement, appearance, geometry and event travel for objects in the display tree.
 * Setters that move, fade or hide an object raise _placement, while those for the mask, scroll
 * rectangle, filters, colour and blending call changed(); both do nothing when the value is the
 * same. Geometry is not stored: matrices and bounds are worked out on request by following _holder
 * up to the root and the displayed children down. dispatchEvent() follows the same holder chain,
 * down to the target and back up.
 */
#include "platform/display/DisplayObject.h"

#include <atomic>
#include <cmath>
#include <numbers>

#include "platform/display/Container.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace vt {

namespace {
std::atomic<std::uint64_t> nextId{1};

// One lasting empty list, so that displayedChildren() can return a reference for objects without
// children.
const std::vector<DisplayObjectPtr>& noChildren() {
  static const std::vector<DisplayObjectPtr> empty;
  return empty;
}
}  // namespace

DisplayObject::DisplayObject() : _id(nextId++) {}

DisplayObject::~DisplayObject() {
  // Balances the count raised in setMask(), since the mask may outlive this object.
  if (_mask) --_mask->_maskUsers;
}

void DisplayObject::setPlacement(double& field, double value) {
  if (field == value) return;
  field = value;
  ++_placement;
}

void DisplayObject::setX(double v) { setPlacement(_x, v); }
void DisplayObject::setY(double v) { setPlacement(_y, v); }
void DisplayObject::setScaleX(double v) { setPlacement(_scaleX, v); }
void DisplayObject::setScaleY(double v) { setPlacement(_scaleY, v); }
void DisplayObject::setAlpha(double v) { setPlacement(_alpha, v); }

void DisplayObject::setRotation(double degrees) {
  // Brings the angle above -180 and up to 180: 270 becomes -90, and -180 becomes 180. Equal
  // directions therefore compare equal in setPlacement(), and setting one again is no change.
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  setPlacement(_rotation, r);
}

void DisplayObject::setVisible(bool v) {
  if (_visible == v) return;
  _visible = v;
  ++_placement;
}

void DisplayObject::setName(std::string v) { _name = std::move(v); }

double DisplayObject::width() const { return getBounds(parent()).width; }
double DisplayObject::height() const { return getBounds(parent()).height; }

void DisplayObject::setWidth(double w) {
  // Measured in the object's own space, where its scale plays no part. For content 50 wide with
  // _scaleX at -1, setWidth(100) gives -2: the mirroring is kept. Empty content has no width to
  // scale, so the call then does nothing.
  const double unscaled = getBounds(this).width;
  if (unscaled > 0) setScaleX(std::copysign(w / unscaled, _scaleX));
}

void DisplayObject::setHeight(double h) {
  const double unscaled = getBounds(this).height;
  if (unscaled > 0) setScaleY(std::copysign(h / unscaled, _scaleY));
}

// Null unless the topmost holder is a Stage, so an object in a detached tree has no stage.
Stage* DisplayObject::stage() const { return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root())); }

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* node = this;
  while (node->_holder) node = node->_holder;
  return node;
}

void DisplayObject::setMask(DisplayObjectPtr mask) {
  if (mask == _mask) return;
  if (_mask) --_mask->_maskUsers;
  _mask = std::move(mask);
  if (_mask) ++_mask->_maskUsers;
  changed();
}

void DisplayObject::setScrollRect(std::optional<Rectangle> rect) {
  if (rect == _scrollRect) return;
  _scrollRect = rect;
  changed();
}

void DisplayObject::setFilters(FilterList filters) {
  if (filters == _filters) return;
  _filters = std::move(filters);
  changed();
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
  if (transform == _colorTransform) return;
  _colorTransform = transform;
  changed();
}

void DisplayObject::setBlendMode(BlendMode mode) {
  if (mode == _blendMode) return;
  _blendMode = mode;
  changed();
}

Matrix DisplayObject::matrix() const {
  const double radians = _rotation * std::numbers::pi / 180.0;
  const double cosR = std::cos(radians), sinR = std::sin(radians);
  // Scales first, then rotates, then moves. With _scaleX 2 and _rotation 90, the point (1, 0) goes
  // to (_x, _y + 2).
  return {_scaleX * cosR, _scaleX * sinR, -_scaleY * sinR, _scaleY * cosR, _x, _y};
}

Matrix DisplayObject::contentMatrix() const {
  if (!_scrollRect) return matrix();
  // Shifts the content so that the scroll rectangle's corner lies at the object's origin: with x =
  // 30, content at 30 appears at 0. The shift comes before scale and rotation, so it is in the
  // object's own units.
  return Matrix::translation(-_scrollRect->x, -_scrollRect->y).concat(matrix());
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix result = contentMatrix();
  // Goes from the innermost object outwards, the order in which a point passes through the
  // transforms. contentMatrix() is used so that a holder's scrolling also moves what it holds.
  for (const DisplayObject* node = _holder; node; node = node->_holder) result = result.concat(node->contentMatrix());
  return result;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

namespace {
// Bounds of an object's own space mapped by `toTarget`.
Rectangle boundsThrough(const DisplayObject& object, const Matrix& toTarget) {
  // A scroll rectangle alone decides the bounds, however far the content and children reach. It is
  // placed at 0, 0 because the callers pass a matrix without the scroll shift.
  if (const auto& scroll = object.scrollRect()) return toTarget.apply(Rectangle{0, 0, scroll->width, scroll->height});
  Rectangle result = toTarget.apply(object.contentBounds());
  for (const auto& child : object.displayedChildren())
    result = result.united(boundsThrough(*child, child->matrix().concat(toTarget)));
  return result;
}
}  // namespace

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  if (!targetSpace) targetSpace = this;
  // Uses matrix() for the object itself, as boundsThrough() already puts a scroll rectangle at the
  // origin; contentMatrix() would shift it twice. The path leads up to the root and back down into
  // `targetSpace`, so both objects need the same root for a meaningful result.
  Matrix toRoot = matrix();
  for (const DisplayObject* node = _holder; node; node = node->_holder) toRoot = toRoot.concat(node->contentMatrix());
  return boundsThrough(*this, toRoot.concat(targetSpace->concatenatedMatrix().inverted()));
}

Rectangle DisplayObject::localBounds() const { return boundsThrough(*this, Matrix{}); }

const std::vector<DisplayObjectPtr>& DisplayObject::displayedChildren() const { return noChildren(); }

void DisplayObject::dispatchEvent(Event& event) {
  // The path is fixed before any listener runs; owned ancestors are kept alive while the event travels.
  std::vector<DisplayObject*> ancestors;
  std::vector<DisplayObjectPtr> keep;
  for (DisplayObject* node = _holder; node; node = node->_holder) {
    ancestors.push_back(node);
    // The lock gives null for an object that no shared pointer owns; such an object stays on the
    // path but is not kept alive by it.
    if (auto owned = node->weak_from_this().lock()) keep.push_back(std::move(owned));
  }
  if (auto self = weak_from_this().lock()) keep.push_back(std::move(self));

  auto* mouse = dynamic_cast<MouseEvent*>(&event);
  auto visit = [&](DisplayObject* node, Event::Phase phase, bool capture) {
    event.setPhase(phase);
    if (mouse) {
      // Local coordinates differ for each object on the path, so they are worked out again before
      // its listeners run, using the tree as it stands then.
      const Point local = node->globalToLocal(Point{mouse->stageX(), mouse->stageY()});
      mouse->setLocal(local.x, local.y);
    }
    node->invokeListeners(event, capture);
    return !event.propagationStopped();
  };

  event.resetPropagation();
  event.setTarget(this);
  // `ancestors` runs from the nearest holder to the root, so capturing reads it backwards and
  // bubbling forwards. For a root R holding P, which holds target T, the order is R, P, T, P, R.
  // Without bubbling it ends at T, though R and P have still had their capturing turn.
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
    if (!visit(*it, Event::Phase::Capturing, true)) return;
  if (!visit(this, Event::Phase::AtTarget, false)) return;
  if (!event.bubbles()) return;
  for (DisplayObject* node : ancestors)
    if (!visit(node, Event::Phase::Bubbling, false)) return;
}

}  // namespace vt
