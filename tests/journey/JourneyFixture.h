#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/game/GameBase.h"
#include "journey/ApplicationRoot.h"
#include "journey/JourneyAssets.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace vt {

// The application's main object as the effects look for it: a container with a class name and a
// catalogue, or a host object that keeps the main object as its main game.
class FakeApplication : public Container, public ApplicationRoot {
 public:
  FakeApplication(std::string className, std::shared_ptr<IAssetAccess> assets, std::shared_ptr<DisplayObject> main = {})
      : _className(std::move(className)), _assets(std::move(assets)), _main(std::move(main)) {}
  std::string applicationClassName() const override { return _className; }
  std::shared_ptr<IAssetAccess> applicationAssets() const override { return _assets; }
  std::shared_ptr<DisplayObject> mainGame() const override { return _main; }

 private:
  std::string _className;
  std::shared_ptr<IAssetAccess> _assets;
  std::shared_ptr<DisplayObject> _main;
};

class JourneyFixture : public ::testing::Test {
 protected:
  JourneyFixture() { addJourneyAssets(*catalogue); }

  static std::shared_ptr<GameBase> screenWith(std::shared_ptr<GameMaths> maths) {
    return std::make_shared<GameBase>(std::move(maths));
  }
  // Advances one display frame.
  void nextFrame() {
    const auto frames = sched.frameCount();
    while (sched.frameCount() == frames) sched.advance(1);
  }

  VirtualScheduler sched;
  LogCapture logs;
  std::shared_ptr<test::TestCatalogue> catalogue = forgivingCatalogue();
  std::shared_ptr<GameBase> screen = screenWith(std::make_shared<GameMaths>(Money(20000)));
};

}  // namespace vt
