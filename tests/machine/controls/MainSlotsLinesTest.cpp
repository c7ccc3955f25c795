#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestCatalogue.h"
#include "machine/MainSlotsLines.h"
#include "machine/MainSlotsPayTable.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "../../slots/controls/ShownLines.h"

namespace vt {
namespace {

// A catalogue holding the line pictures "Line1".."LineN" of "MainSlots", and nothing else.
struct LineAssets : test::TestCatalogue {
  explicit LineAssets(int count) : TestCatalogue("MainSlots", Missing::Nothing) {
    for (int k = 1; k <= count; ++k) picture("Line" + std::to_string(k), 660, 9, 0xFFFF0000);
  }
};

class MainSlotsLinesTest : public ::testing::Test {
 protected:
  Shown shown() const { return shownLines(*layer); }
  static Shown upTo(int n) {
    Shown s;
    for (int k = 1; k <= n; ++k) s.insert(k);
    return s;
  }
  // The lines shown at `ms` from the test's start.
  Shown at(Millis ms) {
    sched.advance(ms - sched.now());
    return shown();
  }

  VirtualScheduler sched;
  LineAssets assets{18};
  std::shared_ptr<PayTable> payTable = PayTable::create<MainSlotsPayTable>();
  std::unique_ptr<MainSlotsLines> layer = std::make_unique<MainSlotsLines>(assets, *payTable);
};

TEST_F(MainSlotsLinesTest, EighteenHiddenPicturesAtTheirPositionsInLineOrder) {
  ASSERT_EQ(layer->linePictures().size(), 18u);
  EXPECT_EQ(assets.fetched().front(), "MainSlots:Line1");
  EXPECT_EQ(assets.fetched().back(), "MainSlots:Line18");
  const double expected[18][2] = {{3, 184}, {3, 63},  {3, 305},  {3, 29},   {3, 63},  {3, 218},
                                  {3, 63},  {3, 97},  {19, 63},  {19, 29},  {19, 29}, {19, 63},
                                  {19, 63}, {19, 63}, {19, 63},  {3, 63},   {19, 184}, {19, 63}};
  for (std::size_t i = 0; i < 18; ++i) {
    const auto& line = layer->linePictures()[i];
    EXPECT_EQ(line->x(), expected[i][0]) << "line " << i + 1;
    EXPECT_EQ(line->y(), expected[i][1]) << "line " << i + 1;
    EXPECT_FALSE(line->visible());
    EXPECT_EQ(layer->getChildAt(static_cast<int>(i)), line) << "higher lines lie above lower ones";
  }
  EXPECT_FALSE(layer->mouseEnabled());
  EXPECT_EQ(layer->numLineSelected(), 18);
}

TEST_F(MainSlotsLinesTest, AMissingLinePictureIsFatal) {
  LogCapture logs;
  LineAssets short17(17);
  EXPECT_THROW(MainSlotsLines(short17, *payTable), FatalError);
  EXPECT_TRUE(logs.contains("Asked about unknown asset MainSlots:Line18"));
}

TEST_F(MainSlotsLinesTest, ShowLinesLastsTwoSeconds) {
  const std::pair<int, Shown> cases[] = {{5, upTo(5)}, {0, {}}, {-3, {}}, {25, upTo(18)}};
  for (const auto& [n, expected] : cases) {
    layer->showLines(n);
    const Millis start = sched.now();
    EXPECT_EQ(shown(), expected) << n;
    EXPECT_EQ(at(start + 1999), expected) << n;
    EXPECT_EQ(at(start + 2000), Shown{}) << n;
    EXPECT_EQ(at(start + 6000), Shown{}) << "the timer stopped itself, " << n;
  }
}

TEST_F(MainSlotsLinesTest, PreviewShowsTheLineAloneThenLinesUpToIt) {
  layer->showUsersLines(5);
  EXPECT_EQ(shown(), Shown{5});
  EXPECT_EQ(at(749), Shown{5});
  EXPECT_EQ(at(750), upTo(5));
  EXPECT_EQ(at(2749), upTo(5));
  EXPECT_EQ(at(2750), Shown{});
  EXPECT_EQ(at(10000), Shown{});

  layer->showUsersLines(7);  // a second preview inside 750 ms restarts with its own line and count
  EXPECT_EQ(at(10500), Shown{7});
  layer->showUsersLines(3);
  EXPECT_EQ(shown(), Shown{3});
  EXPECT_EQ(at(11249), Shown{3});
  EXPECT_EQ(at(11250), upTo(3));
}

TEST_F(MainSlotsLinesTest, TheNewestRequestWins) {
  layer->showUsersLines(6);
  layer->showLines(2);  // ends the preview at once
  EXPECT_EQ(at(1000), upTo(2));
  EXPECT_EQ(at(2000), Shown{});

  layer->showUsersLines(6);
  layer->hideAllLines();  // lines 1..6 are never shown
  for (Millis ms : {2750, 3000, 5000}) EXPECT_EQ(at(ms), Shown{}) << ms;

  layer->showLines(18);
  layer->showSingleLine(3);  // steady: no timer
  EXPECT_EQ(at(20000), Shown{4});
  layer->showLinesSet({0, 8, 17});
  EXPECT_EQ(at(40000), (Shown{1, 9, 18}));
  layer->showLinesSet({});
  EXPECT_EQ(shown(), Shown{});
  EXPECT_EQ(layer->numLineSelected(), 18);
}

TEST_F(MainSlotsLinesTest, BlinkTogglesEveryQuarterSecondForTenSeconds) {
  layer->flashLines({1, 4});
  const std::pair<Millis, Shown> timeline[] = {
      {0, {}}, {249, {}}, {250, {2, 5}}, {499, {2, 5}}, {500, {}}, {750, {2, 5}}, {9750, {2, 5}}, {10000, {}}};
  for (const auto& [ms, expected] : timeline) EXPECT_EQ(at(ms), expected) << ms;
  EXPECT_EQ(at(20000), Shown{});

  layer->flashLines({3, 3});  // listed twice: flips twice per tick, so never shows
  for (Millis ms : {20250, 20500, 20750}) EXPECT_EQ(at(ms), Shown{}) << ms;

  layer->flashLines({0});
  EXPECT_EQ(at(21000), Shown{1});
  layer->showSingleLine(9);  // a request stops the blink at once
  for (Millis ms : {21250, 25000, 40000}) EXPECT_EQ(at(ms), Shown{10}) << ms;
}

TEST_F(MainSlotsLinesTest, NumbersOutsideTheLinesAreIgnoredAndDisposeEndsRequests) {
  layer->showSingleLine(18);
  layer->showLinesSet({-1, 40, 2});
  EXPECT_EQ(shown(), Shown{3});
  layer->showUsersLines(0);
  EXPECT_EQ(at(750), Shown{}) << "a count of 0 previews nothing and shows no line";

  auto pictures = layer->linePictures();
  layer->showLines(4);
  layer->dispose();
  EXPECT_TRUE(layer->linePictures().empty());
  EXPECT_EQ(layer->numChildren(), 18) << "the pictures stay children of the layer";
  layer->showLines(18);
  layer->flashLines({0});
  sched.advance(5000);
  for (const auto& picture : pictures) EXPECT_FALSE(picture->visible());
}

}  // namespace
}  // namespace vt
