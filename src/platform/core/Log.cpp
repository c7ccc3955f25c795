#include "platform/core/Log.h"

#include <cstdio>

namespace vt {

namespace {
LogSink* gSink = nullptr;
}

void log(std::string_view line) {
  if (gSink) {
    gSink->write(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink* setLogSink(LogSink* sink) {
  LogSink* previous = gSink;
  gSink = sink;
  return previous;
}

LogCapture::LogCapture() : _previous(setLogSink(this)) {}

LogCapture::~LogCapture() { setLogSink(_previous); }

bool LogCapture::contains(std::string_view text) const {
  for (const auto& line : _lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace vt
