/*
 * Keeps an ordered list of children in step with each child's link to its holder. Additions end in
 * attach() and removals in detachAt(), which also raise the stage notices when this container is
 * on a stage. The added notice follows the linking and the removed notice precedes the unlinking,
 * so listeners can reach the stage in both cases. Those listeners may change the tree, so
 * positions are looked up again after a notice.
 */
#include "platform/display/Container.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vt {

namespace {
// Accepts `size` itself, which suits insertion; callers that need an existing child pass one less.
// With three children, 0..3 is valid for inserting and 0..2 for access. In an empty container the
// access limit is -1, so every index throws.
void checkIndex(int index, int size, const char* what) {
  if (index < 0 || index > size) throw std::out_of_range(std::string(what) + ": child index " + std::to_string(index));
}
}  // namespace

// The object hears the notice before its descendants, and each gets an Event of its own, as
// dispatching sets the target and phase on it.
void notifyStageChange(DisplayObject& object, const char* type) {
  // A copy of the children: listeners may change the tree.
  const auto children = object.displayedChildren();
  Event event(type);
  object.dispatchEvent(event);
  for (const auto& child : children) notifyStageChange(*child, type);
}

// Children may outlive the container through other shared pointers, so their links back to it are
// cleared. No stage notice is raised here.
Container::~Container() {
  for (const auto& child : _children) child->setHolder(nullptr, nullptr);
}

DisplayObjectPtr Container::addChild(DisplayObjectPtr child) {
  // A child already here is moved, not added, so the last valid index is one lower: with three
  // children it goes to 2, not 3.
  const int index = numChildren() - (child && child->parent() == this ? 1 : 0);
  return addChildAt(std::move(child), index);
}

DisplayObjectPtr Container::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) throw std::invalid_argument("addChildAt: null child");
  // Refuses the container itself and any of its ancestors. A cycle would make the walks up the
  // holder chain endless.
  if (child.get() == this || (dynamic_cast<Container*>(child.get()) &&
                              static_cast<Container*>(child.get())->contains(this)))
    throw std::invalid_argument("addChildAt: a container cannot hold itself");
  if (child->parent() == this) {
    checkIndex(index, numChildren() - 1, "addChildAt");
    setChildIndex(child, index);
    return child;
  }
  checkIndex(index, numChildren(), "addChildAt");
  // The child leaves its old parent first, with a removed notice if that parent is on a stage, so
  // it is never in two lists.
  if (Container* old = child->parent()) old->removeChild(child);
  attach(child, index);
  return child;
}

void Container::attach(const DisplayObjectPtr& child, int index) {
  _children.insert(_children.begin() + index, child);
  child->setHolder(this, this);
  if (stage()) notifyStageChange(*child, ADDED_TO_STAGE);
}

DisplayObjectPtr Container::detachAt(int index) {
  DisplayObjectPtr child = _children[index];
  if (stage()) notifyStageChange(*child, REMOVED_FROM_STAGE);
  // A listener of the notice may already have moved the child.
  const int now = getChildIndex(child.get());
  if (now >= 0) {
    _children.erase(_children.begin() + now);
    child->setHolder(nullptr, nullptr);
  }
  return child;
}

DisplayObjectPtr Container::removeChild(const DisplayObjectPtr& child) {
  const int index = getChildIndex(child.get());
  if (index < 0) throw std::invalid_argument("removeChild: not a child of this container");
  return detachAt(index);
}

DisplayObjectPtr Container::removeChildAt(int index) {
  checkIndex(index, numChildren() - 1, "removeChildAt");
  return detachAt(index);
}

// Takes the top child until the list is empty, so children that listeners add meanwhile are
// removed too.
void Container::removeChildren() {
  while (!_children.empty()) detachAt(numChildren() - 1);
}

DisplayObjectPtr Container::getChildAt(int index) const {
  checkIndex(index, numChildren() - 1, "getChildAt");
  return _children[index];
}

int Container::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < _children.size(); ++i)
    if (_children[i].get() == child) return static_cast<int>(i);
  return -1;
}

void Container::setChildIndex(const DisplayObjectPtr& child, int index) {
  const int from = getChildIndex(child.get());
  if (from < 0) throw std::invalid_argument("setChildIndex: not a child of this container");
  checkIndex(index, numChildren() - 1, "setChildIndex");
  if (from == index) return;
  // Erasing first makes `index` the final position: moving A to 2 in A B C D gives B C A D. The
  // child keeps its holder and no stage notice is raised.
  _children.erase(_children.begin() + from);
  _children.insert(_children.begin() + index, child);
}

void Container::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
  const int ia = getChildIndex(a.get()), ib = getChildIndex(b.get());
  if (ia < 0 || ib < 0) throw std::invalid_argument("swapChildren: not a child of this container");
  std::swap(_children[ia], _children[ib]);
}

DisplayObjectPtr Container::getChildByName(const std::string& name) const {
  for (const auto& child : _children)
    if (child->name() == name) return child;
  return nullptr;
}

// Walks up from `descendant`, so the cost depends on depth, not on the number of children. A
// container contains itself, and null gives false.
bool Container::contains(const DisplayObject* descendant) const {
  for (const DisplayObject* node = descendant; node; node = node->holder())
    if (node == this) return true;
  return false;
}

Graphics& Container::graphics() {
  if (!_graphics) _graphics = std::make_unique<Graphics>();
  // The caller may draw through the returned reference, so each call counts as a change, even one
  // that only reads. Use contentBounds() or drawContent() for reading.
  changed();
  return *_graphics;
}

ContentVersion Container::contentVersion() const {
  return {DisplayObject::contentVersion().revision, 0, _graphics ? _graphics->version() : 0};
}

Rectangle Container::contentBounds() const { return _graphics ? _graphics->bounds() : Rectangle{}; }

void Container::drawContent(cairo_t* cr, double alpha) const {
  if (_graphics) _graphics->draw(cr, alpha);
}

bool Container::contentContains(Point p) const { return _graphics && _graphics->contains(p); }

}  // namespace vt
