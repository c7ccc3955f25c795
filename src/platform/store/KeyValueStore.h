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

// A value taken out of the store and kept apart for a person to read: the game refused it (a
// record it cannot have written, say) and goes on without it.
struct SetAsideValue {
  std::string key;
  // None for a value the device holds that is not a number: it is kept as the device holds it.
  std::optional<double> value;
  std::string reason;
};

// The game's local store of numbers by key. Changes are seen by get() at once and reach the
// device only with flush(), which writes all of them or none. The values are held in memory, so
// reading never touches the device and never fails.
//
// A flush is committed in order after every earlier one: a power cut leaves the values of some
// flush and every one before it, never a later one without an earlier. A flush synced to the
// device (Sync::Now) outlives a power cut, and so does every flush before it; one committed
// without waiting for the device (Sync::Deferred) outlives a kill, and a power cut only once a
// later synced flush (or the folding of the log into the file) has reached the device.
class KeyValueStore {
 public:
  enum class Sync { Now, Deferred };

  virtual ~KeyValueStore() = default;

  std::optional<double> get(const std::string& key) const;
  // Refuses NaN and infinite values (logged, then StoreError): they could not be read back as
  // the numbers they stand for. Setting the value a key holds already changes nothing.
  void set(const std::string& key, double value);
  void remove(const std::string& key);
  // Removes every key.
  void clear();
  // Removes the keys, as remove() does, and keeps what they held apart with the reason: the
  // next flush writes both in its one transaction. A key that holds nothing is passed over.
  void setAside(const std::vector<std::string>& keys, const std::string& reason);
  // Notes that the value under the key cannot be right (a damaged store): it stays as it is while
  // the game goes on without it, and once the key is set or removed, what it held is kept apart
  // with the reason, in the same flush as what replaces it. Noted again, the first reason stays.
  void refuse(const std::string& key, const std::string& reason);
  std::vector<std::string> keys() const;
  // Writes every change since the last successful flush in one transaction. On failure nothing
  // is written, the changes stay pending for the next flush, and StoreError is thrown. With
  // nothing to write the device is not touched.
  void flush(Sync sync = Sync::Now);
  bool hasPendingChanges() const { return !_pending.empty() || !_pendingAside.empty(); }
  // The flushes that wrote something, since the store was opened.
  int commits() const { return _commits; }
  // False when nothing reaches a device that outlives the run (a file that could not be
  // opened, say): every flush then fails, and the owner may say so once instead of each time.
  virtual bool persists() const { return true; }
  // Why every flush fails though the values were read from the device (one that can be read but
  // not written); empty otherwise. The owner may say so once instead of at each flush.
  virtual std::string whyNotWritten() const { return {}; }

 protected:
  // A change to write: a value, or none for a removed key.
  using Changes = std::map<std::string, std::optional<double>>;

  // Fills the values read from the device when the store opens.
  void loadValue(const std::string& key, double value) { _values[key] = value; }
  // A value the device holds under the key that is not a number: the key reads as holding
  // nothing, and the value is refused (see refuse).
  void loadUnreadable(const std::string& key, const std::string& reason) { _refused.emplace(key, reason); }
  // Writes the changes and the values set aside all at once, or throws StoreError having
  // written nothing.
  virtual void commit(const Changes& changes, const std::vector<SetAsideValue>& setAside, Sync sync) = 0;

 private:
  std::map<std::string, double> _values;
  Changes _pending;
  std::vector<SetAsideValue> _pendingAside;
  // The refused values still held, with why.
  std::map<std::string, std::string> _refused;
  int _commits = 0;

  // Before the key changes: keeps what it held apart when it was refused.
  void keepRefused(const std::string& key);
};

}  // namespace vt
