/*
 * Stands in for a device: commit() applies changes to _flushed and copies that to _durable only
 * when synced, so deferred flushes become durable together with the next synced one.
 */
#include "platform/store/MemoryStore.h"

namespace vt {

MemoryStore::MemoryStore(const std::map<std::string, double>& flushed) : _flushed(flushed), _durable(flushed) {
  for (const auto& [key, value] : flushed) loadValue(key, value);
}

void MemoryStore::commit(const Changes& changes, const std::vector<SetAsideValue>& setAside, Sync sync) {
  // Thrown before anything is touched, so a staged failure writes nothing.
  if (_failure) throw StoreError(*_failure);
  for (const auto& [key, value] : changes) {
    if (value) _flushed[key] = *value;
    else _flushed.erase(key);
  }
  _setAside.insert(_setAside.end(), setAside.begin(), setAside.end());
  if (sync == Sync::Now) _durable = _flushed;
  ++_flushCount;
}

}  // namespace vt
