#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectParams.h"
#include "effects/MTween.h"
#include "platform/clip/Clip.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"

namespace vt {

// A 100x50 picture on a parent at the origin, a player for it on a virtual clock at 30 frames per
// second, and a count of the player's events.
class MTweenFixture : public ::testing::Test {
 public:
  MTweenFixture() {
    sched.setFrameRate(30);
    item->graphics().beginFill(0xFF0000);
    item->graphics().drawRect(0, 0, 100, 50);
    parent->addChild(item);
    for (const std::string& type : {MTween::STARTED_TWEENING, MTween::TWEENING, MTween::FINISH_TWEEN_STAGE,
                                    MTween::FINISH_TWEENING})
      tween->addEventListener(type, [this, type](Event&) { ++events[type]; });
  }

  static TweenStagePtr stage(std::initializer_list<std::pair<const std::string, StageValue>> values) {
    return std::make_shared<TweenStageParams>(values);
  }
  static TweenStageListPtr list(std::initializer_list<TweenStagePtr> stages) {
    return std::make_shared<TweenStageList>(stages);
  }
  int count(const std::string& type) { return events[type]; }
  // An animated clip of `frames` 4x4 frames at 24 frames per second, on the parent.
  ClipPtr makeClip(int frames) {
    ClipParts parts;
    parts.descriptor.sheet = "clip.png";
    parts.descriptor.frameWidth = parts.descriptor.frameHeight = 4;
    parts.descriptor.frameCount = frames;
    parts.descriptor.frameRate = 24;
    parts.sheet = std::make_shared<BitmapData>(4 * frames, 4);
    auto clip = std::make_shared<Clip>(std::move(parts));
    parent->addChild(clip);
    return clip;
  }

  VirtualScheduler sched;
  std::shared_ptr<Container> parent = std::make_shared<Container>();
  std::shared_ptr<Shape> item = std::make_shared<Shape>();
  MTweenPtr tween = std::make_shared<MTween>(item);
  std::map<std::string, int> events;
};

}  // namespace vt
