/*
 * Checks which text, colour, position and font size a component ends up with, both in design mode,
 * where no pack is loaded, and with a pack. A test sets properties, calls sched.settle() so that
 * the deferred work runs, then reads the text field and the debug overlay. Components find the
 * pack through the LanguagePack singleton, so changing packs means destroying the instance and
 * loading another. The largest test compares the sizes reached by automatic shrinking with the
 * reductions reported when shrinking is off.
 */
#include "core/languages/DynamicFontMultilingualTextComponent.h"

#include <gtest/gtest.h>

#include <map>

#include "core/XmlText.h"
#include "core/languages/LanguagePack.h"
#include "core/utilities/Key.h"
#include "platform/core/Scheduler.h"
#include "platform/text/NumberText.h"

namespace vt {
namespace {

using Component = DynamicFontMultilingualTextComponent;

class MultilingualTextComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LanguagePack::destroyInstance();
    Key::destroyInstance();
  }
  void TearDown() override {
    // Components are destroyed before the pack they read from, and the last settle() runs what is
    // still queued while the scheduler exists.
    for (auto& c : made) c->destroy();
    LanguagePack::destroyInstance();
    sched.settle();
  }
  // The font size of 20 is the base to which the packs' adjustsize values are added further down.
  // Keeping the component in made lets TearDown destroy it even when a test stops early.
  std::shared_ptr<Component> make(double width, double height, const std::string& text = "Text") {
    auto c = std::make_shared<Component>();
    c->setWidth(width);
    c->setHeight(height);
    c->setFontSize(20);
    c->setText(text);
    sched.settle();
    made.push_back(c);
    return c;
  }
  // Packs the three colour offsets into 0xRRGGBB: 255, 153 and 153 give 0xFF9999. Each offset has
  // to lie within 0 to 255, or it would spill into the channel beside it.
  static std::uint32_t tint(const Component& c) {
    const auto& t = c.debugArea()->background().colorTransform();
    return (std::uint32_t(t.redOffset) << 16) | (std::uint32_t(t.greenOffset) << 8) | std::uint32_t(t.blueOffset);
  }
  // info is pasted as raw attribute text into the info element, so an empty string gives a pack
  // without the debug attribute. The entries differ in their qa value, and 7 has an adjustx that
  // is not a number.
  void loadPack(const std::string& info, bool autoFontSize = false) {
    LanguagePack::getInstance().setLanguageXML(parseXml(
        "<p><info id='en' " + info + (autoFontSize ? " autoFontSize='true'" : "") + R"(/>
          <multitext id="7" text="Seven" qa="approved" adjustx="abc"/>
          <multitext id="8" text="Eight" qa="true"/>
          <phrase id="win" text="Win %1" qa="approved"/>
        </p>)"));
  }
  VirtualScheduler sched;
  std::vector<std::shared_ptr<Component>> made;
};

TEST_F(MultilingualTextComponentTest, DesignModeShowsOwnTextUnderAGreyOverlay) {
  auto c = make(200, 40, "Design text");
  c->setId(7);
  sched.settle();
  EXPECT_EQ(c->textFieldInstance()->text(), "Design text");
  EXPECT_EQ(tint(*c), 0x999999u);
  // The details end with the id. A dynamic component without a phrase shows the word dynamic
  // there, and one with neither shows the word id.
  EXPECT_EQ(c->debugArea()->detailsField().text(), "P - 7");

  auto dynamic = make(200, 40);
  dynamic->setType("dynamic");
  sched.settle();
  EXPECT_EQ(dynamic->debugArea()->detailsField().text(), "P - dynamic");
  auto noId = make(200, 40);
  EXPECT_EQ(noId->debugArea()->detailsField().text(), "P - id");
}

TEST_F(MultilingualTextComponentTest, StaticTextsComeFromThePackInTheColourOfTheirReview) {
  loadPack("debug='true'");
  const struct {
    double id;
    const char* text;
    std::uint32_t colour;
  } rows[] = {{7, "Seven", 0x66FF99}, {8, "Eight", 0xFFCC99}, {9, "", 0xFF9999}};
  // Entry 7 is approved and shows green, 8 has another qa value and shows orange, and 9 is not in
  // the pack, so its text is empty and its overlay red.
  for (const auto& row : rows) {
    auto c = make(300, 40);
    c->setId(row.id);
    sched.settle();
    EXPECT_EQ(c->textFieldInstance()->text(), row.text) << row.id;
    EXPECT_EQ(tint(*c), row.colour) << row.id;
  }
}

TEST_F(MultilingualTextComponentTest, PhrasesApplyOnlyToDynamicComponents) {
  loadPack("debug='true'");
  auto c = make(300, 40, "own");
  c->setType("static");
  // A phrase given to a static component is dropped, not kept for later: after the switch to
  // dynamic the component still shows its own text until setPhrase() is called again.
  c->setPhrase(*LanguagePack::getInstance().getPhrase("win", std::vector<std::string>{"5"}));
  c->setType("dynamic");
  sched.settle();
  EXPECT_EQ(c->textFieldInstance()->text(), "own");
  c->setPhrase(*LanguagePack::getInstance().getPhrase("win", std::vector<std::string>{"5"}));
  sched.settle();
  EXPECT_EQ(c->textFieldInstance()->text(), "Win 5");
  EXPECT_EQ(c->debugArea()->detailsField().text(), "P - win");

  // A live change fetches the phrase again with the same arguments.
  LanguagePack::getInstance().updateEntry(EntryKind::Phrase, parseXml(R"(<phrase id="win" text="Gain %1"/>)"));
  sched.settle();
  EXPECT_EQ(c->textFieldInstance()->text(), "Gain 5");
}

// A live change of an entry whose id reads as a number beyond the range of reals is no failure:
// it matches no component, and the components keep their texts.
TEST_F(MultilingualTextComponentTest, ALiveChangeOfAnOutOfRangeIdMatchesNothing) {
  LanguagePack::getInstance().setLanguageXML(parseXml(
      R"(<p><info id='en' debug='true'/><multitext id="7" text="Seven" qa="approved"/>
           <multitext id="1e999" text="Far"/></p>)"));
  auto c = make(300, 40);
  c->setId(7);
  sched.settle();
  bool updated = false;
  // The id 1e999 is well-formed as a number but exceeds the largest double, about 1.8e308. The
  // true result matters too: it shows that the entry was found and changed, so the unchanged text
  // of component 7 is not due to a rejected update.
  EXPECT_NO_THROW(updated = LanguagePack::getInstance().updateEntry(
                      EntryKind::Multitext, parseXml(R"(<multitext id="1e999" text="Farther"/>)")));
  EXPECT_TRUE(updated);
  sched.settle();
  EXPECT_EQ(c->textFieldInstance()->text(), "Seven");
}

TEST_F(MultilingualTextComponentTest, VerticalAlignmentTable) {
  for (const char* alignment : {"bottom", "center", "top"}) {
    auto c = make(300, 40);
    c->setAlignmentV(alignment);
    sched.settle();
    const auto& field = *c->textFieldInstance();
    // The expected place depends on the measured text height T, as fonts differ. With T = 24 in a
    // height of 40, bottom gives 40 - 24 - 4 = 12, center gives 20 - 12 - 3 = 5 and top gives 0.
    // The field then fills the rest, so its heights are 28, 35 and 40.
    const double T = field.textHeight();
    const double expected = alignment == std::string("bottom") ? 40 - T - 4
                            : alignment == std::string("center") ? 20 - T / 2 - (1 + 20.0 / 10)
                                                                 : 0;
    EXPECT_DOUBLE_EQ(field.y(), expected) << alignment;
    EXPECT_DOUBLE_EQ(field.height(), 40 - expected) << alignment;
  }
}

TEST_F(MultilingualTextComponentTest, TextThatDoesNotFitShrinksOrIsMarked) {
  const std::string wide = "A rather long line of text";
  loadPack("debug='true'", true);
  auto shrunk = make(120, 40);
  shrunk->setType("dynamic");
  shrunk->setText(wide);
  sched.settle();
  const auto& field = *shrunk->textFieldInstance();
  // With autoFontSize the size itself gives way, so the text fits its width and no border is
  // needed.
  EXPECT_LT(field.textFormat().size, 20);
  EXPECT_LE(field.textWidth(), field.width());
  EXPECT_FALSE(shrunk->debugArea()->borderVisible());

  // The new pack differs only in autoFontSize. The size reduction is now reported instead of
  // applied: the border shows, the overlay turns red and the details open with a minus sign.
  LanguagePack::destroyInstance();
  loadPack("debug='true'", false);
  auto marked = make(120, 40);
  marked->setType("dynamic");
  marked->setText(wide);
  sched.settle();
  EXPECT_TRUE(marked->debugArea()->borderVisible());
  EXPECT_EQ(tint(*marked), 0xFF9999u);
  EXPECT_EQ(marked->debugArea()->detailsField().text().substr(0, 1), "-");
}

// The steps down end at the first size at which the text fits, or at 0 or below when it fits at
// none. A field lays its text out at no more than TextFormat::MAX_SIZE, so the steps from any larger
// size end where the steps from just below it end, however large the size: 1e199 as well.
TEST_F(MultilingualTextComponentTest, AutomaticSizeEndsWhereTheStepsDownEndFromAnySize) {
  // Steps of one point keep the fraction of the starting size, so whole sizes are compared with
  // 999 and halves with 999.5. Rows 6 and 7 name themselves, which leaves them to the fit checks
  // alone. Adding 20 to 1e199 does not change the double, and neither would subtracting 1, so such
  // a size can't be stepped down one point at a time.
  const struct {
    double id;
    const char* adjustment;
    double start;   // fontSize 20 plus the adjustment
    double sameAs;  // the id whose steps it ends with
  } rows[] = {{1, "979", 999, 1},     {2, "1e199", 20 + 1e199, 1}, {3, "1000000", 1000020, 1},
              {4, "979.5", 999.5, 4}, {5, "1000.5", 1020.5, 4},    {6, "4", 24, 6},
              {7, "-6.25", 13.75, 7}};
  std::string entries;
  for (const auto& row : rows)
    entries += "<multitext id='" + numberText(row.id) + "' text='A rather long line of text' adjustsize='" +
               row.adjustment + "'/>";
  // A field the text fits at some size, and one it fits at none.
  const double heights[] = {40, 0.5};
  // The pass with automatic size fills this map and the pass without it reads it, so true has to
  // come first in the loop.
  std::map<std::pair<double, double>, double> ends;  // by height and id
  for (const bool autoFontSize : {true, false}) {
    SCOPED_TRACE(autoFontSize ? "shrunk to fit" : "marked with its fit reduction");
    LanguagePack::destroyInstance();
    LanguagePack::getInstance().setLanguageXML(parseXml(std::string("<p><info id='en' debug='true'") +
                                                        (autoFontSize ? " autoFontSize='true'" : "") + "/>" + entries +
                                                        "</p>"));
    for (const double height : heights)
      for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.adjustment << " in a field " << height << " high");
        auto c = make(120, height);
        c->setId(row.id);
        sched.settle();
        auto& field = *c->textFieldInstance();
        const auto overflows = [&] { return field.textWidth() > field.width() || field.textHeight() > field.height(); };
        // A reference into the map: the first pass stores its result through it, and the second
        // finds that result under the same height and id.
        double& end = ends[{height, row.id}];
        if (!autoFontSize) {
          EXPECT_EQ(field.textFormat().size, row.start);
          // Here the size stays at its start and the details open with the reduction that would
          // make the text fit: from 24 down to 10 would read "-14 ". Finding the string at
          // position 0 makes this a test of the beginning only.
          EXPECT_EQ(c->debugArea()->detailsField().text().rfind(numberText(end - row.start) + " ", 0), 0u)
              << c->debugArea()->detailsField().text();
          continue;
        }
        end = field.textFormat().size;
        // The row named by sameAs must stand earlier in the table or be the row itself, since
        // looking up an absent key would insert 0 and compare with that.
        EXPECT_EQ(end, (ends[{height, row.sameAs}]));
        if (height == heights[1]) {
          // When no size fits, the steps stop at the first value not above 0, which lies less than
          // one point below it: 999 ends at 0, and 13.75 ends at -0.25.
          EXPECT_TRUE(end <= 0 && end > -1) << end;
        } else {
          EXPECT_GT(end, 0);
          EXPECT_FALSE(overflows()) << "fits at " << end;
        }
        // Fitting alone would also be true of a size far too small. Going up by one point and
        // overflowing proves that the steps stopped at the first size that fits.
        TextFormat above = field.textFormat();
        above.size = end + 1;
        field.setTextFormat(above);
        EXPECT_TRUE(overflows()) << "overflows one point above, at " << above.size;
      }
  }
}

TEST_F(MultilingualTextComponentTest, WithoutADebugPackNoOverlayShows) {
  loadPack("");
  auto c = make(300, 40);
  c->setId(7);
  sched.settle();
  EXPECT_EQ(c->textFieldInstance()->text(), "Seven");
  // Without debug the overlay object still exists but has no parent, so it is not on display.
  EXPECT_EQ(c->debugArea()->parent(), nullptr);
  EXPECT_DOUBLE_EQ(c->x(), 0);  // "abc" moves it by 0
}

TEST_F(MultilingualTextComponentTest, DesignFontOverridesApplyInDesignModeOnly) {
  auto c = make(300, 40);
  c->setDesignFontOverride("Arial");
  c->setDesignFontBoldOverride("bold");
  c->setDesignFontItalicOverride("normal");
  sched.settle();
  const auto& format = c->textFieldInstance()->textFormat();
  EXPECT_EQ(format.font, "Arial");
  EXPECT_TRUE(format.bold);
  EXPECT_FALSE(format.italic);
  // A font named by an override is drawn without embedded fonts, and the overlay's label adds only
  // the style that is on, here bold.
  EXPECT_FALSE(c->textFieldInstance()->embedFonts());
  EXPECT_EQ(c->debugArea()->embeddedFontsField().text(), "Arial (Bold)");

  loadPack("debug='true'");  // a plain pack: the component keeps its own font
  c->refresh();
  EXPECT_EQ(c->textFieldInstance()->textFormat().font, "Arial");
}

}  // namespace
}  // namespace vt
