#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt {

// A failed store operation: a refused value or a write the device did not take. Callers log it
// and play on; the values already flushed stay as they were.
class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& message) : std::runtime_error(message) {}
  static constexpr const char* NAME = "StoreError";
  const char* name() const { return NAME; }
};

// The game's local store of numbers by key. Changes are seen by get() at once and reach the
// device only with flush(), which writes all of them or none. The values are held in memory, so
// reading never touches the device and never fails.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  std::optional<double> get(const std::string& key) const;
  // Refuses NaN and infinite values (logged, then StoreError): they could not be read back as
  // the numbers they stand for.
  void set(const std::string& key, double value);
  void remove(const std::string& key);
  // Removes every key.
  void clear();
  std::vector<std::string> keys() const;
  // Writes every change since the last successful flush in one transaction. On failure nothing
  // is written, the changes stay pending for the next flush, and StoreError is thrown.
  void flush();
  bool hasPendingChanges() const { return !_pending.empty(); }

 protected:
  // A change to write: a value, or none for a removed key.
  using Changes = std::map<std::string, std::optional<double>>;

  // Fills the values read from the device when the store opens.
  void loadValue(const std::string& key, double value) { _values[key] = value; }
  // Writes the changes all at once or throws StoreError having written nothing.
  virtual void commit(const Changes& changes) = 0;

 private:
  std::map<std::string, double> _values;
  Changes _pending;
};

}  // namespace vt
