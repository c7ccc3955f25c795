#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"

namespace vt {

// A store that lives in memory (tests, and runs that must leave no trace). What a flush would
// have written is kept apart, so a test can tell flushed values from pending ones, and a flush
// failure can be staged.
class MemoryStore final : public KeyValueStore {
 public:
  MemoryStore() = default;
  // Starts with values as if they had been flushed by an earlier run.
  explicit MemoryStore(const std::map<std::string, double>& flushed);

  // The values as the device would hold them after the last successful flush.
  const std::map<std::string, double>& flushed() const { return _flushed; }
  // The values a power cut would leave now: those of the last flush synced to the device.
  const std::map<std::string, double>& durable() const { return _durable; }
  // The values set aside by the successful flushes, in order.
  const std::vector<SetAsideValue>& setAsideFlushed() const { return _setAside; }
  int flushCount() const { return _flushCount; }
  // Every flush from now on fails with this message; none restores normal flushing.
  void setFlushFailure(std::optional<std::string> message) { _failure = std::move(message); }

 protected:
  void commit(const Changes& changes, const std::vector<SetAsideValue>& setAside, Sync sync) override;

 private:
  std::map<std::string, double> _flushed;
  std::map<std::string, double> _durable;
  std::vector<SetAsideValue> _setAside;
  std::optional<std::string> _failure;
  int _flushCount = 0;
};

}  // namespace vt
