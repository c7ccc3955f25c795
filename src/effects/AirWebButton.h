#pragma once
#include "effects/LinkButton.h"

namespace vt {

// A link button that can also show its address in a web view laid over itself. This platform has
// no web view, so a button in web-view mode reports that once and stays inert.
class AirWebButton : public LinkButton {
 public:
  static bool webViewAvailable() { return false; }

  AirWebButton(DisplayObjectPtr upImage, DisplayObjectPtr overImage, DisplayObjectPtr downImage,
               DisplayObjectPtr hitImage, std::string navigateURL = "", bool useWebView = false,
               int pollInterval = 60000)
      : LinkButton(std::move(upImage), std::move(overImage), std::move(downImage), std::move(hitImage),
                   std::move(navigateURL), useWebView, pollInterval) {}

 protected:
  void start() override;
};

}  // namespace vt
