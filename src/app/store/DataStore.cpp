#include "app/store/DataStore.h"

#include <cmath>
#include <limits>
#include <utility>

#include "app/log/Loging.h"
#include "app/money/Money.h"
#include "platform/core/Log.h"
#include "platform/text/NumberText.h"

namespace vt {

namespace {
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
}

DataStore::Batch::Batch(DataStore* data, Kind kind) : _data(data) {
  if (!_data) return;
  if (++_data->_batches == 1 && kind == Kind::Decision) _data->_batchBefore.emplace();
}

// A decision's batch is synced to the device; any other is not waited for.
DataStore::Batch::~Batch() {
  if (!_data || --_data->_batches > 0) return;
  const std::optional<Values> before = std::exchange(_data->_batchBefore, std::nullopt);
  const auto sync = before ? KeyValueStore::Sync::Now : KeyValueStore::Sync::Deferred;
  if (!_data->write(_data->_batchKey, sync) && before) _data->putBack(*before);
  _data->_batchKey.clear();
}

// A store that never reaches a device, or that cannot be written, has said so when it opened:
// its failed writes are no news, and saving fails from the start.
DataStore::DataStore(std::shared_ptr<KeyValueStore> store)
    : _store(std::move(store)), _failing(!_store->persists() || !_store->whyNotWritten().empty()) {}

double DataStore::saveValue(const std::string& keyName, double value) {
  if (!put({{keyName, value}}) || !write(keyName)) return NONE;
  return _store->get(keyName).value_or(NONE);
}

double DataStore::saveValue_If_Greater(const std::string& keyName, double value) {
  const auto stored = _store->get(keyName);
  if (!stored || value > *stored) {
    if (!put({{keyName, value}})) return NONE;
  }
  if (!write(keyName)) return NONE;
  return _store->get(keyName).value_or(NONE);
}

bool DataStore::saveValues(const Values& values) {
  if (values.empty()) return true;
  return put(values) && write(values.front().first);
}

bool DataStore::saveDecision(const Values& values) {
  if (values.empty()) return true;
  const Values before = held(values);
  if (!put(values)) return false;
  if (write(values.front().first, KeyValueStore::Sync::Now)) return true;
  putBack(before);
  return false;
}

DataStore::Values DataStore::held(const Values& keys) const {
  Values before;
  for (const auto& [key, value] : keys) before.emplace_back(key, _store->get(key).value_or(NONE));
  return before;
}

// In reverse, so that a key put twice gets back what it held before the first.
void DataStore::putBack(const Values& before) {
  for (auto it = before.rbegin(); it != before.rend(); ++it) {
    if (std::isnan(it->second))
      _store->remove(it->first);
    else
      _store->set(it->first, it->second);
  }
}

void DataStore::stage(const Values& values) { put(values); }

void DataStore::setAside(const std::vector<std::string>& keys, const std::string& reason) {
  if (keys.empty()) return;
  _store->setAside(keys, reason);
  write(keys.front());
}

bool DataStore::put(const Values& values) {
  try {
    // A value the store refuses is refused before any other is put, so none of them is left pending.
    for (const auto& [key, value] : values)
      if (!std::isfinite(value)) _store->set(key, value);
    if (_batchBefore) {
      const Values before = held(values);
      _batchBefore->insert(_batchBefore->end(), before.begin(), before.end());
    }
    for (const auto& [key, value] : values) _store->set(key, value);
    if (_batches > 0 && _batchKey.empty() && !values.empty()) _batchKey = values.front().first;
    return true;
  } catch (const std::exception& error) {
    Loging::log("Error trying to save: " + (values.empty() ? std::string() : values.front().first) + " " +
                StoreError::NAME + " , " + error.what());
    return false;
  }
}

bool DataStore::write(const std::string& keyName, KeyValueStore::Sync sync) {
  if (_batches > 0) return true;
  try {
    _store->flush(sync);
  } catch (const std::exception& error) {
    failed(keyName, error);
    return false;
  }
  if (_failing && _store->persists()) tell("Saving works again: the game's values are written to the device");
  _failing = false;
  return true;
}

bool DataStore::savingFails() const { return _failing && _store->persists(); }

bool DataStore::retry() {
  if (savingFails()) write("the values left unsaved");
  return !savingFails();
}

double DataStore::readValue(const std::string& keyName) const { return _store->get(keyName).value_or(NONE); }

double DataStore::readQuantity(const std::string& keyName) const {
  const auto stored = _store->get(keyName);
  if (!stored) return NONE;
  const double value = *stored;
  if (value >= 0 && value <= Money::MAX_EXACT_CENTS) return value;  // false for NaN
  return refused(keyName, value, "not a quantity from 0 to " + numberText(Money::MAX_EXACT_CENTS));
}

double DataStore::readWhole(const std::string& keyName, double lowest, double highest) const {
  const auto stored = _store->get(keyName);
  if (!stored) return NONE;
  const double value = *stored;
  if (value >= lowest && value <= highest && value == std::floor(value)) return value;
  return refused(keyName, value, "not a whole number from " + numberText(lowest) + " to " + numberText(highest));
}

// The value stays in the store until the key is written again; then it is kept apart.
double DataStore::refused(const std::string& keyName, double value, const std::string& reason) const {
  Loging::log("Stored " + keyName + " of " + numberText(value) + " cannot be right; it is ignored");
  _store->refuse(keyName, reason);
  return NONE;
}

// Told the player once when saving starts to fail; the values stay pending and go out with the
// next write.
void DataStore::failed(const std::string& keyName, const std::exception& error) {
  if (_failing) return;
  _failing = true;
  const auto* storeError = dynamic_cast<const StoreError*>(&error);
  const std::string name = storeError ? storeError->name() : "Error";
  tell("Error trying to save: " + keyName + " " + name + " , " + error.what() +
              " (the game plays on; further failures are not reported until saving works again)");
}

}  // namespace vt
