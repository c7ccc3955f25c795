#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// Where log lines go. The default sink writes each line to standard error.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(std::string_view line) = 0;
};

// Writes one plain text line to the installed sink.
void log(std::string_view line);

// Installs a sink (nullptr restores standard error) and returns the previous one.
LogSink* setLogSink(LogSink* sink);

// Collects the lines logged during its lifetime (tests); restores the previous sink when destroyed.
class LogCapture final : public LogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void write(std::string_view line) override { _lines.emplace_back(line); }
  const std::vector<std::string>& lines() const { return _lines; }
  bool contains(std::string_view text) const;
  void clear() { _lines.clear(); }

 private:
  std::vector<std::string> _lines;
  LogSink* _previous;
};

}  // namespace vt
