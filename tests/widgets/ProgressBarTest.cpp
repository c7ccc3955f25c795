/*
 * Checks a plain progress bar, the loading bar built around it and a text window that carries one.
 * The tests set an amount from 0 to 1 and read back the drawn rectangle, the filters or the order
 * of the children. A new bar reports an initial amount but draws nothing until an amount is set,
 * so geometry and filters are read after that call.
 */
#include <gtest/gtest.h>

#include <variant>

#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "widgets/GameProgressBar.h"
#include "widgets/ProgressBar.h"
#include "widgets/ProgressWindow.h"

namespace vt {
namespace {

// The drawn bar: the bar's only child holds the rounded rectangle.
Rectangle drawn(const ProgressBar& bar) { return static_cast<Container&>(*bar.getChildAt(0)).graphics().bounds(); }

TEST(ProgressBarTest, BarGeometryFollowsTheClampedAmount) {
  struct Case {
    bool vertical;
    double amount;
    double expectAmount;
    Rectangle expect;
  };
  // A horizontal bar grows to the right: 600 * 0.055 = 33. A vertical one grows upwards from its
  // y: half of 302 is 151, so its top is at 315 - 151 = 164. Amounts outside 0 to 1 are clamped,
  // and NaN counts as 0 so that no broken rectangle is drawn.
  const Case cases[] = {
      {false, 0.055, 0.055, {180, 508, 33, 19}},
      {false, -1, 0, {}},
      {false, 2, 1, {180, 508, 600, 19}},
      {false, std::nan(""), 0, {}},
      {true, 0.5, 0.5, {180, 164, 19, 151}},
  };
  for (const auto& c : cases) {
    ProgressBar bar(0xFFFF00, 180, c.vertical ? 315 : 508, c.vertical ? 19 : 600, c.vertical ? 302 : 19, c.vertical);
    EXPECT_DOUBLE_EQ(bar.progressAmount(), ProgressBar::INITIAL_AMOUNT);
    EXPECT_TRUE(drawn(bar).isEmpty()) << "nothing is drawn before the first set";
    bar.setProgressAmount(c.amount);
    EXPECT_DOUBLE_EQ(bar.progressAmount(), c.expectAmount);
    const Rectangle r = drawn(bar);
    EXPECT_NEAR(r.x, c.expect.x, 1e-9);
    EXPECT_NEAR(r.y, c.expect.y, 1e-9);
    EXPECT_NEAR(r.width, c.expect.width, 1e-9);
    EXPECT_NEAR(r.height, c.expect.height, 1e-9);
  }
}

TEST(ProgressBarTest, FiltersFollowTheStrengths) {
  struct Case {
    double bevel, gradient, blur;
    std::vector<std::size_t> kinds;  // variant indices of the filter list
  };
  // Index 0 is the blur, 3 the bevel and 4 the gradient bevel. A bevel strength alone gives two
  // bevels, a gradient strength replaces the pair with one filter, the blur comes last, and
  // strengths of 0 add nothing.
  const Case cases[] = {
      {0, 0, 5, {0}},
      {20, 0, 5, {3, 3, 0}},
      {20, 30, 0, {4}},
      {0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    ProgressBar bar(0x336699, 0, 0, 100, 10, false, c.bevel, c.gradient, c.blur);
    bar.setProgressAmount(1);
    const FilterList filters = bar.filters();
    ASSERT_EQ(filters.size(), c.kinds.size());
    for (std::size_t i = 0; i < filters.size(); ++i) EXPECT_EQ(filters[i].index(), c.kinds[i]);
    if (!filters.empty() && std::holds_alternative<BlurFilter>(filters.back())) {
      EXPECT_EQ(std::get<BlurFilter>(filters.back()), (BlurFilter{5, 5, 3}));
    }
    if (c.bevel > 0 && c.gradient == 0) {
      // The second bevel takes the bar's own colour as its highlight. Its strength is a tenth of
      // the setting, 20 / 10 = 2, as the gradient's is below with 30 / 10 = 3.
      const auto& second = std::get<BevelFilter>(filters[1]);
      EXPECT_EQ(second.angle, 225);
      EXPECT_EQ(second.highlightColor, 0x336699u);
      EXPECT_DOUBLE_EQ(second.strength, 2);
    }
    if (c.gradient > 0) {
      const auto& g = std::get<GradientBevelFilter>(filters[0]);
      EXPECT_EQ(g.colors, (std::vector<std::uint32_t>{0, 0x336699, 0}));
      EXPECT_TRUE(g.knockout);
      EXPECT_DOUBLE_EQ(g.strength, 3);
    }
  }
}

TEST(ProgressBarTest, LoadingBarLayoutOnTheGameScreen) {
  VirtualScheduler sched;
  // The bar is centred across the screen: (960 - 600) / 2 = 180.
  const auto layout = GameProgressBar::Layout::forGame(960, 576);
  EXPECT_EQ(layout.length, 600);
  EXPECT_EQ(layout.thickness, 19);
  EXPECT_EQ(layout.x, 180);
  EXPECT_EQ(layout.y, 508);
  GameProgressBar loading(MString("Game Loading .... "), 960, 576);
  // The box leaves two thicknesses, 38, to the left, right and top of the bar and one, 19, below
  // it: 180 - 38 = 142, 508 - 38 = 470, 600 + 76 = 676 and 38 + 19 + 19 = 76. The message starts
  // half a thickness below the box's top, at 479.5.
  EXPECT_EQ(loading.box()->graphics().bounds(), (Rectangle{142, 470, 676, 76}));
  EXPECT_DOUBLE_EQ(loading.message()->y(), 479.5);
  const auto& text = *loading.message();
  EXPECT_NEAR(text.x() + text.field().x() + text.field().width() / 2, 480, 1);
  EXPECT_EQ(text.field().textFormat().size, 14);
  EXPECT_EQ(text.field().textFormat().color, 0xFFFFFFu);
  // Callers advance the bar by adding to the present amount; 0.055 also shows that it starts at
  // 0.05.
  loading.setProgressAmount(loading.progressAmount() + 0.005);
  EXPECT_DOUBLE_EQ(loading.progressAmount(), 0.055);
  EXPECT_EQ(loading.getChildIndex(loading.box()), 0);
  EXPECT_EQ(loading.getChildIndex(loading.bar()), 1);
}

TEST(ProgressBarTest, ProgressWindowWritesBarDefaultsBackAndLayersTheBar) {
  VirtualScheduler sched;
  auto picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(120, 40));
  const auto settingsWith = [](DisplayObjectPtr asset) {
    return WindowSettings{{"asset", asset}, {"xOffset", 10}, {"yOffset", 5}, {"colour", 0xFFFFFF}, {"fontSize", 16}};
  };
  const auto window = [&] { return settingsWith(std::make_shared<Bitmap>(std::make_shared<BitmapData>(120, 40))); };

  // A colour of 0 counts as not set, so the default is written into the caller's record.
  ProgressBarSettings onTop{{"colour", 0}, {"width", 100}, {"height", 8}};
  ProgressWindow over(settingsWith(picture), nullptr, true, &onTop);
  EXPECT_EQ(onTop.number("colour"), 0xBFBF00);
  // The fallbacks here and on the next line are the opposite of the expected values, so the checks
  // pass only if the window wrote the flags into the record.
  EXPECT_FALSE(onTop.flag("vertical", true));
  EXPECT_TRUE(onTop.flag("onTop", false));
  EXPECT_EQ(over.getChildIndex(picture), 0);
  EXPECT_EQ(over.getChildIndex(over.bar()), 1);
  over.setProgressAmount(0.5);
  EXPECT_EQ(drawn(*over.bar()).width, 50);

  ProgressBarSettings under{{"onTop", false}, {"width", 100}, {"height", 8}};
  ProgressWindow below(window(), nullptr, true, &under);
  // With onTop off the bar is child 0, behind the picture.
  EXPECT_EQ(below.getChildIndex(below.bar()), 0);

  // An empty record still creates a bar, but without a width and height even a full one draws
  // nothing.
  ProgressBarSettings empty;
  ProgressWindow noSize(window(), nullptr, true, &empty);
  noSize.setProgressAmount(1);
  EXPECT_TRUE(drawn(*noSize.bar()).isEmpty());

  // Without a bar record there is no bar at all, and setting an amount is accepted and does
  // nothing.
  ProgressWindow noBar(window());
  noBar.setProgressAmount(1);
  EXPECT_EQ(noBar.bar(), nullptr);
  over.dispose();
  EXPECT_EQ(over.numChildren(), 0);
}

}  // namespace
}  // namespace vt
