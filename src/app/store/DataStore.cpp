#include "app/store/DataStore.h"

#include <cmath>
#include <limits>

#include "app/log/Loging.h"
#include "app/money/Money.h"
#include "platform/text/NumberText.h"
#include "platform/store/KeyValueStore.h"

namespace vt {

namespace {
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
}

DataStore::DataStore(std::shared_ptr<KeyValueStore> store) : _store(std::move(store)) {}

double DataStore::saveValue(const std::string& keyName, double value) {
  try {
    _store->set(keyName, value);
    _store->flush();
    return _store->get(keyName).value_or(NONE);
  } catch (const std::exception& error) {
    return failed(keyName, error);
  }
}

double DataStore::saveValue_If_Greater(const std::string& keyName, double value) {
  try {
    const auto stored = _store->get(keyName);
    if (!stored || value > *stored) _store->set(keyName, value);
    _store->flush();
    return _store->get(keyName).value_or(NONE);
  } catch (const std::exception& error) {
    return failed(keyName, error);
  }
}

bool DataStore::saveValues(const std::vector<std::pair<std::string, double>>& values) {
  if (values.empty()) return true;
  try {
    // A value the store refuses is refused before any other is put, so none of them is left pending.
    for (const auto& [key, value] : values)
      if (!std::isfinite(value)) _store->set(key, value);
    for (const auto& [key, value] : values) _store->set(key, value);
    _store->flush();
    return true;
  } catch (const std::exception& error) {
    failed(values.front().first, error);
    return false;
  }
}

double DataStore::readValue(const std::string& keyName) const { return _store->get(keyName).value_or(NONE); }

double DataStore::readQuantity(const std::string& keyName) const {
  const auto stored = _store->get(keyName);
  if (!stored) return NONE;
  const double value = *stored;
  if (value >= 0 && value <= Money::MAX_EXACT_CENTS) return value;  // false for NaN
  Loging::log("Stored " + keyName + " of " + numberText(value) + " cannot be right; it is ignored");
  return NONE;
}

double DataStore::failed(const std::string& keyName, const std::exception& error) const {
  const auto* storeError = dynamic_cast<const StoreError*>(&error);
  const std::string name = storeError ? storeError->name() : "Error";
  Loging::log("Error trying to save: " + keyName + " " + name + " , " + error.what());
  return NONE;
}

}  // namespace vt
