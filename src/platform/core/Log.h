#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// The game writes two kinds of line. Its trace (what `log` writes) goes to standard output. A line
// for the person who runs it (what `tell` writes: a failure, a refusal, what was lost) begins
// "vantrello: " and goes to standard error. So `>/dev/null` silences the trace and keeps those
// lines, and `2>/dev/null` the other way round.
inline constexpr std::string_view TOLD_PREFIX = "vantrello: ";

// Where log lines go. The default sink writes each line to its stream, as said above.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(std::string_view line) = 0;
};

// Writes one plain text line to the installed sink: a trace line, or a line for the person when it
// begins with TOLD_PREFIX.
void log(std::string_view line);
// Writes "vantrello: " and the message: a line for the person.
void tell(std::string_view message);

// Installs a sink (nullptr restores the standard streams) and returns the previous one.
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
