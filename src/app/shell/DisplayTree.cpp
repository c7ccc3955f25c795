/*
 * Empties a container from its last child backwards, detaching each child before descending into
 * it.
 */
#include "app/shell/DisplayTree.h"

namespace vt {

void removeDisplayTree(Container& container) {
  while (container.numChildren() > 0) {
    auto child = container.removeChildAt(container.numChildren() - 1);
    if (auto* inner = dynamic_cast<Container*>(child.get())) removeDisplayTree(*inner);
  }
}

}  // namespace vt
