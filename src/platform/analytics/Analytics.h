#pragma once
#include <map>
#include <string>

namespace vt {

using AnalyticsParams = std::map<std::string, std::string>;

// The usage-analytics service: sessions and named events with text parameters. The application
// key given to startSession identifies the game to the service; no backend writes it anywhere.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void setVersion(const std::string& version) = 0;
  virtual void startSession(const std::string& applicationKey) = 0;
  virtual void endSession() = 0;
  virtual void logEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
};

// Sends nothing anywhere.
class NullAnalytics final : public Analytics {
 public:
  void setVersion(const std::string&) override {}
  void startSession(const std::string&) override {}
  void endSession() override {}
  void logEvent(const std::string&, const AnalyticsParams&) override {}
};

}  // namespace vt
