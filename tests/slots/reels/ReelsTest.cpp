#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "reels/TemplateAssets.h"
#include "slots/PayTable.h"
#include "slots/reels/Reels.h"
#include "slots/wins/WinDisplays.h"
#include "widgets/MSoundControl.h"

namespace vt {
namespace {

constexpr int LINES = 30;
constexpr OptionalSymbol _ = NO_SYMBOL;
constexpr double HOLD_TINT = 0xFF0000;
constexpr double WIN_TINT = 0x525252;

// The template reel set with three rows on a virtual clock at 30 frames per second; the landing
// time of every reel and "FINISHED_SPINING" are noted.
class ReelsTest : public ::testing::Test {
 protected:
  static inline const std::vector<int> TARGETS = {3, 10, 20, 5, 7};

  ReelsTest() {
    sched.setFrameRate(30);
    addTemplateReelAssets(assets, LINES, 133);
    reels = std::make_shared<Reels>(assets, *payTable, HOLD_TINT, WIN_TINT, std::nan(""));
    reels->setReelStops(std::vector<int>{0, 0, 0, 0, 0});
    for (int k = 0; k < ReelSet::NumReels; ++k)
      reels->theReels()[std::size_t(k)]->addEventListener(Reel::FINISHED_BOUNCE,
                                                          [this](Event&) { landed.push_back(sched.now()); });
    reels->addEventListener(ReelSet::FINISHED_SPINING, [this](Event&) { spunAt = sched.now(); });
  }
  ~ReelsTest() override { MSoundControl::dispose(); }

  void runTo(Millis ms) { sched.advance(ms - sched.now()); }

  VirtualScheduler sched;
  test::TestCatalogue assets;
  std::shared_ptr<PayTable> payTable = PayTable::create<ShapedPayTable>(LINES, 3);
  std::shared_ptr<Reels> reels;
  std::vector<Millis> landed;
  Millis spunAt = -1;
};

TEST(ReelsLayout, TheCellFollowsThePayTablesRowCount) {
  const std::pair<int, Rectangle> cases[] = {{3, {0, 0, 120, 133}}, {4, {0, 0, 120, 100}}, {2, {0, 0, 120, 100}}};
  for (const auto& [rows, cell] : cases) {
    VirtualScheduler sched;
    test::TestCatalogue assets;
    addTemplateReelAssets(assets, LINES, int(cell.height));
    auto payTable = PayTable::create<ShapedPayTable>(LINES, rows);
    Reels reels(assets, *payTable);
    EXPECT_EQ(reels.getSymbolSize(), cell) << rows;
    EXPECT_EQ(reels.symbolInfo()->getMediaSize(5), (Point{cell.width, cell.height})) << rows;
    EXPECT_EQ(reels.getSymbolImage(2)->bitmapData()->width(), 120) << rows;
    EXPECT_EQ(decodeCell(reels.getSymbolImage(2)->bitmapData()->getPixel32(3, 7)), (CodedCell{2, 7})) << rows;
  }
}

// The frame lies lowest, the template's pay-line layer just above it, the reels at their corners
// and the reel overlays over them.
TEST_F(ReelsTest, TheWindowStandsOnTheTemplatesCorners) {
  EXPECT_EQ(reels->getChildIndex(reels->lineLayer()), 1);
  EXPECT_EQ(reels->winLines().tabs().pictures().size(), 30u);
  EXPECT_EQ(reels->winLines().linePictures().size(), 30u);
  for (int k = 0; k < ReelSet::NumReels; ++k) {
    const Reel& reel = *reels->theReels()[std::size_t(k)];
    EXPECT_EQ(reel.x(), 20 + 140 * k) << k;
    EXPECT_EQ(reel.y(), 12) << k;
  }

  for (int k = 0; k < ReelSet::NumReels; ++k)
    assets.pictures["slot:reel-overlay" + std::to_string(k)] = std::make_shared<BitmapData>(120, 400);
  Reels withOverlays(assets, *payTable);
  const int count = withOverlays.numChildren();
  for (int k = 0; k < ReelSet::NumReels; ++k) {
    const DisplayObjectPtr overlay = withOverlays.getChildAt(count - ReelSet::NumReels + k);
    EXPECT_EQ(overlay->x(), 20 + 140 * k) << k;
    EXPECT_EQ(overlay->y(), 12) << k;
  }
  for (const char* asked : {"has sound slot:stop", "sound slot:stop", "has sound slot:win", "sound slot:win"})
    EXPECT_NE(std::find(assets.asked.begin(), assets.asked.end(), asked), assets.asked.end()) << asked;
}

TEST(ReelsFrame, AMissingFrameIsTheCataloguesFatalError) {
  VirtualScheduler sched;
  LogCapture logs;
  test::TestCatalogue assets;
  addTemplateReelAssets(assets, LINES, 133);
  assets.pictures.erase("slot:Frame");
  auto payTable = PayTable::create<ShapedPayTable>(LINES, 3);
  EXPECT_THROW({ Reels reels(assets, *payTable); }, FatalError);
  EXPECT_TRUE(logs.contains("Asked about unknown asset slot:Frame"));
  EXPECT_EQ(std::count(assets.asked.begin(), assets.asked.end(), "has bitmap slot:Frame"), 0)
      << "the frame is fetched without a presence test";
}

// Every reel moves by the same step in every frame of the spin-up, and that step stops growing
// in the same frame for all of them, one second into the spin.
TEST_F(ReelsTest, AllReelsReachFullSpeedInTheSameFrame) {
  reels->startRolling();  // no targets: the reels keep rolling
  auto stepOf = [this](int reel, double before, double after) {
    const double strip = reels->theReels()[std::size_t(reel)]->numStops() * 133.0;
    double d = std::fmod(before - after + strip, strip);
    return d > strip / 2 ? d - strip : d;
  };
  std::vector<double> last(ReelSet::NumReels, 0);
  std::vector<std::vector<double>> steps(ReelSet::NumReels);
  std::vector<Millis> frames;
  // Runs after the reel set's own frame routine, registered before it.
  const auto sampler = sched.addFrameListener([&] {
    frames.push_back(sched.now());
    for (int k = 0; k < ReelSet::NumReels; ++k) {
      const double y = reels->theReels()[std::size_t(k)]->currentY();
      steps[std::size_t(k)].push_back(stepOf(k, last[std::size_t(k)], y));
      last[std::size_t(k)] = y;
    }
  });
  runTo(1500);
  sched.removeFrameListener(sampler);
  for (int k = 1; k < ReelSet::NumReels; ++k) {
    ASSERT_EQ(steps[std::size_t(k)].size(), steps[0].size());
    for (std::size_t f = 0; f < steps[0].size(); ++f)
      EXPECT_NEAR(steps[std::size_t(k)][f], steps[0][f], 1e-6) << "reel " << k << " frame " << f;
  }
  // The first frame from which reel 0's step stays as it is.
  std::size_t full = steps[0].size() - 1;
  while (full > 0 && std::abs(steps[0][full - 1] - steps[0].back()) < 1e-6) --full;
  EXPECT_GE(frames[full], 960);
  EXPECT_LE(frames[full], 1034);
  EXPECT_GT(steps[0].back(), 0);
  EXPECT_TRUE(reels->isSpining());
}

// Reel 0 is at full speed at 1000 ms; each reel then waits 250 ms and settles in 250 ms.
TEST_F(ReelsTest, ReelsLandFiveHundredMillisecondsApart) {
  reels->startRolling();
  runTo(250);
  reels->setNewPositions(TARGETS);
  runTo(5000);
  EXPECT_EQ(landed, (std::vector<Millis>{1500, 2000, 2500, 3000, 3500}));
  EXPECT_EQ(spunAt, 3500);
  std::vector<int> stops;
  for (const ReelPtr& reel : reels->theReels()) stops.push_back(reel->getStop());
  EXPECT_EQ(stops, TARGETS);
}

// The template's super wild (16) and hidden-wild reveal animation (14) keep the static picture
// under their animations; other symbols lose it. A super wild stands on reel 0 row 1 and one
// hidden symbol on reel 2 row 0; every reel shows stops 0 to 2.
TEST_F(ReelsTest, TheMaskLeavesSymbolsFourteenAndSixteenStatic) {
  ScattersInfo scatters;
  for (int row = 0; row < 3; ++row) {
    ScreenLine line;
    line.number = Lines::lineMap(row, 3);
    for (int reel = 0; reel < 5; ++reel) {
      line.symbols.push_back(1);
      line.stops.push_back({reel, row, row});
    }
    scatters.screenLines.push_back(line);
  }
  std::sort(scatters.screenLines.begin(), scatters.screenLines.end(),
            [](const ScreenLine& a, const ScreenLine& b) { return a.number < b.number; });
  struct Case {
    OptionalSymbol superWild;
    int revealAnim;
    bool staticShown;
  };
  for (const Case& c : {Case{16, 14, true}, Case{3, 5, false}}) {
    Reels window(assets, *payTable, HOLD_TINT, WIN_TINT, std::nan(""));
    window.setReelStops(std::vector<int>{0, 0, 0, 0, 0});
    const SymbolOverlay overlay = {{_, _, 7, _, _}, {c.superWild, _, _, _, _}, {_, _, _, _, _}};
    window.tryShowSuperWild(scatters, overlay, c.superWild, 7, 1, {}, NO_SYMBOL, false, c.revealAnim, false);
    window.tryShowHiddenSymbols(0);
    sched.advance(100);
    const std::pair<int, int> cells[] = {{0, 1}, {2, 0}};  // (reel, row)
    for (const auto& [reelNum, row] : cells) {
      const Reel& reel = *window.theReels()[std::size_t(reelNum)];
      ASSERT_NE(reel.rowTween(row), nullptr) << c.superWild << " reel " << reelNum;
      ASSERT_NE(reel.symbolMask(), nullptr) << c.superWild << " reel " << reelNum;
      EXPECT_EQ(reel.symbolMask()->rowShown(row), c.staticShown) << c.superWild << " reel " << reelNum;
    }
    // The normal display ends the animations and hides the dim boxes too.
    window.normalDisplay();
    for (const ReelPtr& reel : window.theReels())
      for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(reel->rowTween(row), nullptr);
        if (reel->dimBox(row)) {
          EXPECT_FALSE(reel->dimBox(row)->visible()) << reel->reelId() << " " << row;
        }
      }
    window.dispose();
  }
}

// The hold tint covers the reels the held list has entries for and leaves the others as they were.
TEST_F(ReelsTest, TheHoldTintFollowsTheEntriesOfTheHeldList) {
  auto tinted = [this] {
    std::vector<bool> on;
    for (const ReelPtr& reel : reels->theReels()) on.push_back(reel->holdBox() && reel->holdBox()->parent() == reel.get());
    return on;
  };
  reels->setHeldReels({true, true, true, true, true});
  reels->setHeldReelsTint();
  EXPECT_EQ(tinted(), (std::vector<bool>{true, true, true, true, true}));
  reels->setHeldReels({false, true});
  reels->setHeldReelsTint();
  EXPECT_EQ(tinted(), (std::vector<bool>{false, true, true, true, true}));
  reels->setHeldReels({false, false, false, false, false, true, true});
  reels->setHeldReelsTint();
  EXPECT_EQ(tinted(), (std::vector<bool>(5, false)));
}

TEST_F(ReelsTest, ResetHiddenSymbolsRedrawsTheOverlaysCells) {
  const SymbolOverlay overlay = {
      {NO_SYMBOL, NO_SYMBOL, NO_SYMBOL, NO_SYMBOL, NO_SYMBOL},
      {NO_SYMBOL, NO_SYMBOL, 4, NO_SYMBOL, NO_SYMBOL},
      {9, NO_SYMBOL, NO_SYMBOL, NO_SYMBOL, NO_SYMBOL},
  };
  reels->resetHiddenSymbols(overlay, 21);
  const auto cellAt = [this](int reel, int row) {
    return decodeCell(reels->theReels()[std::size_t(reel)]->view()->getPixel32(5, row * 133 + 6));
  };
  EXPECT_EQ(cellAt(2, 1), (CodedCell{21, 6}));
  EXPECT_EQ(cellAt(0, 2), (CodedCell{21, 6}));
  EXPECT_NE(cellAt(1, 1), (CodedCell{21, 6}));
  EXPECT_NE(cellAt(2, 0), (CodedCell{21, 6}));
}

TEST(ReelsTeardownTest, ASpinningReelSetThatOutlivesItsSchedulerEndsHarmlessly) {
  test::TestCatalogue assets;
  const auto payTable = PayTable::create<ShapedPayTable>(LINES, 3);
  std::shared_ptr<Reels> reels;
  {
    VirtualScheduler sched;
    addTemplateReelAssets(assets, LINES, 133);
    reels = std::make_shared<Reels>(assets, *payTable, HOLD_TINT, WIN_TINT, std::nan(""));
    reels->startRolling();
    sched.advance(300);
    ASSERT_TRUE(reels->isSpining());
  }
  reels.reset();
  MSoundControl::dispose();
}

}  // namespace
}  // namespace vt
