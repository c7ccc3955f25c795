#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestCatalogue.h"
#include "platform/core/Scheduler.h"
#include "reels/CodedStrip.h"
#include "slots/reels/Reel.h"
#include "slots/reels/SymbolInfoTable.h"

namespace vt {

// Symbols 0..9 in the group "Test": 0 wins with a 750 ms bounce, 1 with a 750 ms rotation and a
// closing reset, 2 has no chain. Every win lasts 1500 ms.
class TestSymbolInfo : public SymbolInfoTable {
 public:
  explicit TestSymbolInfo(IAssetAccess& assets) : SymbolInfoTable(assets, "Test", table(), 10, 10, "symbol ") {
    buildChains({{0, "bounce_S ", 40, 750, "", "", "", 0xFF00FF}, {1, "rotate ", 360, 750, "", "", "reset ", 0xFF00FF}},
                [](int) {
                  return std::make_shared<EffectSettings>(EffectSettings{
                      {"sizeX", 121.0}, {"sizeY", 121.0}, {"startX", 0.0}, {"startY", 0.0}, {"endX", 0.0}, {"endY", 0.0}});
                });
  }

 private:
  static std::vector<SymbolAnimationEntry> table() {
    std::vector<SymbolAnimationEntry> entries(10);
    for (int id = 0; id < 10; ++id) entries[std::size_t(id)] = {"anim" + std::to_string(id), 3, "", 1500};
    return entries;
  }
};

// One reel of 121-px cells over an eight-stop strip whose symbols differ from their stops, stepped
// on every display frame of a virtual clock, with its events recorded.
class ReelFixture : public ::testing::Test {
 protected:
  static constexpr int H = 121;
  static inline const std::vector<int> SYMBOLS = {3, 1, 4, 1, 5, 9, 2, 6};

  ReelFixture() {
    sched.setFrameRate(30);
    stepper = sched.addFrameListener([this] {
      if (reel) reel->frameEntered(spin);
    });
  }
  ~ReelFixture() override { sched.removeFrameListener(stepper); }

  ReelPtr makeReel(double winTint = std::nan(""), double holdTint = std::nan(""), bool blurCapable = false) {
    auto made = std::make_shared<Reel>(strip, info, Rectangle{0, 0, H, H}, 0, strips, 3, 0, holdTint, winTint,
                                       std::nan(""), std::vector<double>{}, blurCapable);
    for (const std::string& type : {Reel::STARTED_BOUNCE, Reel::FINISHED_BOUNCE})
      made->addEventListener(type, [this, type](Event&) { events.push_back(type + "@" + std::to_string(sched.now())); });
    return made;
  }
  // The strip cell shown at row y of the view.
  CodedCell viewAt(int y) const { return decodeCell(reel->view()->getPixel32(0, y)); }
  // Runs frames until `ms` from the test's start.
  void runTo(Millis ms) { sched.advance(ms - sched.now()); }

  VirtualScheduler sched;
  test::TestCatalogue assets;
  std::shared_ptr<TestSymbolInfo> info = std::make_shared<TestSymbolInfo>(assets);
  ReelStripPtr strips = std::make_shared<ReelStrip>(StripLayout(5, SYMBOLS));
  BitmapDataPtr strip = makeCodedStrip(10);
  ReelEaseSpin spin;
  ReelPtr reel;
  std::vector<std::string> events;
  Scheduler::Handle stepper = 0;
};

}  // namespace vt
