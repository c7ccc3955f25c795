/*
 * Measures and draws text fields to check layout, formats, ranges, scrolling and the conversion of
 * HTML to Pango markup. Sizes are compared as ratios or within small tolerances, because glyph
 * measures depend on the installed font and on rounding. Where a number cannot show the result,
 * the field is drawn into a transparent BitmapData and its pixels are scanned for colour or
 * position. The HtmlText tests compare strings directly, apart from one that draws the converted
 * text. Order matters throughout: setText applies the default format, so a default must be set
 * before the text it is meant for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/HtmlText.h"
#include "platform/display/TextField.h"

namespace vt {
namespace {

std::shared_ptr<TextField> field(const std::string& text, double size = 20) {
  auto f = std::make_shared<TextField>();
  TextFormat format;
  format.font = "Arial";
  format.size = size;
  f->setDefaultTextFormat(format);
  f->setText(text);
  return f;
}

// Counts opaque pixels of each colour in the left and right halves of a drawn field.
struct Halves {
  int leftRed = 0, leftBlack = 0, rightRed = 0, rightBlack = 0;
};
// Splits the picture at its middle column, so the field must fit its text closely for each half to
// hold one letter of a pair.
Halves colourHalves(const TextField& f) {
  BitmapData picture(int(f.width()), int(f.height()), true, 0);
  picture.draw(f);
  Halves h;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const std::uint32_t p = picture.getPixel32(x, y);
      // Smoothed glyph edges are only partly opaque; skipping them leaves pixels of the pure text
      // colour to compare.
      if (p >> 24 != 0xFF) continue;
      const bool left = x < picture.width() / 2;
      if (p == 0xFFFF0000u) (left ? h.leftRed : h.rightRed)++;
      if (p == 0xFF000000u) (left ? h.leftBlack : h.rightBlack)++;
    }
  return h;
}

TEST(TextField, MetricsGrowWithLengthAndSize) {
  auto one = field("W"), three = field("WWW"), big = field("WWW", 40);
  EXPECT_GT(one->textWidth(), 5);
  EXPECT_GT(three->textWidth(), 2.5 * one->textWidth());
  EXPECT_NEAR(big->textWidth(), 2 * three->textWidth(), 3);
  EXPECT_GT(big->textHeight(), 1.8 * three->textHeight());
  // Empty text measures zero both ways: it is not given the height of a blank line.
  EXPECT_EQ(field("")->textWidth(), 0);
  EXPECT_EQ(field("")->textHeight(), 0);
}

TEST(TextField, WrapsAtTheBoxWidth) {
  auto f = field("one two three four five six seven");
  // Taken before wrapping, while the text is a single line, as the unit for the height check
  // below.
  const double oneLine = f->textHeight();
  EXPECT_EQ(f->numLines(), 1);
  f->setWidth(120);
  f->setWordWrap(true);
  f->setMultiline(true);
  EXPECT_GT(f->numLines(), 2);
  EXPECT_LE(f->textWidth(), 120 - 2 * TextField::GUTTER);
  // The tolerance allows one unit of rounding for each line.
  EXPECT_NEAR(f->textHeight(), f->numLines() * oneLine, f->numLines());
}

TEST(TextField, LetterSpacingAndLeadingWiden) {
  auto plain = field("ABCDEF");
  auto spaced = field("ABCDEF");
  TextFormat format = spaced->textFormat();
  format.letterSpacing = 3;
  spaced->setTextFormat(format);
  // Six letters at 3 each make 18. The tolerance of 4 also admits 15, where the last letter gets
  // no space after it.
  EXPECT_NEAR(spaced->textWidth() - plain->textWidth(), 6 * 3, 4);

  auto tight = field("a\nb"), loose = field("a\nb");
  format = loose->textFormat();
  format.leading = 10;
  loose->setTextFormat(format);
  // Two lines have one gap between them, so the leading counts once: 10, not 20.
  EXPECT_NEAR(loose->textHeight() - tight->textHeight(), 10, 2);
}

TEST(TextField, AutoSizeFitsTheBoxKeepingTheChosenEdge) {
  struct Case {
    AutoSize mode;
    double expectedX;  // for a box that was 300 wide at x = 100, shrunk to 4
  };
  // The box ran from 100 to 400 and shrinks to 4. Left keeps 100, the centre stays at 250 and
  // gives 248, and the right edge stays at 400 and gives 396.
  for (const Case& c : {Case{AutoSize::Left, 100}, Case{AutoSize::Center, 248}, Case{AutoSize::Right, 396}}) {
    auto f = field("");
    f->setX(100);
    f->setWidth(300);
    f->setAutoSize(c.mode);
    // With no text the box shrinks to its gutter.
    EXPECT_NEAR(f->width(), 2 * TextField::GUTTER, 1e-9);
    EXPECT_NEAR(f->x(), c.expectedX, 1e-9);
    f->setText("Hello");
    EXPECT_NEAR(f->width(), f->textWidth() + 2 * TextField::GUTTER, 1e-9);
    EXPECT_NEAR(f->height(), f->textHeight() + 2 * TextField::GUTTER, 1e-9);
  }
}

TEST(TextField, AWrappedLineStandsWhereItsAlignmentPutsIt) {
  struct Case {
    TextAlign align;
    double centreShare;  // where the painted text's middle lies, as a share of the box width
  };
  for (const Case& c : {Case{TextAlign::Left, 0.1}, Case{TextAlign::Center, 0.5}, Case{TextAlign::Right, 0.9}}) {
    auto f = field("");
    TextFormat format = f->defaultTextFormat();
    format.color = 0xFF0000;
    format.align = c.align;
    // Set before the text, because setText takes its colour and alignment from the default format.
    f->setDefaultTextFormat(format);
    f->setMultiline(true);
    f->setWordWrap(true);
    f->setWidth(400);
    f->setHeight(40);
    f->setText("WIN");
    BitmapData picture(400, 40, true, 0);
    picture.draw(*f);
    // These start crossed over, so a picture with nothing painted leaves last below first and
    // stops at the assertion.
    int first = 400, last = -1;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 400; ++x)
        if (picture.getPixel32(x, y) >> 24 != 0) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    ASSERT_GE(last, first);
    // The middle of the ink is taken as a share of 400, so the left case accepts anything from 0
    // to 0.2, which is 80 pixels.
    EXPECT_NEAR((first + last) / 2.0 / 400, c.centreShare, 0.1) << static_cast<int>(c.align);
  }
}

// The ink box is where the glyphs are painted: it holds every painted pixel of a field that is large
// enough, and runs past the box of one too small for its text, which is then cut off.
TEST(TextField, TheInkBoxIsWhereTheGlyphsArePainted) {
  struct Case {
    TextAlign align;
    bool wrap;
    double width;
  };
  // The last case gives the text a box of 40, too narrow to hold it; the other three leave plenty
  // of room.
  for (const Case& c : {Case{TextAlign::Left, false, 300}, Case{TextAlign::Center, false, 300},
                        Case{TextAlign::Right, true, 300}, Case{TextAlign::Center, false, 40}}) {
    auto f = field("");
    TextFormat format = f->defaultTextFormat();
    format.align = c.align;
    f->setDefaultTextFormat(format);
    f->setWordWrap(c.wrap);
    f->setMultiline(c.wrap);
    f->setWidth(c.width);
    f->setHeight(40);
    f->setText("Wiggly");
    BitmapData picture(int(c.width), 40, true, 0);
    picture.draw(*f);
    Rectangle painted;
    // Any pixel that is not fully transparent counts, so smoothed edges widen the painted box as
    // well.
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < int(c.width); ++x)
        if (picture.getPixel32(x, y) >> 24 != 0) painted = painted.united({double(x), double(y), 1, 1});
    const Rectangle ink = f->inkBounds();
    ASSERT_FALSE(painted.isEmpty());
    // The intersection equals the painted box only when that box lies wholly inside the ink box,
    // here grown by one pixel on each side for smoothed edges.
    EXPECT_TRUE(ink.inflated(1, 1).intersected(painted) == painted) << int(c.align) << " " << c.width;
    // In the narrow case the picture holds only the part that was not cut off, so its size cannot
    // match the ink. All that can be checked is that the ink runs past the box.
    if (c.width > 100) {
      EXPECT_NEAR(ink.width, painted.width, 2);
      EXPECT_NEAR(ink.x, painted.x, 1.5);
    } else {
      EXPECT_GT(ink.right(), c.width) << "a box too narrow for its text cuts it off";
    }
  }
  EXPECT_TRUE(field("")->inkBounds().isEmpty());
  // Blank lines carry no ink.
  auto oneLine = field("Wiggly"), trailing = field("Wiggly\n\n");
  EXPECT_EQ(trailing->inkBounds(), oneLine->inkBounds());
  EXPECT_TRUE(field(" \n ")->inkBounds().isEmpty());
}

TEST(TextField, MarkupInPlainTextIsShownLiterally) {
  auto plain = field("<b>x</b>");
  auto bold = field("");
  bold->setHtmlText("<b>x</b>");
  EXPECT_EQ(plain->text(), "<b>x</b>");
  EXPECT_EQ(bold->text(), "x");
  // Eight visible characters stand against one, so the factor of 3 holds even though the single
  // letter is bold.
  EXPECT_GT(plain->textWidth(), 3 * bold->textWidth());
  // Broken bytes and markup-like text never break layout.
  auto odd = field(std::string("\xFF<span") + " &amp; </i>");
  EXPECT_GT(odd->textWidth(), 0);
}

TEST(TextField, SetTextTakesTheDefaultFormatAndSetTextFormatLastsUntilThen) {
  auto f = field("HH");
  const double normal = f->textWidth();
  TextFormat big = f->defaultTextFormat();
  big.size = 40;
  // Affects the text now shown and leaves the default alone, which is why the next setText brings
  // the old width back.
  f->setTextFormat(big);
  EXPECT_NEAR(f->textWidth(), 2 * normal, 3);
  f->setText("HH");  // back to the default format
  EXPECT_NEAR(f->textWidth(), normal, 1);
  f->setDefaultTextFormat(big);  // changes nothing shown
  EXPECT_NEAR(f->textWidth(), normal, 1);
  f->setText("HH");
  EXPECT_NEAR(f->textWidth(), 2 * normal, 3);
}

TEST(TextField, RangesOfTheTextTakeTheirOwnFormat) {
  struct Case {
    int begin, end;
    bool leftRed, rightRed;
  };
  // Letters from begin up to but not including end are changed. An end of -1 reaches to the end of
  // the text, -1 for both means all of it, and a range past the two letters changes nothing.
  const Case cases[] = {{1, 2, false, true}, {0, 1, true, false}, {1, -1, false, true}, {0, 2, true, true},
                        {-1, -1, true, true}, {5, 9, false, false}};
  for (const Case& c : cases) {
    auto f = field("HH", 40);
    // Fits the box to the two letters, so that its middle falls between them.
    f->setAutoSize(AutoSize::Left);
    TextFormat red = f->defaultTextFormat();
    red.color = 0xFF0000;
    f->setTextFormat(red, c.begin, c.end);
    const Halves h = colourHalves(*f);
    EXPECT_EQ(h.leftRed > 0, c.leftRed) << c.begin << ".." << c.end;
    // A half that is not red must still be black, so colour that spreads outside the range fails
    // here.
    EXPECT_EQ(h.leftBlack > 0, !c.leftRed) << c.begin << ".." << c.end;
    EXPECT_EQ(h.rightRed > 0, c.rightRed) << c.begin << ".." << c.end;
    EXPECT_EQ(h.rightBlack > 0, !c.rightRed) << c.begin << ".." << c.end;
  }
}

TEST(TextField, LengthCountsUtf16Units) {
  EXPECT_EQ(field("")->length(), 0);
  EXPECT_EQ(field("abc")->length(), 3);
  EXPECT_EQ(field("\xC3\xA9t\xC3\xA9")->length(), 3);  // été
  EXPECT_EQ(field("a\xF0\x9F\x98\x80")->length(), 3);  // a and one emoji, a surrogate pair
  auto html = field("");
  html->setHtmlText("<b>Win</b> &amp; go");
  // Tags do not count and the entity counts as one character: "Win & go" has 8.
  EXPECT_EQ(html->length(), 8);
}

TEST(TextField, DrawsTextInItsColour) {
  auto f = field("H", 40);
  f->setTextColor(0x00FF00);
  f->setAutoSize(AutoSize::Left);
  BitmapData picture(40, 50, true, 0);
  picture.draw(*f);
  int green = 0, other = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 40; ++x) {
      const std::uint32_t p = picture.getPixel32(x, y);
      // Among fully opaque pixels there must be no colour but the text's own; paler edge pixels
      // are left out.
      if (p >> 24 == 0xFF) (p == 0xFF00FF00u ? green : other)++;
    }
  EXPECT_GT(green, 50);
  EXPECT_EQ(other, 0);
}

TEST(TextField, BackgroundAndBorderFillTheBox) {
  auto f = field("");
  f->setWidth(10);
  f->setHeight(8);
  f->setBackground(true);
  f->setBackgroundColor(0x0000FF);
  f->setBorder(true);
  f->setBorderColor(0xFF0000);
  // Two pixels larger each way than the 10x8 box, so that a pixel just outside it can be read.
  BitmapData picture(12, 10, true, 0);
  picture.draw(*f);
  EXPECT_EQ(picture.getPixel32(0, 0), 0xFFFF0000u);
  // The last pixel of the box, at (9, 7), belongs to the border, so the border is drawn inside the
  // box and does not enlarge it.
  EXPECT_EQ(picture.getPixel32(9, 7), 0xFFFF0000u);
  EXPECT_EQ(picture.getPixel32(4, 4), 0xFF0000FFu);
  EXPECT_EQ(picture.getPixel32(10, 4), 0u);
}

TEST(HtmlText, ConvertsTheSubsetAndEscapesEverythingElse) {
  // Pango counts sizes in 1024ths, so 20 becomes 20480. Sizes are held between 1 and 1000, so 0
  // gives 1024 and 99999 gives 1024000. A value that cannot be read is dropped and its tag kept.
  // Tags outside the subset, Pango's own span among them, come out as escaped text. A close that
  // crosses another tag closes that tag as well and reopens it after.
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"},
      {"<b>bold</b> <i>it</i>", "<b>bold</b> <i>it</i>"},
      {"<B>x</B>", "<b>x</b>"},
      {"a<br>b<br/>c<BR />d", "a\nb\nc\nd"},
      {"<font color=\"#FF0000\" size='20' face=\"Arial Black\">x</font>",
       "<span foreground=\"#FF0000\" size=\"20480\" font_family=\"Arial Black\">x</span>"},
      {"<font color=\"red\" size=\"big\">x</font>", "<span>x</span>"},
      {"<font size='99999'>x</font>", "<span size=\"1024000\">x</span>"},
      {"<font size='0'>x</font>", "<span size=\"1024\">x</span>"},
      {"<font size=\"000\" color=\"#FF0000\">x</font>", "<span size=\"1024\" foreground=\"#FF0000\">x</span>"},
      {"<font face=\"A&quot; weight=&quot;bold\">x</font>", "<span font_family=\"A&quot; weight=&quot;bold\">x</span>"},
      {"<span foreground='red'>x</span>", "&lt;span foreground=&apos;red&apos;&gt;x&lt;/span&gt;"},
      {"<script>", "&lt;script&gt;"},
      {"1 < 2 & 3 > 2", "1 &lt; 2 &amp; 3 &gt; 2"},
      {"&lt;b&gt; &amp; &#65;&#x42; &bogus;", "&lt;b&gt; &amp; AB &amp;bogus;"},
      {"<b>open", "<b>open</b>"},
      {"stray</b>", "stray"},
      {"<b><i>x</b>y</i>", "<b><i>x</i></b><i>y</i>"},
      // Pango refuses a span that names an attribute twice: the first one counts.
      {"<font color=\"#FF0000\" size='2' color=\"#00FF00\" size='3'>x</font>",
       "<span foreground=\"#FF0000\" size=\"2048\">x</span>"},
  };
  for (auto [html, markup] : cases) EXPECT_EQ(HtmlText::toPangoMarkup(html), markup) << html;
  // A paragraph edge breaks the line only between pieces of text, so nothing is added before the
  // first or after the last. An empty paragraph still takes a line of its own: in the last case
  // the first space, the empty paragraph and the second space stand on three lines, and the
  // source's own line feed adds another before "failed".
  const std::pair<const char*, const char*> paragraphs[] = {
      {"<p>one</p><p>two</p>", "one\ntwo"},
      {"<P align='center'>x</P>", "x"},
      {"a<p>b</p>c", "a\nb\nc"},
      {"<FONT SIZE='22'> <P><B></B></P> <P>\nfailed</P></FONT>", " \n\n \n\nfailed"},
  };
  for (auto [html, plain] : paragraphs) EXPECT_EQ(HtmlText::toPlainText(html), plain) << html;
  // The size is 22 * 1024 = 22528, and a lone paragraph adds no break.
  EXPECT_EQ(HtmlText::toPangoMarkup("<font size='22'><p>x</p></font>"), "<span size=\"22528\">x</span>");
  // An unsupported tag stays in the plain text as it was typed, while entities are decoded.
  EXPECT_EQ(HtmlText::toPlainText("<b>Win</b><br>&lt;3 <u>"), "Win\n<3 <u>");
}

// A size the field cannot show is held to one it can, so the rest of the markup still counts.
TEST(HtmlText, StylesSurviveASizeOutOfRange) {
  for (const char* size : {"0", "00", "000000"}) {
    auto f = field("");
    f->setAutoSize(AutoSize::Left);
    // The dot has no colour of its own and stands at the far right. Black on the left would
    // therefore mean that the size of the dot had cost WIN its red.
    f->setHtmlText(std::string("<font color=\"#FF0000\">WIN</font><font size=\"") + size + "\">.</font>");
    const Halves h = colourHalves(*f);
    EXPECT_GT(h.leftRed, 20) << size;
    EXPECT_EQ(h.leftBlack, 0) << size;
  }
}

// A close reopens the tags inside it, so nesting is held to a depth: tags beyond it are dropped
// with their closing tags, and the markup grows with the text, not with its square.
TEST(HtmlText, DeepNestingIsHeldToItsDepth) {
  // The limit is read from the class, so the expected markup follows it. The test needs it to be
  // no more than 1000, the number of bold tags opened.
  const std::size_t depth = HtmlText::MAX_NESTING;
  std::string html;
  for (std::size_t i = 0; i < 1000; ++i) html += "<b>";
  for (std::size_t i = 0; i < 1000; ++i) html += "<i>";
  html += "x";
  // The innermost bold tags were dropped, so the first closes pair with those and vanish; only the
  // last ones close tags that were kept.
  for (std::size_t i = 0; i < 1000; ++i) html += "</b>";
  const std::string markup = HtmlText::toPangoMarkup(html);
  // The input is 10001 bytes long, so the markup must stay under 80008. Reopening every inner tag
  // at each close would go far beyond that.
  EXPECT_LT(markup.size(), 8 * html.size());
  std::string expected;
  for (std::size_t i = 0; i < depth; ++i) expected += "<b>";
  expected += "x";
  for (std::size_t i = 0; i < depth; ++i) expected += "</b>";
  EXPECT_EQ(markup, expected) << "the first tags stay, the dropped ones take their closing tags with them";
  EXPECT_EQ(HtmlText::toPangoMarkup("<b><i>x</b>y</i>"), "<b><i>x</i></b><i>y</i>") << "shallow nesting as before";
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// The row of the first painted pixel of a drawn field, or -1 when nothing is painted.
int firstPaintedRow(const TextField& f) {
  BitmapData picture(int(f.width()), int(f.height()), true, 0);
  picture.draw(f);
  // Rows are scanned from the top, so the first hit is the highest one. Unlike colourHalves, this
  // counts faintly painted pixels too.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.getPixel32(x, y) >> 24 != 0) return y;
  return -1;
}

TEST(TextFieldScroll, VerticalScrollIsHeldToTheLinesThatDoNotFit) {
  auto f = field("one\ntwo\nthree\nfour\nfive");
  f->setMultiline(true);
  f->setWidth(200);
  const double lineHeight = f->textHeight() / f->numLines();
  // The extra unit keeps rounding from pushing the second line out of the box.
  f->setHeight(2 * lineHeight + 2 * TextField::GUTTER + 1);  // two lines show
  ASSERT_EQ(f->numLines(), 5);
  // Lines count from 1. With two of five showing, the last useful top line is 5 - 2 + 1 = 4.
  EXPECT_EQ(f->maxScrollV(), 4);
  EXPECT_EQ(f->scrollV(), 1);
  const struct {
    int set, shown;
  } rows[] = {{3, 3}, {10, 4}, {0, 1}, {-2, 1}};
  // Values out of range are held to the nearest end: 10 becomes 4, while 0 and -2 become 1.
  for (const auto& row : rows) {
    f->setScrollV(row.set);
    EXPECT_EQ(f->scrollV(), row.shown) << row.set;
  }

  // Scrolled to the end, a shorter text is shown from its top again.
  f->setScrollV(4);
  f->setText("one");
  EXPECT_EQ(f->maxScrollV(), 1);
  EXPECT_EQ(f->scrollV(), 1);
  auto tall = field("one\ntwo");
  tall->setMultiline(true);
  tall->setHeight(200);
  EXPECT_EQ(tall->maxScrollV(), 1);  // everything fits
  EXPECT_EQ(field("")->maxScrollV(), 1);
}

TEST(TextFieldScroll, ScrolledTextIsDrawnFromTheTopLine) {
  auto f = field("\nWIN");  // the first line is empty
  f->setMultiline(true);
  f->setWidth(200);
  // Half the height of two lines leaves room for one, with half a unit spare for rounding.
  f->setHeight(f->textHeight() / 2 + 2 * TextField::GUTTER + 0.5);
  const int unscrolled = firstPaintedRow(*f);
  EXPECT_EQ(unscrolled, -1);  // only the empty line shows
  const auto before = f->contentVersion();
  f->setScrollV(2);
  // Scrolling changes what is painted though the text stays the same, so the content version has
  // to change with it.
  EXPECT_NE(f->contentVersion(), before);
  EXPECT_GE(firstPaintedRow(*f), 0);
}

TEST(TextFieldScroll, HorizontalScrollAndTheTypingSettings) {
  auto f = field("A LONG LINE OF TEXT THAT DOES NOT FIT");
  f->setWidth(100);
  // The gutters on both sides take room from the box, so the text overflows by its width less what
  // is left between them.
  const double overflow = f->textWidth() - (100 - 2 * TextField::GUTTER);
  ASSERT_GT(overflow, 0);
  EXPECT_DOUBLE_EQ(f->maxScrollH(), overflow);
  f->setScrollH(1e6);
  // Horizontal scroll is a distance that starts at 0 and may be a fraction, unlike the vertical
  // one, which counts lines from 1.
  EXPECT_DOUBLE_EQ(f->scrollH(), overflow);
  f->setScrollH(-5);
  EXPECT_EQ(f->scrollH(), 0);
  f->setWordWrap(true);
  EXPECT_EQ(f->maxScrollH(), 0);  // wrapped text never runs past the box

  f->setSharpness(900);
  // Sharpness is held between -400 and 400, so 900 is cut down and not refused.
  EXPECT_EQ(f->sharpness(), 400);
  f->setSharpness(-900);
  EXPECT_EQ(f->sharpness(), -400);
  EXPECT_EQ(f->type(), TextFieldType::Dynamic);
  // No restriction is an absent value, and 0 is what maxChars gives when nothing has been set.
  EXPECT_EQ(f->restrict(), std::nullopt);
  EXPECT_EQ(f->maxChars(), 0);
  f->setRestrict("0-9");
  f->setText("ABC");  // the game's own text is never restricted
  EXPECT_EQ(f->text(), "ABC");
}

}  // namespace
}  // namespace vt
