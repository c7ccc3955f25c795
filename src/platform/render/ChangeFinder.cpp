#include "platform/render/ChangeFinder.h"

#include <algorithm>

#include "platform/render/FilterEffects.h"
#include "platform/render/RepaintRecord.h"
#include "platform/render/Renderer.h"

namespace vt {

namespace {

// Antialiased edges and smoothed pictures can touch the pixel beyond a shape's exact bounds.
constexpr double EDGE = 1;

RepaintRecord& recordOf(const DisplayObject& o) {
  auto& record = o.repaintRecord();
  if (!record) record = std::make_shared<RepaintRecord>();
  return *record;
}

// Positions in `list` of the entries kept in the same order by the longest run of increasing
// values (the rest moved); `list` holds each entry's position in the other list.
std::vector<bool> inOrder(const std::vector<std::size_t>& list) {
  std::vector<std::size_t> tails, tailAt, before(list.size(), SIZE_MAX);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto at = std::lower_bound(tails.begin(), tails.end(), list[i]) - tails.begin();
    if (at > 0) before[i] = tailAt[at - 1];
    if (std::size_t(at) == tails.size()) {
      tails.push_back(list[i]);
      tailAt.push_back(i);
    } else {
      tails[at] = list[i];
      tailAt[at] = i;
    }
  }
  std::vector<bool> kept(list.size(), false);
  for (std::size_t i = tailAt.empty() ? SIZE_MAX : tailAt.back(); i != SIZE_MAX; i = before[i]) kept[i] = true;
  return kept;
}

}  // namespace

const std::vector<Rectangle>& ChangeFinder::find(const DisplayObject& root, const Matrix& toSurface) {
  _changes.clear();
  _order = 0;
  _first = _held = nullptr;
  _firstIndex = SIZE_MAX;
  visit({root, toSurface, 1.0, 0, false, nullptr, 0});
  // What was and is nowhere to be seen (outside a scroll rectangle, say) changed nothing.
  std::erase_if(_changes, [](const Rectangle& r) { return r.isEmpty(); });
  return _changes;
}

ChangeFinder::Point ChangeFinder::held() const {
  if (!_held) return {};
  return {_held, _heldStartable, _firstIndex < _heldIndex};
}

void ChangeFinder::noteChange(const Seen& seen, std::size_t index) {
  const std::size_t at = seen.layer ? seen.layerIndex : index;
  if (at < _firstIndex) _firstIndex = at, _first = seen.layer ? seen.layer : &seen.object;
}

Rectangle ChangeFinder::visit(const Seen& seen) {
  const DisplayObject& o = seen.object;
  const bool isRoot = seen.holder == 0;
  const std::size_t index = _order++;
  if (o.id() == _heldId) _held = &o, _heldIndex = index, _heldStartable = !seen.layer;
  RepaintRecord& record = recordOf(o);
  const bool wasDrawn =
      record.repainter == _repainter && record.frame + 1 == _frame && record.drawn && record.holder == seen.holder;
  const double alpha = isRoot ? 1.0 : std::min(1.0, seen.alpha * o.alpha());
  record.repainter = _repainter;
  record.frame = _frame;
  record.holder = seen.holder;
  if (!isRoot && (!o.visible() || o.isMask() || seen.alpha * o.alpha() <= 0)) {
    if (wasDrawn && !seen.covered) _changes.push_back(record.bounds), noteChange(seen, index);
    record.drawn = false;
    return {};
  }

  // As the renderer draws it: an offscreen image is made at full opacity, a see-through object of
  // several parts is drawn as a group.
  const Matrix world = isRoot ? seen.parentWorld : o.matrix().concat(seen.parentWorld);
  const auto& children = o.displayedChildren();
  const Rectangle content = o.contentBounds();
  const bool group = alpha < 1 && children.size() + (content.isEmpty() ? 0 : 1) > 1;
  const bool offscreen = Renderer::drawsOffscreen(o);
  const double inner = offscreen || group ? 1.0 : alpha;
  const ContentVersion version = o.contentVersion();
  const std::uint64_t mask = Renderer::maskState(o);
  const bool changed = !wasDrawn || record.content != version || !(record.world == world) || record.alpha != alpha ||
                       record.inner != inner || record.mask != mask;
  if (changed && !seen.covered) noteChange(seen, index);
  // What the children are drawn into: this object's image or group, or that of an ancestor.
  const bool ownLayer = !seen.layer && (offscreen || group);
  const DisplayObject* layer = ownLayer ? &o : seen.layer;
  const std::size_t layerIndex = ownLayer ? index : seen.layerIndex;

  const auto& scroll = o.scrollRect();
  const Matrix contentWorld = scroll ? Matrix::translation(-scroll->x, -scroll->y).concat(world) : world;
  Rectangle bounds = content.isEmpty() ? Rectangle{} : contentWorld.apply(content).inflated(EDGE, EDGE);
  const std::size_t mark = _changes.size();
  record.scratch.clear();
  for (const auto& child : children) {
    const Rectangle childBounds = visit({*child, contentWorld, inner, o.id(), seen.covered || changed, layer, layerIndex});
    record.scratch.push_back({child->id(), childBounds});
    bounds = bounds.united(childBounds);
  }
  if (!seen.covered && !changed && compareChildren(record)) noteChange(seen, index);
  std::swap(record.children, record.scratch);

  // What changed inside is cut by the scroll rectangle, then spread by the filters (what is empty
  // stays empty).
  const bool filtered = !o.filterList().empty();
  const FilterReach reach = filtered ? filterReach(o.filterList()) : FilterReach{};
  auto reshape = [&](const Rectangle& r) {
    Rectangle shaped = r;
    if (scroll) shaped = shaped.intersected(world.apply(Rectangle{0, 0, scroll->width, scroll->height}).inflated(EDGE, EDGE));
    if (filtered && !shaped.isEmpty()) shaped = reach.around(shaped);
    return shaped;
  };
  bounds = reshape(bounds);
  if (scroll || filtered)
    for (std::size_t i = mark; i < _changes.size(); ++i) _changes[i] = reshape(_changes[i]);
  if (changed && !seen.covered) {
    if (wasDrawn) _changes.push_back(record.bounds);
    _changes.push_back(bounds);
  }

  record.drawn = true;
  record.content = version;
  record.mask = mask;
  record.world = world;
  record.alpha = alpha;
  record.inner = inner;
  record.bounds = bounds;
  return bounds;
}

// The last frame's children are in `record.children`, this frame's in `record.scratch`. A child
// that appeared added its own bounds when it was visited; here go those that went, and those whose
// place among the others changed. Returns whether the list changed.
bool ChangeFinder::compareChildren(const RepaintRecord& record) {
  const auto& before = record.children;
  const auto& now = record.scratch;
  const bool same = before.size() == now.size() &&
                    std::equal(before.begin(), before.end(), now.begin(), [](const auto& a, const auto& b) {
                      return a.id == b.id;
                    });
  if (same) return false;
  // Where each child of the last frame is now, for those still here.
  std::vector<std::size_t> positions;
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const auto found = std::find_if(now.begin(), now.end(), [&](const auto& c) { return c.id == before[i].id; });
    if (found == now.end()) {
      _changes.push_back(before[i].bounds);
    } else {
      positions.push_back(std::size_t(found - now.begin()));
      kept.push_back(i);
    }
  }
  const std::vector<bool> stayed = inOrder(positions);
  for (std::size_t k = 0; k < kept.size(); ++k) {
    if (stayed[k]) continue;
    _changes.push_back(before[kept[k]].bounds);
    _changes.push_back(now[positions[k]].bounds);
  }
  return true;
}

}  // namespace vt
