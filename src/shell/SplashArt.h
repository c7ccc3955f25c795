#pragma once
#include "shell/Vantrello.h"

namespace vt {

// The launcher's own splash: a backdrop, the title and a small notice, and a soft looping tune.
// A picture file of the same name in the media folders ("Vantrello-SplashBackground.jpg",
// "Vantrello-SplashTitle.png", "Vantrello-SplashNotice.png") replaces the drawn one, so an art
// pack can supply the real splash.
class SplashArt {
 public:
  static SplashMedia create();

 private:
  static std::shared_ptr<DisplayObject> background();
  static std::shared_ptr<DisplayObject> title();
  static std::shared_ptr<DisplayObject> notice();
  static std::shared_ptr<Sound> tune();
  static std::shared_ptr<DisplayObject> picture(const std::string& fileName);
};

}  // namespace vt
