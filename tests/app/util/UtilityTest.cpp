#include "app/util/Utility.h"

#include <gtest/gtest.h>

#include <map>

#include "app/game/GameSettings.h"

namespace vt {
namespace {

TEST(UtilityTest, CalculateNewSizeScalesFromTheDesignBase) {
  struct Case {
    GameSettings::Size size;
    std::int32_t old;
    bool font;
    std::int32_t scaled;
  };
  const Case cases[] = {
      {{960, 576}, 7, true, 8},    {{960, 576}, 9, true, 10},  {{960, 576}, 10, true, 12},
      {{960, 576}, 11, true, 13},  {{960, 576}, 15, true, 18}, {{960, 576}, 16, true, 19},
      {{960, 576}, 17, true, 20},  {{960, 576}, 18, false, 21}, {{800, 600}, 10, true, 10},
      {{800, 576}, 10, true, 10},  {{800, 576}, 10, false, 9}, {{640, 480}, 10, true, 9},
      {{640, 480}, 10, false, 8},
  };
  const auto saved = GameSettings::GameSize;
  for (const auto& c : cases) {
    GameSettings::GameSize = c.size;
    EXPECT_EQ(Utility::calculateNewSize(c.old, c.font), c.scaled) << c.size.x << "x" << c.size.y << " " << c.old;
  }
  GameSettings::GameSize = saved;
}

TEST(UtilityTest, ShuffleIsFisherYatesFromTheEnd) {
  struct Case {
    std::vector<double> draws;
    std::vector<int> order;
  };
  const Case cases[] = {
      {{0.0, 0.0}, {2, 3, 1}},                // i=2 swaps with 0, then i=1 swaps with 0
      {{0.99, 0.99}, {1, 2, 3}},              // every j = i: nothing moves
      {{1.0, 1.0}, {1, 2, 3}},                // a source answering 1 is guarded
      {{0.5, 0.0}, {3, 1, 2}},                // i=2: j=1; i=1: j=0
  };
  for (const auto& c : cases) {
    ScopedRandom random(std::make_shared<ScriptedRandom>(c.draws));
    std::vector<int> list{1, 2, 3};
    Utility::shuffle(list);
    EXPECT_EQ(list, c.order);
  }
  ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<double>{}));
  std::vector<int> empty, one{7};
  Utility::shuffle(empty);
  Utility::shuffle(one);  // draws nothing: the scripted source would throw
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST(UtilityTest, ShuffleGivesEveryOrderAboutEquallyOften) {
  ScopedRandom random(std::make_shared<SeededRandom>(17));
  std::map<std::vector<int>, int> counts;
  const int runs = 60000;
  for (int r = 0; r < runs; ++r) {
    std::vector<int> list{1, 2, 3};
    Utility::shuffle(list);
    ++counts[list];
  }
  ASSERT_EQ(counts.size(), 6u);
  double chiSquare = 0;
  for (const auto& [order, n] : counts) chiSquare += (n - runs / 6.0) * (n - runs / 6.0) / (runs / 6.0);
  EXPECT_LT(chiSquare, 20.5) << "5 degrees of freedom, p = 0.001";
}

TEST(UtilityTest, RuntimeVersionAndScripts) {
  EXPECT_EQ(Utility::parseRuntimeVersion("LNX 11,2,202,235"), 11);
  EXPECT_EQ(Utility::parseRuntimeVersion("AND  9,0,0,0"), 9);
  EXPECT_GE(Utility::getRuntimeVersion(), 9);

  EXPECT_TRUE(Utility::isChinese("x\uA000"));
  EXPECT_TRUE(Utility::isChinese("\u4E00"));
  EXPECT_FALSE(Utility::isChinese("\u4DFF"));
  EXPECT_TRUE(Utility::isCyrillic("\u0416"));
  EXPECT_FALSE(Utility::isCyrillic("\u0500"));
  EXPECT_TRUE(Utility::isGreek("\u03A9"));
  EXPECT_TRUE(Utility::isExtended("\u0080"));
  EXPECT_FALSE(Utility::isExtended("plain ASCII ~"));
  for (auto* test : {&Utility::isChinese, &Utility::isCyrillic, &Utility::isGreek, &Utility::isExtended})
    EXPECT_FALSE(test(""));
}

}  // namespace
}  // namespace vt
