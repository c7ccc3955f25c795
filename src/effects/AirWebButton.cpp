/*
 * Chooses at start between doing nothing without an address, listening for presses, and logging
 * that web-view mode is unavailable.
 */
#include "effects/AirWebButton.h"

#include "platform/core/Log.h"

namespace vt {

void AirWebButton::start() {
  if (navigateURL().empty()) return;
  if (!useWebView()) {
    listenForPresses();
    return;
  }
  if (!webViewAvailable()) log("No web view on this platform; the link button for " + navigateURL() + " stays inert");
}

}  // namespace vt
