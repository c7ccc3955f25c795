#pragma once
#include <filesystem>

#include "app/shell/Vantrello.h"

namespace vt {

// The launcher's own splash: a backdrop, the title and a small notice, and a soft looping tune.
// A picture file of the same name in the media folder ("Vantrello-SplashBackground.jpg",
// "Vantrello-SplashTitle.png", "Vantrello-SplashNotice.png") replaces the drawn one, so an art
// pack can supply the real splash.
class SplashArt {
 public:
  static SplashMedia create(const std::filesystem::path& mediaFolder);

 private:
  static std::shared_ptr<DisplayObject> background();
  static std::shared_ptr<DisplayObject> title();
  static std::shared_ptr<DisplayObject> notice();
  static std::shared_ptr<Sound> tune();
  static std::shared_ptr<DisplayObject> picture(const std::filesystem::path& file);
};

}  // namespace vt
