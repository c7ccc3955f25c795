// Both pick screens' text styles and layer captions against tables typed in here, field by field:
// the font records of the captions, the text effects of the windows, the caption rows of the
// layers and the texts of the 'ZUV OVOD URO' screen.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "games/pick2/SubAdvancedPick2.h"
#include "games/pick2/SubAdvancedPick2Layers.h"
#include "games/pick2/SubAdvancedPick2Look.h"
#include "games/pick3/SubAdvancedPick3Tables.h"

namespace vt {
namespace {

using Value = std::variant<double, bool, std::string>;
using Expected = std::vector<std::pair<std::string, Value>>;

void expectRecord(const char* name, const FontFxSettings& record, const Expected& expected) {
  for (const auto& [key, value] : expected) {
    EXPECT_TRUE(record.has(key)) << name << " lacks " << key;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, double>) {
            EXPECT_EQ(record.number(key, -12345), v) << name << " " << key;
          }
          if constexpr (std::is_same_v<T, bool>) {
            EXPECT_EQ(record.flag(key, !v), v) << name << " " << key;
          }
          if constexpr (std::is_same_v<T, std::string>) {
            EXPECT_EQ(record.text(key, "?"), v) << name << " " << key;
          }
        },
        value);
  }
}

// A window text effect: spacing, thickness and the three outline and shadow effects.
Expected textEffect(double spacing, double thickness, std::vector<double> shadow, std::vector<double> outline,
                    std::vector<double> inner) {
  return {{"Spacing", spacing},
          {"Thickness", thickness},
          {"DropShadowDepth", shadow[0]},
          {"DropShadowBlur", shadow[1]},
          {"DropShadowColor", shadow[2]},
          {"DropShadowTransparency", shadow[3]},
          {"OutLineSize", outline[0]},
          {"OutLineColor", outline[1]},
          {"InnerOutLineSize", inner[0]},
          {"InnerOutLineColor", inner[1]}};
}

// A caption font: face, colour, size, flags, leading, bevel and a text effect of spacing 0 and
// thickness 0.
Expected font(const std::string& face, double colour, double size, std::vector<double> shadow,
              std::vector<double> outline, std::vector<double> inner, std::vector<double> bevel) {
  Expected record = textEffect(0, 0, std::move(shadow), std::move(outline), std::move(inner));
  record.insert(record.end(), {{"font", face},
                               {"colour", colour},
                               {"fontSize", size},
                               {"Bold", false},
                               {"Italic", false},
                               {"EmbedFont", true},
                               {"leading", 0.0},
                               {"BevelSize", bevel[0]},
                               {"BevelHighLightColor", bevel[1]},
                               {"BevelShadowColor", bevel[2]}});
  return record;
}

TEST(PickScreenTables, TextStyleRecords) {
  using Zuv = SubAdvancedPick2Look;
  using Gamble = SubAdvancedPick3Tables;
  const struct {
    const char* name;
    const FontFxSettings& record;
    Expected expected;
  } records[] = {
      {"zuv gameFontFX0", Zuv::gameFontFX0(),
       font("Arial Black", 0xFFFFFF, 20, {2, 4, 0x000000, 1}, {1, 0x000000}, {0, 0x000000},
            {0, 0xFFFFFF, 0x000000})},
      {"zuv gameFontFX1", Zuv::gameFontFX1(),
       font("Arial Black", 0xD20000, 18, {0, 0, 0x000000, 1}, {0, 0x000000}, {0, 0x000000},
            {0, 0xFFFFFF, 0x000000})},
      {"zuv fs1FxSettings", Zuv::fs1FxSettings(), textEffect(0, 0, {0, 3, 0x000000, 1}, {1, 0x000000}, {0, 0xFFFFFF})},
      {"zuv fs2FxSettings", Zuv::fs2FxSettings(), textEffect(-4, 0, {1, 10, 0xFFB000, 1}, {1, 0xFFD000}, {0, 0xFFB000})},
      {"gamble gameFontFX0", Gamble::gameFontFX0(),
       font("Arial Black", 0xCA0000, 28, {1, 0, 0x000000, 1}, {0, 0x820000}, {0, 0x000000},
            {2, 0xFFA4A4, 0x930000})},
      {"gamble gameFontFX1", Gamble::gameFontFX1(),
       font("Arial Black", 0xDFDFDF, 24, {1, 0, 0x000000, 1}, {0, 0x000000}, {0, 0x000000},
            {2, 0xFFFFFF, 0x6F6F6F})},
      {"gamble gameFontFX2", Gamble::gameFontFX2(),
       font("Arial Black", 0xCA0000, 28, {3, 2, 0x000000, 1}, {0, 0x000000}, {0, 0x000000},
            {2, 0xFFA4A4, 0x930000})},
      {"gamble fs1FxSettings", Gamble::fs1FxSettings(),
       textEffect(0, 0, {0, 0, 0xE60000, 1}, {0, 0xE60000}, {0, 0xE60000})},
      {"gamble fs2FxSettings", Gamble::fs2FxSettings(),
       textEffect(-2, 0, {0, 1, 0xFFB000, 1}, {1, 0xFFD000}, {0, 0xFFB000})},
  };
  for (const auto& r : records) expectRecord(r.name, r.record, r.expected);
}

// One layer row's place and caption; a font of none is the screen's caption font.
struct CaptionRow {
  int layer;
  int x, y;
  std::string label;
  int size;
  bool center;
  int offsetX, offsetY;
  int maxX, maxY;
  const FontFxSettings* font;
};

// The listed rows have their place and caption; every other row has no caption and, when
// `othersAtOrigin`, stands at the origin without a clip size.
void expectCaptions(const char* screen, const std::vector<PickLayer>& rows, const std::vector<CaptionRow>& captioned,
                    const FontFxSettings& screenFont, bool othersAtOrigin) {
  ASSERT_EQ(rows.size(), 20u) << screen;
  for (int layer = 0; layer < 20; ++layer) {
    const PickLayerPosition& p = rows[static_cast<std::size_t>(layer)].position;
    CaptionRow expected{layer, 0, 0, "", 0, false, 0, 0, 0, 0, &screenFont};
    bool listed = false;
    for (const CaptionRow& row : captioned)
      if (row.layer == layer) expected = row, listed = true;
    SCOPED_TRACE(std::string(screen) + " layer " + std::to_string(layer));
    if (listed || othersAtOrigin) {
      EXPECT_EQ(p.xPos, expected.x);
      EXPECT_EQ(p.yPos, expected.y);
      EXPECT_EQ(p.width, 0);
      EXPECT_EQ(p.height, 0);
      EXPECT_FALSE(p.nominalScaling);
      EXPECT_FALSE(p.centerOrigin);
    }
    EXPECT_EQ(p.labelText.string(), expected.label);
    EXPECT_EQ(p.labelFontSize, expected.size);
    EXPECT_EQ(p.labelCenter, expected.center);
    EXPECT_EQ(p.labelTextOffsetX, expected.offsetX);
    EXPECT_EQ(p.labelTextOffsetY, expected.offsetY);
    EXPECT_EQ(p.labelMaxTextScaleX, expected.maxX);
    EXPECT_EQ(p.labelMaxTextScaleY, expected.maxY);
    EXPECT_EQ(p.labelFont ? p.labelFont : &screenFont, expected.font);
  }
}

TEST(PickScreenTables, LayerCaptionRows) {
  using Zuv = SubAdvancedPick2Look;
  using Gamble = SubAdvancedPick3Tables;
  // The 'ZUV OVOD URO' screen's captioned layers are foregrounds 10 to 12; its captions draw in
  // gameFontFX0.
  expectCaptions("zuv foreground", SubAdvancedPick2Layers::foregrounds(),
                 {{10, 813, 1, "BONUS WIN", 32, true, 0, 0, 0, 0, &Zuv::gameFontFX0()},
                  {11, 15, 0, "PICKS LEFT", 32, true, 0, 0, 0, 0, &Zuv::gameFontFX0()},
                  {12, 883, 544, "Turbo", 0, true, 0, 0, 0, 0, &Zuv::gameFontFX0()}},
                 Zuv::gameFontFX0(), false);
  expectCaptions("zuv backdrop", SubAdvancedPick2Layers::backdrops(), {}, Zuv::gameFontFX0(), false);
  // The gamble's captioned layers are backdrops 0 to 3 and 5; it has no foreground row. Backdrop 5
  // states the odds of each pick as the cards are dealt.
  expectCaptions(
      "gamble backdrop", Gamble::backDropRows(),
      {{0, 211, 346,
        "If you get a face card in the same\ncolour as the back of the card\nyour WIN will be doubled each time.", 33,
        true, 0, 72, 100, 100, &Gamble::gameFontFX0()},
       {1, 148, -120, "TO GAMBLE PICK A CARD", 31, true, 0, 60, 0, 100, &Gamble::gameFontFX2()},
       {2, 2, 442, "Press At Any Time", 24, true, 0, -17, 100, 0, &Gamble::gameFontFX1()},
       {3, -1, 408, "OR PRESS COLLECT TO RETURN WITHOUT GAMBLING\n\n", 24, true, 0, 2, 0, 0, &Gamble::gameFontFX2()},
       {5, 9, 9, "Gamble odds\nper pick:\n1/2, 4/9,\n3/8, 2/7", 18, false, 6, 10, 0, 0, &Gamble::gameFontFX1()}},
      Gamble::gameFontFX0(), true);
  expectCaptions("gamble foreground", Gamble::foreGroundRows(), {}, Gamble::gameFontFX0(), true);
}

TEST(PickScreenTables, ZuvTexts) {
  const struct {
    const TString& text;
    const char* expected;
  } texts[] = {
      {SubAdvancedPick2::BAD_LUCK_MESSAGE, "Bad Luck"},
      {SubAdvancedPick2::FREE_PLAYS_MESSAGE, "{0} Plays, X{1}"},
      {SubAdvancedPick2::FREE_PLAYS_WON_MESSAGE, "YOU WIN {0} FREE PLAYS AT X{1}"},
      {SubAdvancedPick2::DUAL_PICK_END_GAME_MESSAGE, "X{1}, WINNING {0}"},
      {SubAdvancedPick2::WIN_CAPTION, "X{0}"},
      {SubAdvancedPick2::REVEAL_LETTER, "T"},
      {SubAdvancedPick2::FINAL_WIN_CAPTION, "ZUV OVOD URO BONUS !\nYOU WON\n "},
  };
  for (const auto& t : texts) EXPECT_EQ(t.text.string(), t.expected);
}

}  // namespace
}  // namespace vt
