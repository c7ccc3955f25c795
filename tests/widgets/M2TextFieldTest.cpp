/*
 * Checks the filter values made for outlines, shadows and bevels, the way a text field queues and
 * shows them, and the shrinking of a text to a width. Effects are queued by the set calls and
 * reach filters() only with the next text, so the order of calls matters. A refused text is
 * checked through the exception and the captured log, and the outline also by drawing fields into
 * a bitmap and comparing pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "widgets/M2TextField.h"
#include "widgets/MTextField.h"
#include "widgets/TextStyling.h"

namespace vt {
namespace {

TEST(TextEffectsTest, FilterParametersOfEachEffect) {
  const GlowFilter outline = TextEffects::outline(2, 0x123456);
  EXPECT_EQ(outline.color, 0x123456u);
  EXPECT_EQ(outline.alpha, 1);
  // Compared with a tolerance because the blur is calculated from the size; size 2 gives 1.2.
  EXPECT_DOUBLE_EQ(outline.blurX, 1.2);
  EXPECT_DOUBLE_EQ(outline.blurY, 1.2);
  EXPECT_EQ(outline.strength, 10);
  EXPECT_EQ(outline.quality, 3);
  EXPECT_FALSE(outline.inner);
  EXPECT_FALSE(outline.knockout);

  const DropShadowFilter shadow = TextEffects::dropShadow(3, 0x111111, 4, 0.5);
  EXPECT_EQ(shadow, (DropShadowFilter{3, 45, 0x111111, 0.5, 4, 4, 2, 3, false, false, false}));

  const BevelFilter bevel = TextEffects::bevel(20, 0xFFFFFF, 0x000000);
  // The depth is scaled: 20 gives a distance of 2.
  EXPECT_DOUBLE_EQ(bevel.distance, 2);
  EXPECT_EQ(bevel.angle, 45);
  EXPECT_EQ(bevel.highlightAlpha, 1);
  EXPECT_EQ(bevel.shadowAlpha, 1);
  EXPECT_EQ(bevel.blurX, 2);
  EXPECT_EQ(bevel.strength, 5);
  EXPECT_EQ(bevel.quality, 3);
  EXPECT_EQ(bevel.type, BevelType::Inner);
  EXPECT_FALSE(bevel.knockout);
}

TEST(TextEffectsTest, EffectsShowFromTheNextTextInCallOrder) {
  M2TextField field;
  field.setPlainText("WIN");
  field.setOutLine(0);
  field.setBevel(std::nan(""));
  field.setDropShadow(0);
  EXPECT_TRUE(field.queuedEffects().empty()) << "size or depth 0 or NaN queues nothing";

  field.setBevel(10);
  // A second outline joins the first instead of replacing it, so the list keeps bevel, black, red
  // and shadow in the order of the calls.
  field.setOutLine(2, 0x000000);
  field.setOutLine(4, 0xFF0000);
  field.setDropShadow(2);
  EXPECT_TRUE(field.filters().empty()) << "queued effects wait for the next text";
  field.setText(field.text());  // even the same text applies them
  const FilterList shown = field.filters();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_TRUE(std::holds_alternative<BevelFilter>(shown[0]));
  EXPECT_EQ(std::get<GlowFilter>(shown[1]).color, 0x000000u);
  EXPECT_EQ(std::get<GlowFilter>(shown[2]).color, 0xFF0000u);
  EXPECT_TRUE(std::holds_alternative<DropShadowFilter>(shown[3]));

  field.resetEffects();
  EXPECT_TRUE(field.filters().empty()) << "reset removes the shown effects at once";

  MTextField plain;
  plain.setOutLine(3);
  EXPECT_TRUE(plain.filters().empty());
  plain.setText("7");
  EXPECT_EQ(plain.filters().size(), 1u);
}

TEST(TextEffectsTest, TextKindsAndTheRefusedKind) {
  LogCapture logs;
  M2TextField field;
  field.setOutLine(2);
  field.setText(std::nullopt);
  EXPECT_EQ(field.plainText(), "");
  EXPECT_EQ(field.filters().size(), 1u) << "no text still applies the queue";

  // A phrase is accepted, but only its characters are kept: text() gives back a plain STRING.
  field.setText(MString(std::string("hello"), MString::PHRASE));
  EXPECT_EQ(field.plainText(), "hello");
  EXPECT_EQ(field.text().type(), MString::STRING);
  EXPECT_EQ(field.text().toString(), "hello");
  EXPECT_EQ(field.length(), 5);

  EXPECT_THROW(field.setText(MString(std::string("nope"), "other")), FatalError);
  EXPECT_EQ(field.plainText(), "hello") << "the text shown before stays";
  EXPECT_TRUE(logs.contains("!!!!!!!!M2TextField set text with invalid type of MString"));

  // A default string is a missing message, as a pick item without one hands over: it shows nothing.
  field.setText(MString());
  EXPECT_EQ(field.plainText(), "");
}

TEST(TextEffectsTest, BackgroundBoxAddsRightAndBottomMarginsToTheTextSize) {
  auto field = std::make_shared<M2TextField>();
  field->setX(10);
  field->setY(500);
  field->setPlainText("WIN 100");
  const double w = field->textWidth(), h = field->textHeight();
  const Rectangle box = field->createBackGroundBox(0, 2, 2, 2, 10)->graphics().bounds();
  EXPECT_DOUBLE_EQ(box.x, 10);
  EXPECT_DOUBLE_EQ(box.y, 498);
  EXPECT_DOUBLE_EQ(box.width, w + 2);
  EXPECT_DOUBLE_EQ(box.height, h + 2);
  // The first argument moves the left edge out and the second is added to the width, so the right
  // edge is 10 - 1 + w + 7 = 10 + w + 6.
  const Rectangle wide = field->createBackGroundBox(1, 7, 2, 5, 20)->graphics().bounds();
  EXPECT_DOUBLE_EQ(wide.x, 9);
  EXPECT_DOUBLE_EQ(wide.right(), 10 + w + 6);
}

TEST(TextEffectsTest, FontShaderOnAnEmptyFieldShowsOneBlank) {
  auto field = std::make_shared<M2TextField>();
  field->setOutLine(2);
  auto shader = std::make_shared<M2TextField>();
  // The empty field gets a blank and becomes the shader's mask, and the outline queued on the
  // field shows on the shader.
  field->setFontShader(shader);
  EXPECT_EQ(field->plainText(), " ");
  EXPECT_EQ(shader->mask(), field);
  EXPECT_EQ(shader->filters().size(), 1u);
}

// Counts the pixels of a drawn field that are not fully transparent; marks them in `opaque`.
int drawnPixels(const M2TextField& field, std::vector<bool>& opaque) {
  BitmapData canvas(120, 80, true, 0x00000000);
  // The shift by (30, 10) leaves room left of and above the text for an outline, which would
  // otherwise be cut at the canvas edge.
  canvas.draw(field, Matrix::translation(30, 10));
  opaque.assign(120 * 80, false);
  int count = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) {
      // The top byte is the alpha, so black outline pixels count as well as white glyph ones.
      if (canvas.getPixel32(x, y) >> 24) {
        opaque[y * 120 + x] = true;
        ++count;
      }
    }
  }
  return count;
}

TEST(TextEffectsTest, AnOutlineReachesBeyondTheGlyphs) {
  M2TextField plain, outlined;
  for (M2TextField* f : {&plain, &outlined}) {
    TextFormat format = f->defaultTextFormat();
    format.size = 40;
    format.color = 0xFFFFFF;
    f->setDefaultTextFormat(format);
  }
  // The outline is queued before the text, since only the next text makes it show.
  outlined.setOutLine(20, 0x000000);
  plain.setPlainText("I");
  outlined.setPlainText("I");
  std::vector<bool> glyphs, withOutline;
  const int bare = drawnPixels(plain, glyphs);
  const int grown = drawnPixels(outlined, withOutline);
  ASSERT_GT(bare, 0);
  EXPECT_GT(grown, bare + 20) << "the outline adds a ring of pixels around the glyphs";
  // A larger count alone could hide lost glyph pixels, so each glyph pixel is looked up in the
  // outlined picture at the same index.
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i]) {
      ASSERT_TRUE(withOutline[i]) << "the outline surrounds, never cuts, the glyphs";
    }
  }
}

// Shrinking a text to a width gives the size that stepping down one point at a time from its own
// size gives, from a size near the limit as from one far above it.
TEST(TextFitTest, ShrinkingToAWidthEndsAtTheLargestSizeThatFits) {
  for (const double start : {21.0, 60.0, 200.0}) {
    for (const double limit : {40.0, 126.0, 300.0}) {
      M2TextField field;
      TextFormat format = field.defaultTextFormat();
      format.font = "Arial";
      format.size = start;
      field.setDefaultTextFormat(format);
      field.setPlainText("$1,234.56");
      shrinkTextToFit(field, FitAxis::Width, limit);
      const double fitted = field.defaultTextFormat().size;
      // Stepping down reaches the largest whole size that fits (text widens with its size), which
      // a walk up from the smallest size finds in a few layouts.
      M2TextField walked;
      double size = 3;
      // size + 1 is the one measured, and size moves up only when that fits. The walk ends at the
      // last size that fits, or at the start size when the limit is never passed and nothing needs
      // shrinking. Size 3 itself is taken to fit without being measured.
      while (size < start) {
        format.size = size + 1;
        // The default format applies to text set afterwards, so the text is set again for each
        // size.
        walked.setDefaultTextFormat(format);
        walked.setPlainText("$1,234.56");
        if (walked.textWidth() > limit) break;
        ++size;
      }
      EXPECT_EQ(fitted, size) << "from " << start << " into " << limit;
    }
  }
}

}  // namespace
}  // namespace vt
