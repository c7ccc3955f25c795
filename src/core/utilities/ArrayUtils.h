#pragma once
#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace vt {

// List helpers. An element matches a value when the two compare equal (records compare field by
// field through their own operator==).
class ArrayUtils {
 public:
  ArrayUtils() = delete;

  template <class T, class V>
  static bool contains(const std::vector<T>& list, const V& value) {
    return getIndex(list, value).has_value();
  }

  template <class T, class V>
  static std::optional<std::size_t> getIndex(const std::vector<T>& list, const V& value) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == value) return i;
    return std::nullopt;
  }

  // Removes every element equal to an earlier one; the first of each stays where it is.
  template <class T>
  static void removeDup(std::vector<T>& list) {
    std::vector<T> kept;
    for (auto& item : list)
      if (std::find(kept.begin(), kept.end(), item) == kept.end()) kept.push_back(std::move(item));
    list = std::move(kept);
  }
};

}  // namespace vt
