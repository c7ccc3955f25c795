#pragma once
#include <string>

namespace vt {

// The X server's errors. Xlib's own handler prints an error and ends the process with status 1,
// so a window destroyed from outside (`xdotool windowclose`, a window manager's kill) would end
// the game with no goodbye, its session not ended. The handler that watch() installs only notes
// the first error; the window then reports it as a close (see SdlWindow::pumpEvents) and the run
// ends as a closed window's does. Installed before SDL opens its display, it is the handler SDL
// finds and hands on the errors it does not expect itself, and puts back when it closes the
// display. Does nothing where Xlib is not installed.
namespace X11Errors {

// Installs the handler (once) and forgets an error noted before.
void watch();
// The first error noted since watch(), in words ("BadWindow on 0x200008, request 131.55"); empty
// when none was.
std::string first();

}  // namespace X11Errors

}  // namespace vt
