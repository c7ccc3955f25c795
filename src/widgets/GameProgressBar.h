#pragma once
#include <memory>

#include "app/strings/MString.h"
#include "platform/display/Container.h"
#include "widgets/M2TextField.h"
#include "widgets/ProgressBar.h"

namespace vt {

// The loading bar: a yellow bar low on the game area in a translucent box, with a message above it.
class GameProgressBar : public Container {
 public:
  // Whole-pixel layout of the bar for a game area.
  struct Layout {
    int length, thickness, x, y;
    static Layout forGame(int gameWidth, int gameHeight);
  };

  GameProgressBar(const MString& message, int gameWidth, int gameHeight);

  double progressAmount() const { return _bar->progressAmount(); }
  void setProgressAmount(double amount) { _bar->setProgressAmount(amount); }

  const std::shared_ptr<ProgressBar>& bar() const { return _bar; }
  const M2TextFieldPtr& message() const { return _message; }
  const std::shared_ptr<Container>& box() const { return _box; }

 private:
  std::shared_ptr<ProgressBar> _bar;
  M2TextFieldPtr _message = std::make_shared<M2TextField>(true);
  std::shared_ptr<Container> _box = std::make_shared<Container>();
};

}  // namespace vt
