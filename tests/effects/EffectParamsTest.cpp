/*
 * Checks how a settings record is turned into a list of tween stages. The tests pass shared
 * records to EffectParams::Get and look at both the returned list and the record itself, because
 * Get writes defaults back into it. The effect name picks the first stage, the during text adds
 * tokens to that stage, and the after text can append a further one. A refused name logs and
 * throws, while a missing name logs and returns null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/EffectParams.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

EffectSettingsPtr settings(std::initializer_list<std::pair<const std::string, StageValue>> values) {
  return std::make_shared<EffectSettings>(values);
}

// A complete record as most screens give it: an item of 200x100 at (10, 20) going to (110, 70).
EffectSettingsPtr typical(const std::string& effect) {
  // The record has no strength, glowSize or tFunction, so tests built on it also see how Get
  // treats those keys when they are absent.
  return settings({{"effect", effect}, {"startX", 10.0}, {"startY", 20.0}, {"endX", 110.0}, {"endY", 70.0},
                   {"sizeX", 200.0}, {"sizeY", 100.0}, {"duration", 900.0}, {"during", ""}, {"after", ""},
                   {"color", double(0xFF00FF)}});
}

std::vector<std::string> effects(const TweenStageList& list) {
  std::vector<std::string> texts;
  for (const auto& stage : list) texts.push_back(stage->textOr("effect"));
  return texts;
}

TEST(EffectParamsGet, WritesDefaultsBackIntoTheSettings) {
  struct Case {
    std::string effect;
    StageValue strength, duration;
    double strengthAfter, durationAfter;
  };
  // Absent and zero durations become 1000, but -100 is kept. A strength of 100000 stays and 100001
  // falls back to 100, so the limit is inclusive. A zero strength depends on the effect: glow
  // keeps 0, spriteAnim gets 1000.
  const std::vector<Case> cases = {
      {"rotate ", {}, {}, 360, 1000},          {"rotate ", 100001.0, 0.0, 100, 1000},
      {"rotate ", 100000.0, -100.0, 100000, -100}, {"glow ", 0.0, 250.0, 0, 250},
      {"spriteAnim ", 0.0, 250.0, 1000, 250},  {"shake_SF ", std::string("x"), 250.0, 12, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    auto s = settings({{"effect", c.effect}, {"strength", c.strength}, {"duration", c.duration}, {"spriteFrames", 0.0}});
    ASSERT_NE(EffectParams::Get(s), nullptr);
    EXPECT_EQ(s->number("strength"), c.strengthAfter);
    EXPECT_EQ(s->number("duration"), c.durationAfter);
    // The "?" fallback tells a key that was not written from one written as empty text.
    EXPECT_EQ(s->textOr("during", "?"), "");
    EXPECT_EQ(s->textOr("after", "?"), "");
    EXPECT_EQ(s->number("spriteFrames"), 1);
    // Presence is checked first, because a false flag alone would not prove that the key was
    // written.
    ASSERT_TRUE(s->has("reverse"));
    EXPECT_FALSE(s->flag("reverse"));
  }
}

TEST(EffectParamsGet, MatchesNamesByTheTableOrder) {
  // A name need not equal its stage text: "rotateShake " lands on the rotate stage and
  // "scrollImage " on "pan move  ". The doubled space is where the during text is joined on, as in
  // "rotate  glow ".
  const std::vector<std::pair<std::string, std::string>> accepted = {
      {"rotate", "rotate  "},         {"rotateShake ", "rotate  "},     {"delay_SF ", "delay "},
      {"shakeXY ", "shakeXY  move "}, {"scaleBulgeX ", "scaleX  "},      {"invisible_SF ", "invisible  "},
      {"fadeDown ", "fadeDown  "},    {"glowModulate ", "glowModulate  "}, {"burstX ", "burstX  "},
      {"reset ", "reset "},           {"scrollImage ", "pan move  "},
  };
  for (const auto& [name, firstEffect] : accepted) {
    SCOPED_TRACE(name);
    auto list = EffectParams::Get(typical(name));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->front()->textOr("effect"), firstEffect);
  }
  LogCapture capture;
  for (const std::string name : {"dim", "pointBurst", "shakeSlowX ", "Rotate "}) {
    SCOPED_TRACE(name);
    auto s = typical(name);
    s->remove("duration");
    EXPECT_THROW(EffectParams::Get(s), FatalError);
    EXPECT_TRUE(capture.contains(" error getting Tween parameters for '" + name +
                                 "'  NOTE - Effect names  should end with a space character"));
    EXPECT_EQ(s->number("duration"), 1000);  // written back although the name is refused
  }
  // With no effect key there is no name to refuse, so the result is a null list instead of an
  // exception.
  auto empty = settings({{"duration", 5.0}});
  EXPECT_EQ(EffectParams::Get(empty), nullptr);
  EXPECT_TRUE(capture.contains("Effect name not specified. Empty string or Null used in parameter array : "));
}

TEST(EffectParamsGet, CallbackSettingsBecomeTheOneStageUnchanged) {
  auto s = settings({{"effect", "specialFunctionEffect "}, {"duration", 0.0}, {"after", "reset "},
                     {"effectFunction", "com.brevanox.vantrello.SupportGame.OnHugeWin"}});
  // A copy is needed here: s is shared with the list, so comparing it with itself later would
  // prove nothing.
  const EffectSettings before = *s;
  auto list = EffectParams::Get(s);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ(list->front(), s);
  EXPECT_EQ(*s, before);
}

TEST(EffectParamsGet, ModifiersAddTokensOffListsAndAfterStages) {
  struct Case {
    std::string effect, during, after;
    std::vector<std::string> texts;
    double glowSize, dimLevel;
    bool hide;
  };
  // Glow in both during and after gives one stage, not two. Tokens come out in a fixed order, so
  // "dim ,blur ,glow " becomes "glow blur dim ". In a during text, "SP Off" zeroes the first
  // stage's glowSize. "SP hideAtEnd " sets a flag on the first stage and adds no stage, but the
  // flag stays false when during holds an off list.
  const std::vector<Case> cases = {
      {"rotate ", "glow ", "glow ", {"rotate  glow "}, 14, 0.5, false},
      {"rotate ", "", "reset ", {"rotate  ", "reset "}, 14, 0.5, false},
      {"rotate ", "", "SP Off ,glow  ", {"rotate  ", "glow "}, 14, 0.5, false},
      {"rotate ", "SP Off ,dim ,blur ,glow ", "", {"rotate glow blur dim "}, 0, 1, false},
      {"rotate ", "SP Off ,glow  ", "SP hideAtEnd ", {"rotate glow "}, 0, 0.5, false},
      {"rotate ", "fadeUp fadeDown ", "", {"rotate  fadeUp fadeDown "}, 14, 0, false},
      {"rotate ", "", "SP hideAtEnd ", {"rotate  "}, 14, 0.5, true},
      {"reset ", "glow ", "reset ", {"reset "}, NAN, NAN, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect + "/" + c.during + "/" + c.after);
    auto s = typical(c.effect);
    s->set("during", c.during);
    s->set("after", c.after);
    auto list = EffectParams::Get(s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(effects(*list), c.texts);
    const TweenStageParams& first = *list->front();
    // NAN marks rows whose first stage is not checked for these values; it needs isnan because NAN
    // compares unequal even to itself.
    if (!std::isnan(c.glowSize)) {
      EXPECT_DOUBLE_EQ(first.number("glowSize"), c.glowSize);
      EXPECT_DOUBLE_EQ(first.number("dimLevel"), c.dimLevel);
      EXPECT_EQ(first.flag("hideAtEnd"), c.hide);
    }
    if (list->size() > 1) {
      EXPECT_EQ(list->back()->number("duration"), 1);
      EXPECT_EQ(list->back()->number("color"), 0xFF00FF);
    }
  }
  // The table reads glowSize from the first stage, where it stays 14. An off list in the after
  // text acts on the appended stage, so that one is checked here.
  auto off = typical("rotate ");
  off->set("after", "SP Off ,glow  ");
  EXPECT_EQ(EffectParams::Get(off)->back()->number("glowSize"), 0);
}

TEST(EffectParamsGet, ChainsAppendToTheGivenList) {
  auto first = typical("move ");
  first->set("after", "reset ");
  auto list = EffectParams::Get(first);
  // Passing the earlier list appends to it and returns the same pointer. The new stage goes behind
  // the first effect's own "reset " stage.
  auto same = EffectParams::Get(typical("fadeUp "), list);
  EXPECT_EQ(same, list);
  EXPECT_EQ(effects(*list), (std::vector<std::string>{"move  ", "reset ", "fadeUp  "}));
}

// Keys left out of the caller's record are written as present without a value; keys a stage does
// not list are not written at all.
TEST(EffectParamsGet, StagesCarryExactlyTheirKeys) {
  auto sparse = settings({{"effect", "rotate "}, {"duration", 300.0}});
  // The list is kept in a variable because it owns the stage that the reference below points into.
  auto rotateList = EffectParams::Get(sparse);
  const TweenStageParams& rotate = *rotateList->front();
  ASSERT_TRUE(rotate.has("tFunction"));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*rotate.find("tFunction")));
  EXPECT_EQ(rotate.size(), 19u);  // the full set of 16 and changeAngle, originX, originY
  auto hop = EffectParams::Get(typical("hop_SF "));
  EXPECT_FALSE((*hop)[0]->has("tFunction"));
  EXPECT_FALSE((*hop)[1]->has("tFunction"));
  EXPECT_FALSE((*hop)[1]->has("glowSize"));
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(EffectParamsAddEffect, BuildsTheSettingsFromItsArguments) {
  // The second rectangle supplies the end position; its zero size is not used for the origin. The
  // origin is half of the first rectangle's size, 100x50 giving (50, 25), without its position
  // added.
  auto list = EffectParams::AddEffect("rotate ", {10, 20, 100, 50}, {30, 40, 0, 0}, 90, 500);
  ASSERT_EQ(list->size(), 1u);
  const TweenStageParams& s = *list->front();
  EXPECT_EQ((std::vector<double>{s.number("startX"), s.number("startY"), s.number("endX"), s.number("endY")}),
            (std::vector<double>{10, 20, 30, 40}));
  EXPECT_EQ(s.number("changeAngle"), 90);
  EXPECT_EQ(s.number("originX"), 50);
  EXPECT_EQ(s.number("originY"), 25);
  EXPECT_EQ(s.number("color"), 0x7F7F7F);
  EXPECT_EQ(s.number("duration"), 500);
  EXPECT_EQ(s.number("spriteStartFrame"), 0);
}

}  // namespace
}  // namespace vt
