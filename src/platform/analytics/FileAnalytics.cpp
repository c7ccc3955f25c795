/*
 * Turns each analytics call into a line: the public methods build only the tail of the object, and
 * writeLine puts the shared head before it. The stream is opened once, in the constructor, and
 * stays open. Lines written before setVersion carry an empty version.
 */
#include "platform/analytics/FileAnalytics.h"

#include <chrono>

#include "platform/analytics/JsonText.h"
#include "platform/core/Log.h"
#include "platform/paths/DataFolder.h"

namespace vt {

FileAnalytics::FileAnalytics(const std::filesystem::path& folder, WallClock wallClock)
    : _file(folder / FILE_NAME), _wallClock(std::move(wallClock)) {
  DataFolder::create(folder);  // a failure shows as a file that cannot be written
  _out.open(_file, std::ios::app);
}

std::int64_t FileAnalytics::systemWallClock() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void FileAnalytics::startSession(const std::string&) {
  // Counted before writing, so the start line already carries the new session's number.
  ++_session;
  writeLine("sessionStart", "");
}

void FileAnalytics::endSession() { writeLine("sessionEnd", ""); }

void FileAnalytics::logEvent(const std::string& name, const AnalyticsParams& params) {
  // Begins with a comma because writeLine appends it straight after the session number.
  std::string rest = ",\"name\":" + jsonQuoted(name) + ",\"params\":{";
  bool first = true;
  for (const auto& [key, value] : params) {
    if (!first) rest += ",";
    first = false;
    rest += jsonQuoted(key) + ":" + jsonQuoted(value);
  }
  writeLine("event", rest + "}");
}

void FileAnalytics::writeLine(const std::string& type, const std::string& rest) {
  _out << "{\"time\":" << _wallClock() << ",\"type\":\"" << type << "\",\"version\":" << jsonQuoted(_version)
       << ",\"session\":" << _session << rest << "}\n";
  _out.flush();
  // Nothing clears a failed stream, so later lines are dropped too; the flag keeps that to one
  // message.
  if (!_out && !_failureReported) {
    _failureReported = true;
    log("analytics: cannot write " + _file.string() + "; events are not recorded");
  }
}

}  // namespace vt
