#include "platform/store/KeyValueStore.h"

#include <cmath>

#include "platform/core/Log.h"

namespace vt {

std::optional<double> KeyValueStore::get(const std::string& key) const {
  auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  return found->second;
}

void KeyValueStore::set(const std::string& key, double value) {
  if (!std::isfinite(value)) {
    const std::string message = "store: refused to write " + std::to_string(value) + " under \"" + key +
                                "\": only finite numbers are stored";
    log(message);
    throw StoreError(message);
  }
  _values[key] = value;
  _pending[key] = value;
}

void KeyValueStore::remove(const std::string& key) {
  if (_values.erase(key) > 0) _pending[key] = std::nullopt;
}

void KeyValueStore::clear() {
  for (const auto& [key, value] : _values) _pending[key] = std::nullopt;
  _values.clear();
}

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> result;
  for (const auto& [key, value] : _values) result.push_back(key);
  return result;
}

void KeyValueStore::flush() {
  commit(_pending);
  _pending.clear();
}

}  // namespace vt
