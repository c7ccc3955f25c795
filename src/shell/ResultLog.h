#pragma once
#include <string>
#include <vector>

namespace vt {

// A developer's log of result lines, read back as one text with CRLF between the lines.
class ResultLog {
 public:
  void logResult(const std::string& line) { _lines.push_back(line); }
  // Every line in order, joined with "\r\n", with no line end after the last.
  std::string results() const;
  void clear() { _lines.clear(); }

 private:
  std::vector<std::string> _lines;
};

}  // namespace vt
