#pragma once
// A small world for pick items: a virtual clock, a mixer that records what it plays, a catalogue
// over named pictures and sounds (TestCatalogue), and a log of the events an item raises.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestCatalogue.h"
#include "effects/TweenStageParams.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/sound/SoundMixer.h"
#include "superpick/SuperPickEvent.h"
#include "superpick/SuperPickItem.h"
#include "widgets/MSoundControl.h"

namespace vt::test {

// Records every sound started, by its length (each test sound has a length of its own), with the time.
class RecordingMixer final : public SoundMixer {
 public:
  struct Play {
    Millis at;
    Millis length;
  };
  std::vector<Play> plays;
  std::vector<Millis> lengths() const {
    std::vector<Millis> out;
    for (const Play& p : plays) out.push_back(p.length);
    return out;
  }

 protected:
  void startOutput(int, const Sound& sound, Millis, int, bool, double) override {
    plays.push_back({Scheduler::current().now(), sound.lengthMs()});
  }
  void setOutputGain(int, double) override {}
  void stopOutput(int) override {}
};

// One raised item event, as a listener saw it.
struct SeenEvent {
  std::string type;
  int state;
  std::int32_t win;
  Rectangle position;
  Millis at;
};

class PickItemFixture : public ::testing::Test {
 public:
  static inline const std::vector<std::string> ALL_EVENTS{
      SuperPickItem::ITEM_CLICKED,         SuperPickItem::ITEM_SELECTED,    SuperPickItem::ITEM_PRE_RESULT_START,
      SuperPickItem::ITEM_WINLOSE_STARTED, SuperPickItem::ITEM_WINLOSE_END, SuperPickItem::ITEM_TEST_HIT_FAIL};

  PickItemFixture() { sched.setFrameRate(30); }
  ~PickItemFixture() override { MSoundControl::dispose(); }

  // Records every event of the item with the state it was in at that moment.
  void watch(const SuperPickItemPtr& item) {
    for (const std::string& type : ALL_EVENTS) {
      item->addEventListener(type, [this, type, raw = item.get()](Event& e) {
        const auto& pick = e.as<SuperPickEvent>();
        seen.push_back({type, raw->State(), pick.win(), pick.position(), sched.now()});
      });
    }
  }
  std::vector<std::string> seenTypes() const {
    std::vector<std::string> out;
    for (const SeenEvent& e : seen) out.push_back(e.type);
    return out;
  }
  static TweenStagePtr stage(std::initializer_list<std::pair<const std::string, StageValue>> values) {
    return std::make_shared<TweenStageParams>(values);
  }
  static TweenStageListPtr chain(std::initializer_list<TweenStagePtr> stages) {
    return std::make_shared<TweenStageList>(stages);
  }
  // A chain that only waits `ms`.
  static TweenStageListPtr pause(double ms) { return chain({stage({{"effect", "none "}, {"duration", ms}})}); }
  static BitmapDataPtr pixels(int w = 100, int h = 140) { return std::make_shared<BitmapData>(w, h); }

  VirtualScheduler sched;
  RecordingMixer mixer;
  LogCapture logs;
  std::shared_ptr<Container> stageRoot = std::make_shared<Container>();
  std::vector<SeenEvent> seen;
};

}  // namespace vt::test
