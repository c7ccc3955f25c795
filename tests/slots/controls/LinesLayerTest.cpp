#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "controls/ShownLines.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "reels/TemplateAssets.h"
#include "slots/Lines.h"
#include "slots/PayTable.h"

namespace vt {
namespace {

constexpr int TAB_WIDTH = TEMPLATE_TAB_WIDTH;
constexpr int TAB_HEIGHT = TEMPLATE_TAB_HEIGHT;

// The template layer with four lines, so two tabs per line: tabs 0-3 on the left and 4-7 on the
// right, each side in line order.
class LinesLayerTest : public ::testing::Test {
 protected:
  LinesLayerTest() {
    addTemplateLineAssets(assets, 4);
    layer = std::make_unique<Lines>(assets, *payTable);
  }

  Shown shown() const { return shownLines(*layer); }
  // One letter per tab: "B" bright, "d" dim, "-" hidden; a blank between the sides.
  std::string tabStates() const {
    std::string states;
    const auto& tabs = layer->tabs().pictures();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      if (i == tabs.size() / 2) states += ' ';
      if (!tabs[i]->visible())
        states += '-';
      else
        states += tabs[i]->alpha() == 1.0 ? 'B' : tabs[i]->alpha() == LineTabs::TAB_DIM_LEVEL ? 'd' : '?';
    }
    return states;
  }
  void runTo(Millis ms) { sched.advance(ms - sched.now()); }

  VirtualScheduler sched;
  test::TestCatalogue assets;
  std::shared_ptr<PayTable> payTable = PayTable::create<ShapedPayTable>(4, 3);
  std::unique_ptr<Lines> layer;
};

TEST_F(LinesLayerTest, LinesStandAtTheOriginAndTabsLieAboveThem) {
  ASSERT_EQ(layer->linePictures().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& line = layer->linePictures()[i];
    EXPECT_EQ(line->x(), 0);
    EXPECT_EQ(line->y(), 0);
    EXPECT_FALSE(line->visible());
    EXPECT_EQ(layer->getChildAt(static_cast<int>(i)), line);
  }
  const auto& tabs = layer->tabs().pictures();
  ASSERT_EQ(tabs.size(), 8u);
  for (std::size_t i = 0; i < tabs.size(); ++i) EXPECT_EQ(layer->getChildAt(static_cast<int>(4 + i)), tabs[i]);
  EXPECT_EQ(tabStates(), "BBBB BBBB");
  EXPECT_FALSE(layer->mouseEnabled());
}

TEST_F(LinesLayerTest, AMissingPictureIsFatal) {
  LogCapture logs;
  for (const std::string missing : {"slot:Line4", "slot:LineEnd4"}) {
    test::TestCatalogue partial;
    addTemplateLineAssets(partial, 4);
    partial.pictures.erase(missing);
    EXPECT_THROW({ Lines bad(partial, *payTable); }, FatalError) << missing;
    EXPECT_TRUE(logs.contains("Asked about unknown asset " + missing)) << missing;
  }
}

// Which line each tab belongs to, and where it stands, by the number of lines: below ten lines
// every line has a tab on each side; from ten the first half goes left and the rest right; above
// twenty the fifteen-row tables serve, and a side gets no more tabs than its table has rows.
TEST(LinesLayerTabs, SidesAndPositionsFollowTheLineCount) {
  struct Case {
    int lines;
    std::vector<int> leftLines, rightLines;  // 1-based, in tab order
    double firstRightY, lastLeftY;
  };
  auto run = [](int from, int to) {
    std::vector<int> v;
    for (int k = from; k <= to; ++k) v.push_back(k);
    return v;
  };
  const Case cases[] = {
      {1, {1}, {1}, -15.5, 193.5},
      {9, run(1, 9), run(1, 9), -15.5, 239.5},
      {10, run(1, 5), run(6, 10), -15.5, 356.5},
      {18, run(1, 9), run(10, 18), -15.5, 239.5},
      {20, run(1, 10), run(11, 20), -15.5, 402.5},
      {25, run(1, 13), run(14, 25), 326.5, 349.5},
      {40, run(1, 15), run(21, 35), 326.5, 303.5},
  };
  for (const Case& c : cases) {
    VirtualScheduler sched;
    test::TestCatalogue assets;
    addTemplateLineAssets(assets, c.lines);
    auto payTable = PayTable::create<ShapedPayTable>(c.lines, 3);
    Lines layer(assets, *payTable);
    const auto& tabs = layer.tabs().pictures();
    const std::size_t left = c.leftLines.size();
    ASSERT_EQ(tabs.size(), left + c.rightLines.size()) << c.lines;
    std::vector<int> lines;
    for (int line : layer.tabs().lineOfTab()) lines.push_back(line + 1);
    std::vector<int> expected = c.leftLines;
    expected.insert(expected.end(), c.rightLines.begin(), c.rightLines.end());
    EXPECT_EQ(lines, expected) << c.lines;
    for (std::size_t i = 0; i < tabs.size(); ++i) EXPECT_EQ(tabs[i]->x(), i < left ? -25 : 701) << c.lines << " tab " << i;
    EXPECT_EQ(tabs[left - 1]->y(), c.lastLeftY) << c.lines;
    EXPECT_EQ(tabs[left]->y(), c.firstRightY) << c.lines;
    EXPECT_EQ(tabs[0]->y(), 193.5) << c.lines;
  }
}

TEST_F(LinesLayerTest, RequestsSetTheTabsOfTheLinesTheyShow) {
  layer->showLines(2);
  EXPECT_EQ(shown(), (Shown{1, 2}));
  EXPECT_EQ(tabStates(), "BBdd BBdd");
  runTo(2000);
  EXPECT_EQ(shown(), Shown{});
  EXPECT_EQ(tabStates(), "BBdd BBdd") << "hiding the lines leaves the tabs";

  layer->showSingleLine(2);
  EXPECT_EQ(shown(), Shown{3});
  EXPECT_EQ(tabStates(), "ddBd ddBd");
  layer->showLinesSet({0, 3});
  EXPECT_EQ(shown(), (Shown{1, 4}));
  EXPECT_EQ(tabStates(), "BddB BddB");
  layer->showLinesSet({});
  EXPECT_EQ(tabStates(), "dddd dddd");

  layer->showLines(0);
  EXPECT_EQ(tabStates(), "dddd dddd");
  layer->showLines(25);
  EXPECT_EQ(shown(), (Shown{1, 2, 3, 4}));
  EXPECT_EQ(tabStates(), "BBBB BBBB");
}

// The template's preview ends with the tabs of lines 1..n bright and no line shown.
TEST_F(LinesLayerTest, PreviewEndsWithTheTabsResetAndNothingShown) {
  layer->showUsersLines(3);
  EXPECT_EQ(shown(), Shown{3});
  EXPECT_EQ(tabStates(), "ddBd ddBd");
  runTo(749);
  EXPECT_EQ(shown(), Shown{3});
  runTo(750);
  EXPECT_EQ(shown(), Shown{});
  EXPECT_EQ(tabStates(), "BBBd BBBd");
  EXPECT_EQ(layer->numLineSelected(), 3);
  for (Millis ms : {1500, 2750, 6000}) {
    runTo(ms);
    EXPECT_EQ(shown(), Shown{}) << ms;
  }
}

// During a blink each tab follows its line: bright while it shows, hidden while it does not. The
// blink starts with every tab dim and ends with the tabs reset.
TEST_F(LinesLayerTest, TabsFollowTheirLinesThroughABlink) {
  layer->showLines(3);
  layer->flashLines({1});
  EXPECT_EQ(tabStates(), "dddd dddd");
  struct Step {
    Millis at;
    Shown lines;
    std::string tabs;
  };
  const Step timeline[] = {
      {249, {}, "dddd dddd"},  {250, {2}, "dBdd dBdd"},  {500, {}, "d-dd d-dd"},
      {750, {2}, "dBdd dBdd"}, {9750, {2}, "dBdd dBdd"}, {10000, {}, "BBBd BBBd"},
  };
  for (const Step& step : timeline) {
    runTo(step.at);
    EXPECT_EQ(shown(), step.lines) << step.at;
    EXPECT_EQ(tabStates(), step.tabs) << step.at;
  }

  layer->flashLines({0, 2});
  runTo(10500);
  EXPECT_EQ(tabStates(), "-d-d -d-d");
  layer->hideAllLines();  // stops the blink at once and skips its tab reset
  runTo(25000);
  EXPECT_EQ(shown(), Shown{});
  EXPECT_EQ(tabStates(), "-d-d -d-d");
  layer->resetTabs();
  EXPECT_EQ(tabStates(), "BBBd BBBd");
}

TEST_F(LinesLayerTest, DisposeForgetsLinesAndTabsAndEndsRequests) {
  auto tabs = layer->tabs().pictures();
  layer->flashLines({0});
  layer->dispose();
  EXPECT_TRUE(layer->linePictures().empty());
  EXPECT_TRUE(layer->tabs().pictures().empty());
  EXPECT_EQ(layer->numChildren(), 12) << "the pictures stay children of the layer";
  layer->showLines(4);
  layer->resetTabs();
  runTo(5000);
  for (const auto& tab : tabs) EXPECT_EQ(tab->alpha(), LineTabs::TAB_DIM_LEVEL);
}

// The white label sits around a third of the width on a left tab and in the middle on a right
// one (plus the text box's 2-px gutter), over a black shadow; the catalogue's picture keeps its
// pixels.
TEST_F(LinesLayerTest, TabsAreLabelledOnCopiesOfTheirPictures) {
  struct Centre {
    double x = 0, y = 0;
    int count = 0;
  };
  auto centreOf = [](const BitmapData& pixels, bool (*match)(std::uint32_t)) {
    Centre c;
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x)
        if (match(pixels.getPixel(x, y))) {
          c.x += x;
          c.y += y;
          ++c.count;
        }
    if (c.count) c.x /= c.count, c.y /= c.count;
    return c;
  };
  auto white = [](std::uint32_t rgb) { return (rgb & 0xFF) > 0xF0 && (rgb >> 8 & 0xFF) > 0xF0 && (rgb >> 16) > 0xF0; };
  auto black = [](std::uint32_t rgb) { return (rgb & 0xFF) < 0x10 && (rgb >> 8 & 0xFF) < 0x10 && (rgb >> 16) < 0x10; };
  const auto& tabs = layer->tabs().pictures();
  const std::pair<std::size_t, double> expectedX[] = {{0, TAB_WIDTH / 3.0 + 2}, {4, TAB_WIDTH / 2.0 + 2}};
  for (const auto& [tab, x] : expectedX) {
    const BitmapData& pixels = *tabs[tab]->bitmapData();
    const Centre label = centreOf(pixels, white);
    const Centre shadow = centreOf(pixels, black);
    ASSERT_GT(label.count, 5) << tab;
    ASSERT_GT(shadow.count, 5) << tab;
    EXPECT_NEAR(label.x, x, 3) << tab;
    EXPECT_NEAR(label.y, TAB_HEIGHT / 2.0 - 2, 4) << tab;
    EXPECT_GT(shadow.x, label.x) << tab;
    EXPECT_GT(shadow.y, label.y) << tab;
  }
  for (const char* name : {"slot:LineStart1", "slot:LineEnd1"})
    EXPECT_EQ(assets.pictures[name]->getPixel32(TAB_WIDTH / 2, TAB_HEIGHT / 2), TEMPLATE_TAB_GREY) << name;
}

}  // namespace
}  // namespace vt
