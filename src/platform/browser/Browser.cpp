/*
 * Runs the policy before show, so subclasses receive only accepted addresses; both steps report a
 * failure as non-empty text.
 */
#include "platform/browser/Browser.h"

#include "platform/core/Log.h"

namespace vt {

bool Browser::openUrl(const std::string& url) {
  if (const std::string refused = _policy.refusal(url); !refused.empty()) {
    log("browser: not opening the address: " + refused);
    return false;
  }
  if (const std::string failed = show(url); !failed.empty()) {
    log("browser: " + failed);
    return false;
  }
  return true;
}

}  // namespace vt
