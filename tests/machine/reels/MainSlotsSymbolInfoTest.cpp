#include <gtest/gtest.h>

#include <algorithm>

#include "effects/EffectParams.h"
#include "machine/reels/MainSlotsSymbolInfo.h"
#include "platform/core/Scheduler.h"
#include "reels/MachineReelAssets.h"

namespace vt {
namespace {

class MainSlotsSymbolInfoTest : public ::testing::Test {
 protected:
  MainSlotsSymbolInfoTest() { addMachineReelAssets(assets); }
  int asks(const std::string& what) const { return int(std::count(assets.asked.begin(), assets.asked.end(), what)); }

  VirtualScheduler sched;
  test::TestCatalogue assets;
  MainSlotsSymbolInfo info{assets, Rectangle{0, 0, 121, 121}};
};

TEST_F(MainSlotsSymbolInfoTest, EverySymbolHasAChainAndItsWinLengthAndOnlyTheFirstTenASound) {
  for (int id = 0; id < 30; ++id) {
    SCOPED_TRACE(id);
    const int length = id == 7 ? 1000 : id == 8 ? 1600 : id <= 9 ? 1500 : 1000;
    EXPECT_TRUE(info.hasTween(id));
    EXPECT_EQ(info.getWinLength(id), length);
    EXPECT_EQ(info.hasSound(id), id <= 9);
    EXPECT_FALSE(info.hasAnimation(id));
    EXPECT_FALSE(info.hasMedia(id));
    EXPECT_EQ(info.getFrameCount(id), 0);
    EXPECT_EQ(info.getMediaSize(id), (Point{0, 0}));
  }
  EXPECT_FALSE(info.hasTween(30));
  EXPECT_FALSE(info.hasTween(-1));
  EXPECT_EQ(info.getWinLength(30), 0);
}

// The chains as expanded once: stage counts and total lengths; 6 and 10..29 share 0's very list,
// and 3 has an equal list of its own.
TEST_F(MainSlotsSymbolInfoTest, ChainsHaveTheirStagesAndLengthsAndShareWhereTheyShould) {
  struct Case {
    int symbol;
    std::size_t stages;
    double total;
  };
  for (const Case& c : {Case{0, 2, 750}, Case{1, 4, 1501}, Case{2, 6, 1701}, Case{3, 2, 750}, Case{4, 1, 1000},
                        Case{5, 3, 750}, Case{7, 4, 1751}, Case{8, 6, 2411}, Case{9, 6, 10501}}) {
    SCOPED_TRACE(c.symbol);
    const TweenStageListPtr chain = info.getTweenParams(c.symbol);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->size(), c.stages);
    EXPECT_DOUBLE_EQ(EffectParams::getEffectsDuration(*chain), c.total);
  }
  for (int id : {6, 10, 17, 29}) EXPECT_EQ(info.getTweenParams(id), info.getTweenParams(0)) << id;
  const TweenStageListPtr zero = info.getTweenParams(0), three = info.getTweenParams(3);
  EXPECT_NE(three, zero);
  ASSERT_EQ(three->size(), zero->size());
  for (std::size_t i = 0; i < zero->size(); ++i) EXPECT_EQ(*(*three)[i], *(*zero)[i]);
  // Symbol 4's one stage scrolls the view of its cell picture.
  EXPECT_TRUE(EffectParams::panEffectSpecified(*info.getTweenParams(4)));
  EXPECT_FALSE(EffectParams::spriteEffectSpecified(*info.getTweenParams(9)));
}

TEST_F(MainSlotsSymbolInfoTest, MediaAreAskedByNameAndScreenPosition) {
  assets.clip("MainSlots:slot-animation4-7");
  assets.asked.clear();
  info.hasMedia(4);
  info.getMedia(4, 7);
  EXPECT_EQ(assets.asked, (std::vector<std::string>{"has media MainSlots:slot-animation4",
                                                    "display MainSlots:slot-animation4-7"}));
}

TEST_F(MainSlotsSymbolInfoTest, TheOlderRuntimeScanFindsNothingHere) {
  assets.asked.clear();
  EXPECT_FALSE(info.usingAVM1Media(true));
  EXPECT_EQ(asks("has media MainSlots:slot-animation29"), 1);
  EXPECT_EQ(asks("has media MainSlots:slot-animation30"), 0);
}

// A redirected or silenced sound is the catalogue's answer; the symbol information passes it on.
TEST_F(MainSlotsSymbolInfoTest, WinSoundsFollowTheCatalogue) {
  assets.sounds.erase("MainSlots:SymbolSound3");
  assets.sound("MainSlots:SymbolSound12");
  EXPECT_FALSE(info.hasSound(3));
  EXPECT_TRUE(info.hasSound(12));
  EXPECT_NE(info.getSound(12), nullptr);
}

TEST_F(MainSlotsSymbolInfoTest, AfterDisposeNothingIsPresentOrFetched) {
  info.dispose();
  assets.asked.clear();
  EXPECT_FALSE(info.hasSound(0));
  EXPECT_EQ(info.getSound(0), nullptr);
  EXPECT_FALSE(info.hasTween(0));
  EXPECT_EQ(info.getTweenParams(0), nullptr);
  EXPECT_EQ(info.getAsset(0), nullptr);
  EXPECT_EQ(info.getMedia(0, 0), nullptr);
  EXPECT_TRUE(assets.asked.empty());
}

}  // namespace
}  // namespace vt
