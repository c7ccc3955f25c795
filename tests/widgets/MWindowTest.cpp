/*
 * Checks a window that shows an amount, a number or plain text over a picture, and can count up,
 * blink and shrink its text to fit. Tests build it from a settings record, give it values and step
 * a virtual clock, comparing text, alpha or text box geometry at exact times. Two pieces of state
 * are shared by the whole process: the money prefix, which the fixture sets and puts back, and the
 * required font, which is changed in child processes alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/money/MoneyFormatting.h"
#include "app/strings/RequiredFont.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "widgets/MWindow.h"

namespace vt {
namespace {

class MWindowTest : public ::testing::Test {
 protected:
  MWindowTest() { MoneyFormatting::setPrefix("$"); }
  ~MWindowTest() override { MoneyFormatting::setPrefix(_savedPrefix); }

  // A picture of 200 by 40 with white text of size 20. The default windowSize of 0 by 0 gives the
  // window no text area of its own; tests of the width limit pass one.
  static WindowSettings settings(Point windowSize = {}) {
    return WindowSettings{{"asset", std::make_shared<Bitmap>(std::make_shared<BitmapData>(200, 40))},
                          {"xOffset", 0},
                          {"yOffset", 5},
                          {"windowSize", windowSize},
                          {"colour", 0xFFFFFF},
                          {"fontSize", 20}};
  }
  std::string shown(const MWindow& window) const { return window.text().toString(); }
  // Runs the clock to `at` ms (from the test's start) and returns the text then.
  std::string at(const MWindow& window, Millis at) {
    sched.advance(at - sched.now());
    return shown(window);
  }

  VirtualScheduler sched;

 private:
  // Initialised before the constructor's body runs, so it holds the prefix from before the change
  // to "$". Reading it in the body after setPrefix would restore the wrong one.
  std::string _savedPrefix = MoneyFormatting::prefix();
};

TEST_F(MWindowTest, CountUpShowsEqualStepsOnTheStepTimer) {
  MWindow window(settings());
  window.setAmount(Money(1000));
  EXPECT_EQ(shown(window), "$10.00");
  // Amounts are in hundredths: the rise of 1000 in 10 steps is 100, or $1.00, per 50 ms. At 260 ms
  // five ticks have passed, giving $15.00, and the tenth at 500 ms lands on the target.
  window.setAmount(Money(2000), 50, 10);
  EXPECT_EQ(window.getAmount().value(), 2000) << "the target, not the step on show";
  const std::pair<Millis, const char*> steps[] = {
      {0, "$10.00"}, {49, "$10.00"}, {50, "$11.00"}, {100, "$12.00"}, {260, "$15.00"}, {450, "$19.00"},
      {500, "$20.00"}, {1000, "$20.00"}};
  for (const auto& [ms, text] : steps) EXPECT_EQ(at(window, ms), text) << "at " << ms << " ms";
}

TEST_F(MWindowTest, ARetargetMidCountRunsFromThePreviousTarget) {
  MWindow window(settings());
  window.setAmount(Money(1000), 50, 10);  // a new window counts up from zero
  EXPECT_EQ(at(window, 120), "$2.00");
  // The count restarts at 120 ms from the old target of 1000, not from the 200 on show. Steps of
  // (2000 - 1000) / 10 = 100 give $11.00 at 170 ms and the end at 120 + 500 = 620 ms.
  window.setAmount(Money(2000), 50, 10);
  EXPECT_EQ(at(window, 169), "$2.00");
  EXPECT_EQ(at(window, 170), "$11.00") << "jumps to the first step above the old target";
  EXPECT_EQ(at(window, 620), "$20.00");
  window.setAmount(Money(500), 50, 10);
  EXPECT_EQ(shown(window), "$5.00") << "a fall shows at once";
}

TEST_F(MWindowTest, ImmediateShowsStopARunningCount) {
  struct Case {
    double value;
    int period, steps;
  };
  // Three ways to skip counting: no steps, no period, and a value below the running target of
  // 2000. The text must equal the final amount at once and stay so for another 1000 ms, which
  // shows that the old timer no longer writes.
  for (const Case& c : {Case{3000, 50, 0}, Case{3000, 0, 10}, Case{1000, 50, 10}}) {
    MWindow window(settings());
    window.setAmount(Money(1000));
    window.setAmount(Money(2000), 50, 10);
    sched.advance(100);
    window.setAmount(Money(c.value), c.period, c.steps);
    const std::string now = shown(window);
    sched.advance(1000);
    EXPECT_EQ(shown(window), now);
    EXPECT_EQ(now, MoneyFormatting::format(Money(c.value)));
  }
}

TEST_F(MWindowTest, TemplatesPlaceTheAmountAndExtraArguments) {
  struct Case {
    std::optional<TString> templ;
    std::vector<MWindow::TextArg> args;
    const char* expected;
  };
  // With no {0} in the template the amount is put after it; otherwise {0} is the amount and {1},
  // {2} are the extra arguments in order. Whole doubles print without decimals, so 7.0 gives "7".
  const Case cases[] = {
      {std::nullopt, {}, "$5.00"},
      {TString(""), {}, "$5.00"},
      {TString("WIN "), {}, "WIN $5.00"},
      {TString("TOTAL WIN "), {}, "TOTAL WIN $5.00"},
      {TString("Line {1} X{2} Pays {0}"), {7.0, 3.0}, "Line 7 X3 Pays $5.00"},
      {TString("{0} for {1}"), {std::string("you")}, "$5.00 for you"},
  };
  for (const auto& c : cases) {
    MWindow window(settings());
    window.setAmount(Money(500), 100, 0, c.templ, c.args);
    EXPECT_EQ(shown(window), c.expected);
  }
}

TEST_F(MWindowTest, ZeroDigitsNegativeValuesAndPlainText) {
  // With zero digits off, a zero shows as one space, not as an empty text. Plain texts that amount
  // to zero or are blank are treated the same way.
  MWindow hidden(settings(), nullptr, true, /*showZeroDigits=*/false);
  hidden.setAmount(Money(0));
  EXPECT_EQ(shown(hidden), " ");
  for (const char* zero : {"0", "0.00", "", "   "}) {
    hidden.setText(MString(zero));
    EXPECT_EQ(shown(hidden), " ") << '"' << zero << '"';
  }
  hidden.setText(MString("25"));
  // Plain text gets one space added at its end.
  EXPECT_EQ(shown(hidden), "25 ");

  MWindow positive(settings(), nullptr, true, true, nullptr, false, /*noNegativeValues=*/true);
  // The clamp reaches the stored value as well as the text, so getAmount() gives 0 and not -500.
  positive.setAmount(Money(-500));
  EXPECT_EQ(shown(positive), "$0.00");
  EXPECT_EQ(positive.getAmount().value(), 0);

  MString caller("LINES");
  positive.setText(caller);
  EXPECT_EQ(shown(positive), "LINES ");
  // Setting the same object twice shows whether the added space goes into the caller's string: if
  // it did, the second call would show two spaces.
  positive.setText(caller);
  EXPECT_EQ(caller.toString(), "LINES") << "the caller's text does not grow";
  EXPECT_EQ(shown(positive), "LINES ");

  LogCapture logs;
  // The refusal has to come before the window changes, so the earlier text is still on show
  // afterwards.
  EXPECT_THROW(positive.setText(MString(std::string("x"), "other")), FatalError) << "a text of no kind is refused";
  EXPECT_EQ(shown(positive), "LINES ");
  positive.setText(MString());
  EXPECT_EQ(shown(positive), " ") << "a missing text shows nothing";
}

TEST_F(MWindowTest, WholeNumberStepsCountOneUnitPerTick) {
  MWindow window(settings());
  // An even split would be 5 / 10 = 0.5 per tick. Whole-number steps use 1 instead, so the count
  // is done after 5 ticks, at 500 ms, and later ticks leave it at 5.
  window.setNumericValue(5, 100, 10, std::nullopt, true);
  std::vector<std::string> seen;
  for (int i = 0; i < 7; ++i) seen.push_back(at(window, 100 * (i + 1)));
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "5", "5", "5"}));
  // Plain numbers carry no money prefix and keep their fraction.
  window.setNumericValue(12.5, 0, 0, TString("FREE {0}"));
  EXPECT_EQ(shown(window), "FREE 12.5");
}

TEST_F(MWindowTest, PausedUpdatesKeepTheNewestAmountForTheResume) {
  MWindow window(settings());
  // A pause with no count running is ignored. If it were remembered, the count started next would
  // be held back.
  window.pauseUpdate();
  EXPECT_FALSE(window.updatesPaused()) << "nothing counts, so nothing pauses";
  window.setAmount(Money(1000), 50, 10);
  EXPECT_EQ(at(window, 100), "$2.00");
  window.pauseUpdate();
  EXPECT_EQ(at(window, 600), "$2.00");
  // The 500 ms spent paused are not caught up: the count goes on from $2.00, with its next tick at
  // 600 + 50 = 650 ms.
  window.resumeUpdate();
  EXPECT_EQ(at(window, 649), "$2.00") << "the next tick comes a full period after the resume";
  EXPECT_EQ(at(window, 650), "$3.00");
  window.pauseUpdate();
  // While paused, a new amount waits and a later one replaces it, so 500 is not shown. Until the
  // resume, getAmount() still gives the running target of 1000; then 3000 appears at once, as it
  // was set without steps.
  window.setAmount(Money(500));
  window.setAmount(Money(3000));
  EXPECT_EQ(at(window, 700), "$3.00");
  EXPECT_EQ(window.getAmount().value(), 1000);
  window.resumeUpdate();
  EXPECT_EQ(shown(window), "$30.00");
  EXPECT_EQ(window.getAmount().value(), 3000);
  EXPECT_EQ(at(window, 2000), "$30.00");
}

TEST_F(MWindowTest, BlinkEndsAtTheOriginalAlpha) {
  MWindow window(settings());
  // Fifteen blinks, each 80 ms off and then 120 ms on, so 200 ms apart. The last begins at 14 *
  // 200 = 2800 ms and is on again from 2880 ms, where the alpha stays.
  window.alert(15, 120, 80);
  const std::pair<Millis, double> phases[] = {{0, 0}, {79, 0}, {80, 1}, {199, 1}, {200, 0},
                                              {2799, 1}, {2800, 0}, {2879, 0}, {2880, 1}, {5000, 1}};
  for (const auto& [ms, alpha] : phases) {
    sched.advance(ms - sched.now());
    EXPECT_EQ(window.alpha(), alpha) << "at " << ms << " ms";
  }
  window.setAlpha(0.3);
  window.alert(3, 100);
  EXPECT_EQ(window.alpha(), 1) << "a faint window blinks up to full";
  sched.advance(150);
  // Stops the blink midway and puts back the alpha from before the alert, 0.3, not the full 1 it
  // blinked up to. The second check shows that no timer is left to change it.
  window.unalert();
  EXPECT_EQ(window.alpha(), 0.3);
  sched.advance(1000);
  EXPECT_EQ(window.alpha(), 0.3);
}

// A screen alerts again on every notice, also in the middle of an off phase: the blink keeps the
// alphas of the first alert and still ends visible, with unalert as without it.
TEST_F(MWindowTest, AlertDuringAnOffPhaseKeepsTheOnAlpha) {
  MWindow window(settings());
  window.alert(15, 120, 80);
  sched.advance(40);
  ASSERT_EQ(window.alpha(), 0);
  // The alpha is 0 at this moment. If the new alert took that as the window's own, the on phases
  // and the end would be invisible.
  window.alert(15, 120, 80);
  // Moves to 140 ms. The restarted off phase ran from 40 to 120 ms, so this falls in an on phase.
  sched.advance(100);
  EXPECT_EQ(window.alpha(), 1) << "the on phase shows the window";
  window.alert(2, 120, 80);
  sched.advance(5000);
  EXPECT_EQ(window.alpha(), 1) << "the blink ends visible";
  window.alert(15, 120, 80);
  sched.advance(40);
  window.unalert();
  EXPECT_EQ(window.alpha(), 1);
}

TEST_F(MWindowTest, WidthLimitShrinksALongAmountAndTheNextValueStartsAfresh) {
  MWindow window(settings({124, 0}));
  window.setAmount(Money(100));
  // Child 1 is the text box; the casts in these tests depend on that order. Its place at full size
  // is kept to compare with the shrunken text.
  const double defaultY = window.getChildAt(1)->y();
  window.setAmount(Money(123456789012.0));
  auto& box = static_cast<M2TextField&>(*window.getChildAt(1));
  const double size = box.defaultTextFormat().size;
  EXPECT_LT(size, 20);
  EXPECT_GE(size, 3);
  // Shrinking ends when the text fits the 124 px or the size reaches its floor of 3, so at the
  // floor a text may still be too wide.
  EXPECT_TRUE(box.textWidth() <= 124 || size == 3);
  EXPECT_GT(box.y(), defaultY) << "a smaller text moves down to stay on the line";
  // The short value is fitted from the configured size of 20 again. Starting from the shrunken
  // size would leave the text small after one long amount.
  window.setAmount(Money(100));
  EXPECT_EQ(box.defaultTextFormat().size, 20);
  EXPECT_EQ(box.y(), defaultY);
}

// A face drawn from x 10 to 130 of its 140 px: a long amount keeps 3 px clear of the drawn part's
// rim, whether the text area runs past that part or the window has none, centred or not.
TEST_F(MWindowTest, ALongValueStaysOnTheDrawnPartOfItsFace) {
  struct Case {
    double xOffset;
    Point area;
    bool centred;
  };
  // The areas of the first and last case pass the drawn edge at 130: 18 + 122 = 140 and 12 + 200 =
  // 212. The other two have no area and leave the face as the one limit.
  for (const Case& c : {Case{18, {122, 0}, true}, Case{0, {}, true}, Case{12, {}, false}, Case{12, {200, 0}, false}}) {
    // Transparent at first, so the columns outside the filled part do not count as drawn.
    auto face = std::make_shared<BitmapData>(140, 40, true, 0x00000000);
    face->fillRect({10, 0, 120, 40}, 0xFF202020);
    WindowSettings record = settings(c.area);
    record.set("asset", std::make_shared<Bitmap>(face));
    record.set("xOffset", c.xOffset);
    MWindow window(record, nullptr, c.centred);
    window.setAmount(Money(123456789012.0));
    const auto& box = static_cast<M2TextField&>(*window.getChildAt(1));
    const Rectangle ink = box.field().concatenatedMatrix().apply(box.field().inkBounds());
    // The drawn part spans 10 to 130, so 3 px of clearance gives 13 to 127; the checks allow 1 px
    // more for the ink's edge. Ink bounds are used because the text field can be larger than its
    // glyphs.
    EXPECT_GE(ink.x, 13 - 1) << "offset " << c.xOffset << ", area " << c.area.x;
    EXPECT_LE(ink.right(), 127 + 1) << "offset " << c.xOffset << ", area " << c.area.x;
    EXPECT_GE(box.defaultTextFormat().size, 8) << "shrunk no further than the face needs";
  }
}

TEST_F(MWindowTest, ClearStopsCountingAndEmptiesTheWindow) {
  MWindow window(settings());
  window.setAmount(Money(1000), 50, 10);
  sched.advance(100);
  // Empties the text completely, unlike a hidden zero with its space, and ends the count: nothing
  // is written up to 1000 ms.
  window.clear();
  EXPECT_EQ(shown(window), "");
  EXPECT_EQ(window.getAmount().value(), 0);
  EXPECT_EQ(at(window, 1000), "");
}

TEST_F(MWindowTest, StyleRecordsGiveTheFilterChainInItsFixedOrder) {
  // Bevel settings sit in the window's record, the other effects in the font record; both feed one
  // chain.
  WindowSettings window = settings();
  window.set("BevelSize", 20);
  window.set("BevelShadowColor", 0x202020);
  const FontFxSettings fx{{"OutLineSize", 4},       {"OutLineColor", 0x00FF00}, {"InnerOutLineSize", 2},
                          {"DropShadowDepth", 3},   {"DropShadowBlur", 1},      {"DropShadowTransparency", 0.5},
                          {"Spacing", 1.5}};
  MWindow styled(window, &fx);
  const auto& box = static_cast<M2TextField&>(*styled.getChildAt(1));
  EXPECT_TRUE(box.filters().empty()) << "effects appear with the first text";
  styled.setAmount(Money(100));
  const FilterList chain = box.filters();
  // Stops the test before the indexing below. From there std::get throws if a filter of another
  // kind stands at that index, so each access checks the order too: bevel, inner outline, outline,
  // shadow.
  ASSERT_EQ(chain.size(), 4u);
  const auto& bevel = std::get<BevelFilter>(chain[0]);
  // A BevelSize of 20 gives a distance of 20 / 10 = 2. The highlight was not set and falls back to
  // white, as the inner outline does to black and the shadow to grey.
  EXPECT_DOUBLE_EQ(bevel.distance, 2);
  EXPECT_EQ(bevel.highlightColor, 0xFFFFFFu);
  EXPECT_EQ(bevel.shadowColor, 0x202020u);
  EXPECT_EQ(std::get<GlowFilter>(chain[1]).color, 0x000000u) << "the inner outline comes first";
  EXPECT_DOUBLE_EQ(std::get<GlowFilter>(chain[1]).blurX, 1.2);
  EXPECT_EQ(std::get<GlowFilter>(chain[2]).color, 0x00FF00u);
  const auto& shadow = std::get<DropShadowFilter>(chain[3]);
  EXPECT_EQ(shadow.color, 0x7F7F7Fu);
  EXPECT_EQ(shadow.distance, 3);
  EXPECT_EQ(shadow.blurX, 1);
  EXPECT_EQ(shadow.alpha, 0.5);
  EXPECT_EQ(box.defaultTextFormat().letterSpacing, 1.5);
  EXPECT_EQ(box.defaultTextFormat().font, "_Sans");
  EXPECT_EQ(box.defaultTextFormat().align, TextAlign::Center);
  EXPECT_FALSE(box.field().selectable());
  EXPECT_FALSE(styled.mouseEnabled());
}

// The required font is process-wide and, once set, stays: the check runs in a child process.
TEST_F(MWindowTest, TheRequiredFontWinsAndRaisesASmallSize) {
  const auto check = [this] {
    RequiredFont::setFontName("Berlin Sans FB");
    // The minimum of 24 is above the window's 20 and replaces it, just as the required face
    // replaces "Arial".
    RequiredFont::setMinFontSize(24);
    RequiredFont::setEmBedFont(true);
    WindowSettings window = settings();
    window.set("font", "Arial");
    MWindow forced(window);
    const auto& box = static_cast<M2TextField&>(*forced.getChildAt(1));
    forced.setAmount(Money(100));
    return box.defaultTextFormat().font == "Berlin Sans FB" && box.defaultTextFormat().size == 24 &&
           box.field().embedFonts();
  };
  // The lambda runs in the child alone, so the static font settings do not reach later tests. Its
  // result comes back as the exit code, 0 for success.
  EXPECT_EXIT(std::exit(check() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// A required minimum at its largest (200 points) still leaves a window's text inside the window's
// picture, with or without a text area of its own, centred on the window's line.
TEST_F(MWindowTest, ARaisedFontStaysInsideItsWindow) {
  const auto check = [this] {
    RequiredFont::setFontName("Arial");
    RequiredFont::setMinFontSize(RequiredFont::MAX_MIN_FONT_SIZE);
    bool inside = true;
    for (const Point area : {Point{}, Point{150, 0}}) {
      WindowSettings window = settings(area);
      window.set("fontSize", 21);
      MWindow raised(window);
      raised.setAmount(Money(123456));
      const auto& box = static_cast<M2TextField&>(*raised.getChildAt(1));
      const Rectangle ink = box.field().concatenatedMatrix().apply(box.field().inkBounds());
      const Rectangle picture{0, 0, 200, 40};
      // The intersection equals the ink only if no part of it lies outside the picture. The test
      // for empty ink is needed because a text that drew nothing would pass otherwise.
      inside = inside && !ink.isEmpty() && picture.intersected(ink) == ink;
    }
    return inside;
  };
  EXPECT_EXIT(std::exit(check() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vt
