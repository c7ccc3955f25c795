#pragma once
#include "platform/display/Container.h"

namespace vt {

// A splash screen that a build may show while the game loads, offering real or demo play (it
// raises SplashChoice events). The main object ends it when the first game starts.
class SplashGame : public Container {
 public:
  // Hides the real-or-demo choice.
  virtual void hideChoice() = 0;
  // The first game has started: the splash screen is about to be removed.
  virtual void splashFinished() = 0;
  virtual void dispose() = 0;
};

}  // namespace vt
