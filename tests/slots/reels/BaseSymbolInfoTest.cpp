/*
 * Checks the per-symbol answers of BaseSymbolInfo, such as sizes, frame counts, win lengths and
 * effect chains, against a test catalogue. The catalogue holds what a test registers and logs each
 * question put to it, so the tests can check both the answer and whether it was looked up at all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestCatalogue.h"
#include "effects/EffectParams.h"
#include "platform/core/Scheduler.h"
#include "reels/CodedStrip.h"
#include "slots/reels/BaseSymbolInfo.h"

namespace vt {
namespace {

class BaseSymbolInfoTest : public ::testing::Test {
 protected:
  int asks(const std::string& what) const { return int(std::count(assets.asked.begin(), assets.asked.end(), what)); }

  VirtualScheduler sched;
  test::TestCatalogue assets;
};

// The template table: names, frames, sounds and win lengths by id, every entry sized to the cell.
TEST_F(BaseSymbolInfoTest, TheTemplateTableAnswersPerSymbol) {
  // Pictures and sound are registered before the info object is built, so they are there even if
  // it reads them while being constructed.
  assets.pictures["slot:goldframe"] = std::make_shared<BitmapData>(120, 133);
  assets.pictures["slot:sprite_sheet"] = std::make_shared<BitmapData>(120, 133);
  assets.sound("slot:symbolwin");
  BaseSymbolInfo info(assets);
  struct Case {
    int id;
    bool sheet, sound;
    int frames, winLength;
    bool nominal;
  };
  for (const Case& c : {Case{0, false, true, 50, 1000, false}, Case{1, true, true, 50, 3000, true},
                        Case{2, false, false, 19, 1000, true}, Case{7, true, false, 19, 1000, false},
                        Case{14, false, true, 19, 1000, false}, Case{17, false, false, 0, 2000, false},
                        Case{23, false, false, 0, 60000, false}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(info.hasAnimation(c.id), c.sheet);
    EXPECT_EQ(info.hasSound(c.id), c.sound);
    EXPECT_EQ(info.getFrameCount(c.id), c.frames);
    EXPECT_EQ(info.getWinLength(c.id), c.winLength);
    EXPECT_EQ(info.getScalingNominalSize(c.id), c.nominal);
    EXPECT_EQ(info.getMediaSize(c.id), (Point{120, 133}));
  }
  // Ids 0 to 23 have an effect chain. Asking beyond them must simply answer false and not fail.
  for (int id = 0; id < 24; ++id) EXPECT_TRUE(info.hasTween(id)) << id;
  for (int id = 24; id < 30; ++id) EXPECT_FALSE(info.hasTween(id)) << id;
}

// A symbol without a sound name answers without asking the catalogue.
TEST_F(BaseSymbolInfoTest, AnEmptySoundNameIsNotLookedUp) {
  BaseSymbolInfo info(assets);
  // Cleared after construction, so that questions asked by the constructor do not count. Symbols 3
  // and 0 both answer false; only this log tells a missing name from a sound that was looked up
  // and not found.
  assets.asked.clear();
  EXPECT_FALSE(info.hasSound(3));
  EXPECT_TRUE(assets.asked.empty());
  EXPECT_FALSE(info.hasSound(0));
  EXPECT_EQ(assets.asked, (std::vector<std::string>{"has sound slot:symbolwin"}));
}

TEST_F(BaseSymbolInfoTest, ChainsOfOnePresentationAreShared) {
  BaseSymbolInfo info(assets, Rectangle{0, 0, 120, 100});
  // The chains are compared as pointers, so equal content in separate copies would not pass. The
  // ids in the list share the very chain of symbol 8.
  for (int id : {9, 13, 15, 16}) EXPECT_EQ(info.getTweenParams(id), info.getTweenParams(8)) << id;
  EXPECT_EQ(info.getTweenParams(20), info.getTweenParams(18));
  EXPECT_EQ(info.getTweenParams(23), info.getTweenParams(21));
  EXPECT_NE(info.getTweenParams(17), info.getTweenParams(7));
  // Two records for symbol 14, the second reversed with a closing reset.
  EXPECT_DOUBLE_EQ(EffectParams::getEffectsDuration(*info.getTweenParams(14)), 1 + 1000 + 1);
  // No picture is registered here, so the size comes from the rectangle given to the constructor.
  EXPECT_EQ(info.getMediaSize(5), (Point{120, 100}));
}

TEST_F(BaseSymbolInfoTest, TheOlderRuntimeScanCoversTheFirstTwelveIds) {
  BaseSymbolInfo info(assets);
  assets.asked.clear();
  // The answer is false, so no match cut the scan short. It therefore ran to its end, which the
  // log places after id 11.
  EXPECT_FALSE(info.usingAVM1Media(true));
  EXPECT_EQ(asks("has media slot:11"), 1);
  EXPECT_EQ(asks("has media slot:12"), 0);
}

}  // namespace
}  // namespace vt
