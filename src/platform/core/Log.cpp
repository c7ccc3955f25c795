#include "platform/core/Log.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace vt {

namespace {

LogSink* gSink = nullptr;

// One of the process's standard streams. A write that fails (the reader of a pipe has gone, the
// disk is full, the stream was closed) ends that stream for the rest of the run, so the game
// plays on without it; with SIGPIPE ignored (the command line does so) a closed pipe is such a
// failure instead of the end of the process.
class Output {
 public:
  explicit Output(int fd) : _fd(fd) {}

  enum class Written { Yes, FailedNow, Ended };

  // Writes the line and its newline in one go, so that lines from several threads never mix. On
  // the write that fails, errno tells why.
  Written writeLine(std::string_view line) {
    if (!_open) return Written::Ended;
    std::string text(line);
    text += '\n';
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(_fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0) errno = EIO;
        return _open.exchange(false) ? Written::FailedNow : Written::Ended;
      }
      done += static_cast<std::size_t>(n);
    }
    return Written::Yes;
  }

 private:
  int _fd;
  std::atomic<bool> _open{true};
};

Output gTrace(STDOUT_FILENO);
Output gTold(STDERR_FILENO);

void writeToStreams(std::string_view line) {
  const int savedErrno = errno;
  if (line.starts_with(TOLD_PREFIX)) {
    gTold.writeLine(line);
  } else if (gTrace.writeLine(line) == Output::Written::FailedNow && errno != EPIPE) {
    // A reader that went away (a closed pipe) meant to stop reading; any other failure is said.
    gTold.writeLine(std::string(TOLD_PREFIX) + "the game's trace on standard output stops here (" +
                    std::strerror(errno) + ")");
  }
  errno = savedErrno;
}

}  // namespace

void log(std::string_view line) {
  if (gSink) {
    gSink->write(line);
    return;
  }
  writeToStreams(line);
}

void tell(std::string_view message) { log(std::string(TOLD_PREFIX) + std::string(message)); }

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
