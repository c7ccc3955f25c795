#pragma once
#include <set>

#include "slots/Lines.h"

namespace vt {

using Shown = std::set<int>;  // 1-based line numbers

// The lines a layer shows now.
inline Shown shownLines(const Lines& layer) {
  Shown on;
  const auto& pictures = layer.linePictures();
  for (std::size_t i = 0; i < pictures.size(); ++i)
    if (pictures[i]->visible()) on.insert(static_cast<int>(i) + 1);
  return on;
}

}  // namespace vt
