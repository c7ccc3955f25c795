#pragma once
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace vt::testing {

// Appends to `random` the draws that make the game's Fisher-Yates shuffle turn `list` into an
// order that begins with `first` (the other entries follow in their list order).
template <class T>
void scriptShuffle(ScriptedRandom& random, std::vector<T> list, const std::vector<T>& first) {
  std::vector<T> target = first;
  std::vector<T> rest = list;
  for (const T& value : first) {
    const auto found = std::find(rest.begin(), rest.end(), value);
    if (found == rest.end()) throw std::invalid_argument("the wanted order is not a reordering of the list");
    rest.erase(found);
  }
  target.insert(target.end(), rest.begin(), rest.end());
  for (std::size_t i = list.size(); i-- > 1;) {
    const auto j = static_cast<std::size_t>(std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                                      target[i]) - list.begin());
    random.pushIndex(j, i + 1);
    std::swap(list[i], list[j]);
  }
}

}  // namespace vt::testing
