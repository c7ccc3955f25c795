#pragma once
#include <vector>

#include "shell/Vantrello.h"

namespace vt {

// The launcher's own splash: a backdrop, the title and a small notice, and a soft looping tune.
// A picture file of the same name in the media folders ("Vantrello-SplashBackground.jpg",
// "Vantrello-SplashTitle.png", "Vantrello-SplashNotice.png") replaces the drawn one, so an art
// pack can supply the real splash.
// One coin of the drawn splash backdrop: its centre and radius on the 960 x 576 stage.
struct SplashCoin {
  double x, y, radius;
};

class SplashArt {
 public:
  static SplashMedia create();
  // The coins the drawn backdrop shows, each whole: none under the title or the loading bar's box.
  static std::vector<SplashCoin> coins();

 private:
  static std::shared_ptr<DisplayObject> background();
  static std::shared_ptr<DisplayObject> title();
  static std::shared_ptr<DisplayObject> notice();
  static std::shared_ptr<Sound> tune();
  static std::shared_ptr<DisplayObject> picture(const std::string& fileName);
};

}  // namespace vt
