#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "machine/MainSlotsPayTable.h"
#include "machine/reels/MainSlotsReels.h"
#include "platform/core/Scheduler.h"
#include "platform/sound/SoundMixer.h"
#include "reels/MachineReelAssets.h"
#include "widgets/MSoundControl.h"

namespace vt {

// A mixer that notes the time of every sound it starts.
class StartRecordingMixer final : public SoundMixer {
 public:
  std::vector<Millis> starts;

 protected:
  void startOutput(int, const Sound&, Millis, int, bool, double) override {
    starts.push_back(Scheduler::current().now());
  }
  void setOutputGain(int, double) override {}
  void stopOutput(int) override {}
};

// This machine's reel set on a virtual clock at 30 frames per second, with a stand-in for the
// main screen: it listens on reel 0 before the spin starts and on reel k + 1 inside its handler of
// reel k (so it always runs before the reel set's own handler), and there it sets the gap before
// the next reel through `gapAfter`. Landing times, the stop sounds and "FINISHED_SPINING" are noted.
class ReelSetFixture : public ::testing::Test {
 protected:
  static inline const std::vector<int> TARGETS = {3, 10, 20, 5, 7};

  ReelSetFixture() {
    sched.setFrameRate(30);
    addMachineReelAssets(assets);
    reels = std::make_shared<MainSlotsReels>(assets, *payTable, std::nan(""), 0x525252, std::nan(""));
    reels->setReelStops(std::vector<int>{0, 0, 0, 0, 0});
    reels->addEventListener(ReelSet::FINISHED_SPINING,
                            [this](Event&) { log.push_back("spun@" + std::to_string(sched.now())); });
  }
  ~ReelSetFixture() override { MSoundControl::dispose(); }

  void listenOn(int reel) {
    if (reel >= ReelSet::NumReels) return;
    reels->reels()[std::size_t(reel)]->addEventListener(
        Reel::FINISHED_BOUNCE,
        [this, reel](Event&) {
          reels->reels()[std::size_t(reel)]->removeListenersOf(this);
          landed.push_back(sched.now());
          log.push_back("landed" + std::to_string(reel) + "@" + std::to_string(sched.now()));
          if (gapAfter) gapAfter(reel);
          listenOn(reel + 1);
        },
        {this, "screen"});
  }
  // A spin as the main screen runs it: the targets come 250 ms after the start.
  void spin(Millis targetsAt = 250) {
    for (const ReelPtr& reel : reels->reels()) reel->removeListenersOf(this);  // a held reel never answered
    listenOn(0);
    reels->startRolling();
    sched.advance(targetsAt);
    reels->setNewPositions(TARGETS);
  }
  void runTo(Millis ms) { sched.advance(ms - sched.now()); }
  // Times counted from `start`.
  static std::vector<Millis> since(Millis start, const std::vector<Millis>& times) {
    std::vector<Millis> relative;
    for (Millis t : times) relative.push_back(t - start);
    return relative;
  }
  std::vector<int> stops() const {
    std::vector<int> shown;
    for (const ReelPtr& reel : reels->reels()) shown.push_back(reel->getStop());
    return shown;
  }

  VirtualScheduler sched;
  StartRecordingMixer mixer;
  test::TestCatalogue assets;
  std::shared_ptr<PayTable> payTable = PayTable::create<MainSlotsPayTable>();
  std::shared_ptr<MainSlotsReels> reels;
  std::function<void(int)> gapAfter;
  std::vector<Millis> landed;
  std::vector<std::string> log;
};

}  // namespace vt
