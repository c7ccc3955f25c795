#include "shell/ResultLog.h"

namespace vt {

std::string ResultLog::results() const {
  std::string text;
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += _lines[i];
  }
  return text;
}

}  // namespace vt
