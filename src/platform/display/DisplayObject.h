#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"

typedef struct _cairo cairo_t;

namespace vt {

class Container;
class DisplayObject;
class Graphics;
class Stage;
struct RenderCache;
struct RepaintRecord;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

enum class BlendMode { Normal, Multiply, Add };

// What an object's own pixels are made from at one moment: its own revision, and which source it
// draws and that source's version (a picture's pixels, a drawing, a text layout). Two moments show
// the same content only when every part is the same.
struct ContentVersion {
  std::uint64_t revision = 0;
  std::uint64_t source = 0;
  std::uint64_t sourceVersion = 0;
  bool operator==(const ContentVersion&) const = default;
};

// A node of the retained display tree: a transform (position, scale, rotation), visual state (alpha,
// visibility, mask, scroll rectangle, filters, colour transform, blend mode) and pointer flags.
// Display objects are held by shared_ptr; the parent is a plain back pointer set by Container.
// Pointer and key events dispatched on a display object travel the capture phase (stage down to the
// parent), the target, and bubble back up when the event bubbles.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

  DisplayObject();
  ~DisplayObject() override;

  double x() const { return _x; }
  double y() const { return _y; }
  double scaleX() const { return _scaleX; }
  double scaleY() const { return _scaleY; }
  // Degrees, kept in -180..180.
  double rotation() const { return _rotation; }
  double alpha() const { return _alpha; }
  bool visible() const { return _visible; }
  const std::string& name() const { return _name; }
  void setX(double v);
  void setY(double v);
  void setScaleX(double v);
  void setScaleY(double v);
  void setRotation(double degrees);
  void setAlpha(double v);
  void setVisible(bool v);
  void setName(std::string v);

  // Size of the bounds in the parent's space; setting one changes the scale (text fields resize instead).
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  Container* parent() const { return _parent; }
  // The object this one is drawn inside: the parent, or the button showing it as a face.
  DisplayObject* holder() const { return _holder; }
  // The stage this object is shown on, or null when it is not on one.
  Stage* stage() const;
  // The topmost ancestor (the object itself when it has no parent).
  const DisplayObject* root() const;

  // An object whose filled pixels limit what of this object shows. The mask itself is not drawn.
  const DisplayObjectPtr& mask() const { return _mask; }
  void setMask(DisplayObjectPtr mask);
  // Shows only this rectangle of the object's own space, moved to the object's origin.
  const std::optional<Rectangle>& scrollRect() const { return _scrollRect; }
  void setScrollRect(std::optional<Rectangle> rect);
  // A copy of the filter list; changing it has no effect until it is set back.
  FilterList filters() const { return _filters; }
  const FilterList& filterList() const { return _filters; }
  void setFilters(FilterList filters);
  // The colour transform is independent of alpha (both apply).
  const ColorTransform& colorTransform() const { return _colorTransform; }
  void setColorTransform(const ColorTransform& transform);
  BlendMode blendMode() const { return _blendMode; }
  void setBlendMode(BlendMode mode);

  // Pointer flags: a disabled object is never an event target and lets the pointer through.
  bool mouseEnabled() const { return _mouseEnabled; }
  void setMouseEnabled(bool v) { _mouseEnabled = v; }
  bool buttonMode() const { return _buttonMode; }
  void setButtonMode(bool v) { _buttonMode = v; }

  // Drawing settings that copies of an object carry over: keep the drawn result (the renderer keeps
  // unchanged results in any case), a colour behind the content, a nine-slice scaling grid. No
  // object of the game sets the last two and the renderer draws neither.
  bool cacheAsBitmap() const { return _cacheAsBitmap; }
  void setCacheAsBitmap(bool v) { _cacheAsBitmap = v; }
  const std::optional<std::uint32_t>& opaqueBackground() const { return _opaqueBackground; }
  void setOpaqueBackground(std::optional<std::uint32_t> colour) { _opaqueBackground = colour; }
  const std::optional<Rectangle>& scale9Grid() const { return _scale9Grid; }
  void setScale9Grid(std::optional<Rectangle> grid) { _scale9Grid = grid; }

  // Parent space <- own space.
  Matrix matrix() const;
  // Own drawing and children space -> parent space (the matrix plus the scroll offset).
  Matrix contentMatrix() const;
  // Own content space -> the root's space.
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Bounds of the content and children in the space of `targetSpace` (own space if null).
  Rectangle getBounds(const DisplayObject* targetSpace) const;
  // Bounds in the object's own space (before its scroll offset), as its parent sees them untransformed.
  Rectangle localBounds() const;
  // Whether a point given in the root's space is in the bounds, or on a painted pixel with shapeFlag
  // (drawn by the renderer to tell: defined in platform/render/TreeDrawing.cpp).
  bool hitTestPoint(double x, double y, bool shapeFlag = false) const;

  void dispatchEvent(Event& event) override;
  using EventDispatcher::dispatchEvent;

  // ---- used by the renderer and input routing ----
  std::uint64_t id() const { return _id; }
  // Changes whenever something that affects this object's own pixels changes (not its placement).
  virtual ContentVersion contentVersion() const { return {_revision}; }
  // Changes with position, scale, rotation, alpha and visibility.
  std::uint64_t placementVersion() const { return _placement; }
  // Own drawing (without children) in content space, and its bounds.
  virtual Rectangle contentBounds() const { return {}; }
  virtual void drawContent(cairo_t*, double /*alpha*/) const {}
  // Whether a point in content space is on the own drawing.
  virtual bool contentContains(Point p) const { return contentBounds().contains(p.x, p.y); }
  // The vector drawing that is this object's whole content, if it is nothing else (no children).
  virtual const Graphics* vectorDrawing() const { return nullptr; }
  // Children drawn after the own content, bottom first.
  virtual const std::vector<DisplayObjectPtr>& displayedChildren() const;
  // Children used to find what the pointer is over (the displayed ones unless a hit area is set).
  virtual const std::vector<DisplayObjectPtr>& hitChildren() const { return displayedChildren(); }
  // Whether this object can be the target of pointer events (containers, text, buttons).
  virtual bool isInteractive() const { return false; }
  virtual bool childrenMouseEnabled() const { return true; }
  // True while this object is set as another one's mask: masks are not drawn themselves.
  bool isMask() const { return _maskUsers > 0; }
  std::shared_ptr<RenderCache>& renderCache() const { return _renderCache; }
  // What the repainter of the surface this object is shown on saw of it in the last frame.
  std::shared_ptr<RepaintRecord>& repaintRecord() const { return _repaintRecord; }

 protected:
  // Marks the object's own pixels as changed, so that cached images of it and its ancestors are
  // redrawn. Changes to the list of children need not: the images know their children.
  void changed() { ++_revision; }

 private:
  friend class Container;
  friend class SimpleButton;
  void setHolder(DisplayObject* holder, Container* parent) { _holder = holder, _parent = parent; }
  void setPlacement(double& field, double value);

  std::uint64_t _id;
  std::uint64_t _revision = 0;
  std::uint64_t _placement = 0;
  double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
  bool _visible = true;
  bool _mouseEnabled = true;
  bool _cacheAsBitmap = false;
  std::optional<std::uint32_t> _opaqueBackground;
  std::optional<Rectangle> _scale9Grid;
  bool _buttonMode = false;
  int _maskUsers = 0;
  std::string _name;
  Container* _parent = nullptr;
  DisplayObject* _holder = nullptr;
  DisplayObjectPtr _mask;
  std::optional<Rectangle> _scrollRect;
  FilterList _filters;
  ColorTransform _colorTransform;
  BlendMode _blendMode = BlendMode::Normal;
  mutable std::shared_ptr<RenderCache> _renderCache;
  mutable std::shared_ptr<RepaintRecord> _repaintRecord;
};

}  // namespace vt
