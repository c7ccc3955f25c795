#include "platform/host/X11Errors.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <iterator>

namespace vt {

namespace {

// The core protocol's error names, by code.
constexpr const char* ERROR_NAMES[] = {
    "Success",     "BadRequest", "BadValue",  "BadWindow", "BadPixmap", "BadAtom",     "BadCursor",
    "BadFont",     "BadMatch",   "BadDrawable", "BadAccess", "BadAlloc", "BadColor",  "BadGC",
    "BadIDChoice", "BadName",    "BadLength", "BadImplementation"};

// The first error noted: set in the handler, read by the window between its events.
std::atomic<bool> gNoted{false};
std::atomic<unsigned long> gResource{0};
std::atomic<int> gCode{0}, gRequest{0}, gMinor{0};

int noteError(Display*, XErrorEvent* error) {
  if (!gNoted.exchange(true)) {
    gResource = error->resourceid;
    gCode = error->error_code;
    gRequest = error->request_code;
    gMinor = error->minor_code;
  }
  return 0;
}

}  // namespace

void X11Errors::watch() {
  static const bool installed = [] {
    // The library SDL opens too, kept loaded for the whole run; the game does not link it.
    void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!xlib) return false;
    using SetHandler = XErrorHandler (*)(XErrorHandler);
    const auto set = reinterpret_cast<SetHandler>(::dlsym(xlib, "XSetErrorHandler"));
    if (set) set(noteError);
    return set != nullptr;
  }();
  (void)installed;
  gNoted = false;
}

std::string X11Errors::first() {
  if (!gNoted) return {};
  const int code = gCode;
  char text[128];
  if (code >= 0 && code < static_cast<int>(std::size(ERROR_NAMES)))
    std::snprintf(text, sizeof text, "%s on 0x%lx, request %d.%d", ERROR_NAMES[code], gResource.load(), gRequest.load(),
                  gMinor.load());
  else
    std::snprintf(text, sizeof text, "error %d on 0x%lx, request %d.%d", code, gResource.load(), gRequest.load(),
                  gMinor.load());
  return text;
}

}  // namespace vt
