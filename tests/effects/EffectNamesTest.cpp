/*
 * Builds effect settings for one named effect at a time, has EffectParams::Get expand them into a
 * list of tween stages, and compares the stages' tokens, positions, scales and durations with
 * worked values. The item starts and ends at the same point unless a test changes it, so a
 * computed offset comes from the effect's name, the item's size or the strength. Get can also
 * write into the settings it is given, so some tests keep the pointer and read it again after the
 * call. Effect names and tokens are compared with their spaces, including doubled and trailing
 * ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/EffectParams.h"

namespace vt {
namespace {

// Each call makes a new object, so what Get writes back for one effect cannot leak into the next
// case.
EffectSettingsPtr named(const std::string& effect, double w, double h, double strength, double duration = 1000) {
  return std::make_shared<EffectSettings>(EffectSettings{{"effect", effect}, {"startX", 10.0}, {"startY", 20.0},
                                                         {"endX", 10.0}, {"endY", 20.0}, {"sizeX", w},
                                                         {"sizeY", h}, {"strength", strength},
                                                         {"duration", duration}});
}

// Values come in stage order, so comparing the result with a list checks the number of stages as
// well.
std::vector<double> numbers(const TweenStageList& list, const std::string& key) {
  std::vector<double> values;
  for (const auto& stage : list) values.push_back(stage->number(key));
  return values;
}

TEST(EffectNames, PanNamesMoveAWindowOverTheStandingItem) {
  auto up = EffectParams::Get(named("panUp_S ", 121, 80, 100));
  ASSERT_EQ(up->size(), 1u);
  const TweenStageParams& s = *up->front();
  EXPECT_EQ(s.textOr("effect"), "panMove  ");
  // The window takes its height from the strength, 100, and not from the item's 80; its width
  // stays the item's 121.
  EXPECT_EQ(*s.rect("startView"), (Rectangle{0, 0, 121, 100}));
  EXPECT_EQ((std::vector<double>{s.number("startX"), s.number("startY"), s.number("endX"), s.number("endY")}),
            (std::vector<double>{0, -100, 0, 0}));
  // The start and end now hold the window's offsets, from -100 to 0, so the item's own place (10,
  // 20) travels in pLocationX and pLocationY.
  EXPECT_EQ(s.number("pLocationX"), 10);
  EXPECT_EQ(s.number("pLocationY"), 20);
  auto right = EffectParams::Get(named("panRight_S ", 121, 80, 40));
  EXPECT_EQ(*right->front()->rect("startView"), (Rectangle{0, 0, 40, 80}));
  EXPECT_EQ(right->front()->number("endX"), -40);

  auto pop = EffectParams::Get(named("popUp_S ", 121, 80, 100, 600));
  EXPECT_EQ(numbers(*pop, "duration"), (std::vector<double>{250, -200, 510, -200, 250}));
  EXPECT_EQ(pop->back()->textOr("tFunction"), "linear");
}

TEST(EffectNames, MotionNamesSplitThePathAndShakeAboutTheStart) {
  auto s = named("hop_SF ", 50, 100, 20);
  // With the path at zero, the -20 expected below is the strength alone, taken upwards.
  s->set("startX", 0.0), s->set("startY", 0.0), s->set("endX", 0.0), s->set("endY", 0.0);
  auto hop = EffectParams::Get(s);
  EXPECT_EQ(numbers(*hop, "duration"), (std::vector<double>{750, 250}));
  EXPECT_EQ((*hop)[0]->number("endY"), -20);
  EXPECT_EQ((*hop)[1]->number("startY"), -20);

  auto glowing = named("shootUp_SF ", 50, 100, 20);
  glowing->set("during", "glow ");
  auto shoot = EffectParams::Get(glowing);
  ASSERT_EQ(shoot->size(), 4u);
  EXPECT_EQ(shoot->front()->textOr("effect"), "moveYBeforeLinearX , scale glow ");
  EXPECT_TRUE(shoot->back()->flag("hideAtEnd"));
  // The first three stages share the 1000 ms asked for; the hiding stage adds 1 ms on top.
  EXPECT_EQ(numbers(*shoot, "duration"), (std::vector<double>{200, 500, 300, 1}));

  auto shake = named("shakeXY ", 50, 100, 20);
  shake->set("endX", 99.0);
  shake->set("during", "glow ");
  EXPECT_EQ(EffectParams::Get(shake)->front()->textOr("effect"), "shakeXY  move ");
  EXPECT_EQ(shake->number("endX"), 10);  // written back as the start
  // A move named in "during" keeps the end point: 99 survives here, while with only a glow it was
  // overwritten by the start, 10.
  auto travelling = named("shakeXY ", 50, 100, 20);
  travelling->set("endX", 99.0);
  travelling->set("during", "moveLinear ");
  EXPECT_EQ(EffectParams::Get(travelling)->front()->textOr("effect"), "shakeXY  moveLinear ");
  EXPECT_EQ(travelling->number("endX"), 99);
}

TEST(EffectNames, RotationAndScalingNamesChooseTheirPivots) {
  // NAN in a scale field means that the row makes no claim about that value.
  struct Case {
    std::string name;
    double w, h, strength;
    std::string token;
    double originX, originY, startX, startY, scaleStart, scaleChange, angle;
  };
  // Resetting scales start at strength / 100 and change by the rest up to 1: strength 50 gives 0.5
  // and 0.5. The start moves with the pivot: for scaleXResetFromCenter, 10 + 100 * (1 - 0.5) = 60,
  // while startY stays 20 because only X scales.
  const std::vector<Case> cases = {
      {"rotateBottomOffset ", 100, 200, 360, "rotate  ", 50, 150, 10, 20, NAN, NAN, 360},
      {"rotateReverseLeft ", 100, 200, 90, "rotate  ", 0, 100, 10, 20, NAN, NAN, -90},
      {"scaleResetFromCenter ", 200, 100, 0, "scale  ", 100, 50, 110, 70, 0, 1, 360},
      {"scaleXResetFromCenter ", 200, 100, 50, "scaleX  ", 100, 50, 60, 20, 0.5, 0.5, 360},
      {"scaleResetFromBottom ", 200, 100, 0, "scale  ", 0, 100, 10, 120, 0, 1, 360},
      {"scaleFromCenter ,rotate ", 200, 100, 20, "scale   rotate ", 100, 50, 10, 20, 1, 0.2, 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = EffectParams::Get(named(c.name, c.w, c.h, c.strength));
    // A failed assertion here leaves the whole test, so the rows after it are not tried.
    ASSERT_EQ(list->size(), 1u);
    const TweenStageParams& s = *list->front();
    EXPECT_EQ(s.textOr("effect"), c.token);
    EXPECT_DOUBLE_EQ(s.number("originX"), c.originX);
    EXPECT_DOUBLE_EQ(s.number("originY"), c.originY);
    EXPECT_DOUBLE_EQ(s.number("startX"), c.startX);
    EXPECT_DOUBLE_EQ(s.number("startY"), c.startY);
    // NAN equals nothing, itself included, so comparing it would fail every row that leaves the
    // value out.
    if (!std::isnan(c.scaleStart)) {
      EXPECT_DOUBLE_EQ(s.number("scaleStart"), c.scaleStart);
    }
    if (!std::isnan(c.scaleChange)) {
      EXPECT_DOUBLE_EQ(s.number("scaleChange"), c.scaleChange);
    }
    EXPECT_DOUBLE_EQ(s.number("changeAngle"), c.angle);
  }
}

TEST(EffectNames, ZoomEasingsPopUpSplitAndDelayTokens) {
  auto zoom = named("zoomUpShrinkDown ", 100, 100, 10, 900);
  auto list = EffectParams::Get(zoom);
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ((*list)[0]->textOr("tFunction"), "easeOutBack");
  EXPECT_EQ((*list)[2]->textOr("tFunction"), "easeOutCubic");
  // The easing picked for the last stage is also written back into the settings.
  EXPECT_EQ(zoom->textOr("easing"), "easeOutCubic");
  EXPECT_DOUBLE_EQ((*list)[2]->number("startX"), 10 + 45);
  auto plain = named("zoomUpShrinkDown ", 100, 100, 10);
  plain->set("easing", "");
  auto plainList = EffectParams::Get(plain);
  EXPECT_EQ((*plainList)[0]->textOr("tFunction", "?"), "");
  EXPECT_EQ((*plainList)[2]->textOr("tFunction", "?"), "");

  for (const auto& [during, first, second] :
       {std::tuple{"glow playSWFfrom ", "scaleY  playSWFfrom ", "moveLinear  glow "},
        std::tuple{"glow loopSWFfastfrom ", "scaleY  loopSWFfastfrom ", "moveLinear  glow "},
        std::tuple{"glow ", "scaleY ", "moveLinear  glow "}}) {
    // The clip token goes with the first stage and the glow with the second, whichever order
    // "during" lists them in.
    SCOPED_TRACE(during);
    auto pop = named("popUp ", 100, 60, 100);
    pop->set("during", during);
    auto stages = EffectParams::Get(pop);
    EXPECT_EQ((*stages)[0]->textOr("effect"), first);
    EXPECT_EQ((*stages)[1]->textOr("effect"), second);
    // The start is lowered by half the item's height: 20 + 60 / 2 = 50.
    EXPECT_EQ((*stages)[0]->number("startY"), 20 + 30);
  }

  // A delay drops the glow but keeps the visibility and clip tokens.
  for (const auto& [during, text] : {std::pair{"glow ", "delay "}, std::pair{"invisible ", "delay invisible "},
                                     std::pair{"forceVisible autoPlaySWF ", "delay forceVisible  autoPlaySWF "}}) {
    auto delay = named("delay_SF ", 100, 60, 0);
    delay->set("during", during);
    EXPECT_EQ(EffectParams::Get(delay)->front()->textOr("effect"), text);
  }
  auto glowModulate = named("glowModulate ", 100, 60, 100);
  glowModulate->set("during", "glow  showSWFframe ");
  auto glowStage = EffectParams::Get(glowModulate)->front();
  EXPECT_EQ(glowStage->textOr("effect"), "glowModulate ");
  EXPECT_EQ(glowStage->number("blinkRate"), 500);
  // A NAN strength is replaced by 20, which is written back and so can be read from the settings
  // after Get.
  auto flash = named("flash_F ", 100, 60, NAN);
  EXPECT_DOUBLE_EQ(EffectParams::Get(flash)->front()->number("blinkRate"), 10000.0 / 21);
  EXPECT_EQ(flash->number("strength"), 20);
  auto reset = named("reset ", 100, 60, 0);
  // Naming the same effect in "after" adds no second stage.
  reset->set("after", "reset ");
  EXPECT_EQ(EffectParams::Get(reset)->size(), 1u);
}

}  // namespace
}  // namespace vt
