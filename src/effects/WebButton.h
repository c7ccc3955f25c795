/*
 * Passes its arguments on to LinkButton and adds no state or behaviour of its own.
 */
#pragma once
#include "effects/LinkButton.h"

namespace vt {

// The browser-only link button.
class WebButton : public LinkButton {
 public:
  WebButton(DisplayObjectPtr upImage, DisplayObjectPtr overImage, DisplayObjectPtr downImage, DisplayObjectPtr hitImage,
            std::string navigateURL = "", bool useWebView = false, int pollInterval = 60000)
      : LinkButton(std::move(upImage), std::move(overImage), std::move(downImage), std::move(hitImage),
                   std::move(navigateURL), useWebView, pollInterval) {}
};

}  // namespace vt
