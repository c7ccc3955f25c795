#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/analytics/Analytics.h"

namespace vt {

// Writes the analytics stream to a file in the data folder, one JSON object per line:
//   {"time":1798243200000,"type":"event","version":"Vantrello_BV1.17","session":1,
//    "name":"Game Loaded","params":{"balance":"20000","gameName":"MainSlots"}}
// "type" is "sessionStart", "sessionEnd" or "event"; "session" counts the sessions of this run
// (0 before the first). Each line is flushed as it is written. The application key is not
// written. A file that cannot be written is reported once in the log, and play goes on.
class FileAnalytics final : public Analytics {
 public:
  static constexpr const char* FILE_NAME = "analytics-events.jsonl";
  // Milliseconds since 1970 UTC.
  using WallClock = std::function<std::int64_t()>;

  // Appends to the file in folder, creating the folder when it is missing.
  explicit FileAnalytics(const std::filesystem::path& folder, WallClock wallClock = systemWallClock);

  void setVersion(const std::string& version) override { _version = version; }
  void startSession(const std::string& applicationKey) override;
  void endSession() override;
  void logEvent(const std::string& name, const AnalyticsParams& params) override;

  const std::filesystem::path& file() const { return _file; }
  static std::int64_t systemWallClock();

 private:
  void writeLine(const std::string& type, const std::string& rest);

  std::filesystem::path _file;
  WallClock _wallClock;
  std::ofstream _out;
  std::string _version;
  int _session = 0;
  bool _failureReported = false;
};

}  // namespace vt
