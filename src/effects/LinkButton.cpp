/*
 * Connects a button to the browser in two steps. The constructor only waits for the first addition
 * to the display tree; start() then listens for presses if there is an address to open and
 * web-view mode is off. A press goes to the one browser shared by all link buttons.
 */
#include "effects/LinkButton.h"

#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"

namespace vt {

namespace {
// Together with `this`, each tag identifies one listener, so that one can be removed without the
// other.
const std::string PRESS_TAG = "LinkButton.press";
const std::string START_TAG = "LinkButton.start";
}  // namespace

LinkButton::LinkButton(DisplayObjectPtr upImage, DisplayObjectPtr overImage, DisplayObjectPtr downImage,
                       DisplayObjectPtr hitImage, std::string navigateURL, bool useWebView, int pollInterval)
    : SimpleButton(std::move(upImage), std::move(overImage), std::move(downImage), std::move(hitImage)),
      _navigateURL(std::move(navigateURL)),
      _useWebView(useWebView),
      _pollInterval(pollInterval) {
  addEventListener(
      ADDED_TO_STAGE,
      [this](Event&) {
        if (_started) return;
        _started = true;
        removeEventListener(ADDED_TO_STAGE, {this, START_TAG});
        // Called from the event and not straight from the constructor, where a virtual call would
        // not reach a subclass's override.
        start();
      },
      {this, START_TAG});
}

LinkButton::~LinkButton() = default;

bool LinkButton::offered(const std::string& address, const std::string& button) {
  if (!address.empty()) return true;
  log("The " + button + " button is not shown: no address is set for it");
  return false;
}

void LinkButton::start() {
  if (_navigateURL.empty() || _useWebView) return;
  listenForPresses();
}

void LinkButton::listenForPresses() {
  _listening = true;
  addEventListener(MouseEvent::CLICK, [this](Event&) { open(); }, {this, PRESS_TAG});
}

void LinkButton::open() {
  if (!_browser) {
    log("Link button pressed but no browser is installed: " + _navigateURL);
    return;
  }
  _browser->openUrl(_navigateURL);
}

// The flag lets this be called again, or without a press listener, with no effect.
void LinkButton::dispose() {
  if (_listening) removeEventListener(MouseEvent::CLICK, {this, PRESS_TAG});
  _listening = false;
}

}  // namespace vt
