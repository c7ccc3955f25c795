#pragma once
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace vt {

// A display object holding an ordered list of children (index 0 at the bottom) and, optionally, its own
// vector drawing below them. Adding a child that already has a parent moves it.
class Container : public DisplayObject {
 public:
  Container() = default;
  ~Container() override;

  // Each returns the child; an index out of range throws std::out_of_range.
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();
  DisplayObjectPtr getChildAt(int index) const;
  // -1 when `child` is not a child of this container.
  int getChildIndex(const DisplayObject* child) const;
  int getChildIndex(const DisplayObjectPtr& child) const { return getChildIndex(child.get()); }
  void setChildIndex(const DisplayObjectPtr& child, int index);
  void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
  // The first child with this name, or null.
  DisplayObjectPtr getChildByName(const std::string& name) const;
  int numChildren() const { return static_cast<int>(_children.size()); }
  bool contains(const DisplayObject* descendant) const;

  // Own drawing under the children; created on first use.
  Graphics& graphics();

  bool mouseChildren() const { return _mouseChildren; }
  void setMouseChildren(bool v) { _mouseChildren = v; }

  ContentVersion contentVersion() const override;
  Rectangle contentBounds() const override;
  void drawContent(cairo_t* cr, double alpha) const override;
  bool contentContains(Point p) const override;
  const Graphics* vectorDrawing() const override { return _children.empty() ? _graphics.get() : nullptr; }
  const std::vector<DisplayObjectPtr>& displayedChildren() const override { return _children; }
  bool isInteractive() const override { return true; }
  bool childrenMouseEnabled() const override { return _mouseChildren; }

 private:
  void attach(const DisplayObjectPtr& child, int index);
  DisplayObjectPtr detachAt(int index);

  std::vector<DisplayObjectPtr> _children;
  std::unique_ptr<Graphics> _graphics;
  bool _mouseChildren = true;
};

using ContainerPtr = std::shared_ptr<Container>;

// Raises `type` ("addedToStage" / "removedFromStage") on an object and every descendant.
void notifyStageChange(DisplayObject& object, const char* type);

}  // namespace vt
