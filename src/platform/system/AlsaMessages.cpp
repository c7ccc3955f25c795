#include "platform/system/AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace vt {

namespace {

// The shape of ALSA's error handler (snd_lib_error_handler_t); the library is loaded by name at
// run time, as SDL loads it, so the game needs no ALSA headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void traceAlsaMessage(const char*, int, const char* function, int err, const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  std::string line = std::string("ALSA: ") + (function ? std::string(function) + ": " : std::string()) + text;
  if (err != 0) line += std::string(": ") + std::strerror(std::abs(err));
  log(line);
}

}  // namespace

void traceAlsaMessages() {
  static const bool installed = [] {
    // Kept loaded for the whole run: it is the library SDL opens too.
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return false;
    const auto set = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler"));
    return set && set(traceAlsaMessage) == 0;
  }();
  (void)installed;
}

}  // namespace vt
