#pragma once
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace vt {

// Tests: keeps every call in order. The session key itself is not kept; a test can only ask
// whether the last session was started with a given key.
class RecordingAnalytics final : public Analytics {
 public:
  struct Call {
    std::string kind;  // "version", "startSession", "endSession" or "event"
    std::string name;  // the version for "version", the event name for "event"
    AnalyticsParams params;
    bool operator==(const Call&) const = default;
  };

  void setVersion(const std::string& version) override { _calls.push_back({"version", version, {}}); }
  void startSession(const std::string& applicationKey) override {
    _sessionKeyHash = std::hash<std::string>{}(applicationKey);
    _calls.push_back({"startSession", "", {}});
  }
  void endSession() override { _calls.push_back({"endSession", "", {}}); }
  void logEvent(const std::string& name, const AnalyticsParams& params) override {
    _calls.push_back({"event", name, params});
  }

  const std::vector<Call>& calls() const { return _calls; }
  // The events alone, in order.
  std::vector<Call> events() const;
  bool lastSessionStartedWith(const std::string& applicationKey) const {
    return _sessionKeyHash == std::hash<std::string>{}(applicationKey);
  }
  void clear() { _calls.clear(); }

 private:
  std::vector<Call> _calls;
  std::size_t _sessionKeyHash = 0;
};

}  // namespace vt
