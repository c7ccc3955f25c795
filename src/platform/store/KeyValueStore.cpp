/*
 * Serves reads from _values and records each change there at once and in _pending until flush()
 * hands it to commit(). _pending has one entry per key, so several changes between two flushes
 * collapse into the last. A refused value waits in _refused until its key changes, then moves to
 * _pendingAside to go out with that change.
 */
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
  const auto held = _values.find(key);
  // Returning here also skips keepRefused(): setting a refused value to itself leaves it noted as
  // refused.
  if (held != _values.end() && held->second == value && !_pending.contains(key)) return;
  // Must come before _values changes, as the old value is read from there.
  keepRefused(key);
  _values[key] = value;
  _pending[key] = value;
}

void KeyValueStore::remove(const std::string& key) {
  if (!_values.contains(key)) return;
  keepRefused(key);
  _values.erase(key);
  _pending[key] = std::nullopt;
}

void KeyValueStore::clear() {
  // keys() returns a copy, so remove() can erase from _values during the loop.
  for (const std::string& key : keys()) remove(key);
}

void KeyValueStore::setAside(const std::vector<std::string>& keys, const std::string& reason) {
  for (const std::string& key : keys) {
    const auto held = _values.find(key);
    if (held == _values.end()) continue;
    _pendingAside.push_back({key, held->second, reason});
    _refused.erase(key);  // kept apart once, with this reason
    remove(key);
  }
}

void KeyValueStore::refuse(const std::string& key, const std::string& reason) {
  if (_values.contains(key)) _refused.emplace(key, reason);
}

void KeyValueStore::keepRefused(const std::string& key) {
  const auto refused = _refused.find(key);
  if (refused == _refused.end()) return;
  const auto held = _values.find(key);
  // A key noted by loadUnreadable() has no entry in _values, so it is kept apart without a number.
  _pendingAside.push_back({key, held == _values.end() ? std::nullopt : std::optional(held->second), refused->second});
  _refused.erase(refused);
}

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> result;
  for (const auto& [key, value] : _values) result.push_back(key);
  return result;
}

void KeyValueStore::flush(Sync sync) {
  const bool writes = hasPendingChanges();
  // Clearing waits until commit() has returned: if it throws, both pending lists are still whole.
  commit(_pending, _pendingAside, sync);
  _pending.clear();
  _pendingAside.clear();
  if (writes) ++_commits;
}

}  // namespace vt
