/*
 * Checks what the effect tokens do to an item's position, rotation, scale, filters, colour and
 * alpha at chosen times. A virtual clock drives the player: a test starts a stage, advances the
 * clock and reads the item. Most tests run at one frame per millisecond so that a sample falls on
 * an exact stage time, and a few go back to 30 frames per second. The last test covers stages that
 * call a registered function.
 */
#include <cmath>

#include "MTweenFixture.h"
#include "effects/EffectFunctionCallback.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace vt {
namespace {

// The token arithmetic is checked at exact stage times: a frame every millisecond.
class MTweenSteps : public MTweenFixture {
 protected:
  MTweenSteps() { sched.setFrameRate(1000); }
};

// Samples a value at given times of a one-stage effect started at time 0.
class Sampler {
 public:
  // The listener is added before the start so that it catches the moment the stage clock begins.
  // It captures this object, so the sampler must stay in place while the player can still send
  // that event.
  Sampler(MTweenFixture& f, TweenStagePtr stage) : _f(f) {
    _f.tween->addEventListener(MTween::STARTED_TWEENING, [this](Event&) { _begin = _f.sched.now(); });
    _f.tween->start(MTweenFixture::list({stage}));
    _f.sched.advance(1);  // the first frame sets the stage up and starts its clock
  }
  // Moves to `ms` of stage time.
  void at(Millis ms) { _f.sched.advance(_begin + ms - _f.sched.now()); }

 private:
  MTweenFixture& _f;
  Millis _begin = 0;
};

TEST_F(MTweenSteps, MoveTokensFollowTheirCurves) {
  // The easing name is given to show that moveLinear ignores it: easeInQuad would put x at 25
  // half-way instead of 50.
  Sampler s(*this, stage({{"effect", "moveLinear "}, {"startX", 0.0}, {"startY", 0.0}, {"endX", 100.0}, {"endY", 50.0},
                          {"duration", 1000.0}, {"tFunction", "easeInQuad"}}));
  s.at(500);
  EXPECT_NEAR(item->x(), 50, 1e-9);
  EXPECT_NEAR(item->y(), 25, 1e-9);

  auto overshoot = std::make_shared<MTween>(item);
  overshoot->start(list({stage({{"effect", "move "}, {"startX", 0.0}, {"startY", 0.0}, {"endX", 100.0}, {"endY", 50.0},
                                {"duration", 1000.0}, {"tFunction", "easeOutBack"}})}));
  double highest = 0;
  // 40 steps of 34 ms make 1360 ms, enough to pass the end of the 1000 ms stage.
  for (int i = 0; i < 40; ++i) {
    sched.advance(34);
    highest = std::max(highest, item->x());
  }
  EXPECT_GT(highest, 100);
  EXPECT_DOUBLE_EQ(item->x(), 100);
}

TEST_F(MTweenSteps, ShakeJittersOnWholePixelsAboutTheStart) {
  sched.setFrameRate(30);
  auto random = std::make_shared<ScriptedRandom>(std::vector<double>{});
  // The numbers alternate between the lowest and nearly the highest draw. With an adjustment of 20
  // about 50, a draw of 0 gives 40, and 0.999 gives 19.98, cut to 19, hence 59.
  for (int i = 0; i < 200; ++i) random->push(i % 2 ? 0.999 : 0.0);
  ScopedRandom scoped(random);
  tween->start(list({stage({{"effect", "shakeX  move "}, {"startX", 50.0}, {"startY", 50.0}, {"endX", 50.0},
                            {"endY", 50.0}, {"adjustment", 20.0}, {"duration", 1000.0}})}));
  double low = 1000, high = -1000;
  for (int i = 0; i < 20; ++i) {
    sched.advance(34);
    low = std::min(low, item->x()), high = std::max(high, item->x());
    EXPECT_EQ(item->y(), 50);
  }
  EXPECT_EQ(low, 40);
  EXPECT_EQ(high, 59);
}

TEST_F(MTweenSteps, RotateAndScaleKeepTheirPivotInPlace) {
  item->setX(200);
  item->setY(100);
  // The pivot is remembered in global coordinates, (250, 125) here. Position must change along
  // with rotation and scale to hold it there.
  const Point centre = item->localToGlobal({50, 25});
  Sampler s(*this, stage({{"effect", "rotate "}, {"changeAngle", 360.0}, {"originX", 50.0}, {"originY", 25.0},
                          {"duration", 900.0}}));
  for (Millis at : {300, 600, 900}) {
    s.at(at);
    const Point now = item->localToGlobal({50, 25});
    EXPECT_NEAR(now.x, centre.x, 1e-6);
    EXPECT_NEAR(now.y, centre.y, 1e-6);
  }
  // A full turn may be reported as 0 or 360; the remainder treats both as the same.
  EXPECT_NEAR(std::fmod(item->rotation() + 360, 360), 0, 1e-6);
  // The first player is stopped so that it no longer writes to the item that the second one
  // scales.
  tween->stop();

  auto grow = std::make_shared<MTween>(item);
  grow->start(list({stage({{"effect", "scale "}, {"scaleStart", 1.0}, {"scaleChange", 0.2}, {"originX", 50.0},
                           {"originY", 25.0}, {"duration", 300.0}})}));
  sched.advance(400);
  // The end scale is start plus change, with a small extra of 0.000001 that the player leaves in.
  EXPECT_NEAR(item->scaleX(), 1.2 + 1e-6, 1e-9);
  const Point after = item->localToGlobal({50, 25});
  EXPECT_NEAR(after.x, centre.x, 1e-4);
  EXPECT_NEAR(after.y, centre.y, 1e-4);
}

TEST_F(MTweenSteps, FlipTurnsWholeTimesAndEndsAtTheSavedScale) {
  struct Case {
    double flips;
    Millis halfTurn;
  };
  // The stage makes one turn more than scaleChange says. Over 510 ms, 0 gives one turn with halves
  // of 255 ms, and 2 gives three turns with halves of 85 ms.
  for (const Case c : {Case{0, 255}, Case{2, 85}}) {
    SCOPED_TRACE(c.flips);
    item->setScaleX(1);
    auto flip = std::make_shared<MTween>(item);
    flip->start(list({stage({{"effect", "flipY "}, {"scaleChange", c.flips}, {"originX", 50.0}, {"originY", 25.0},
                             {"duration", 510.0}})}));
    sched.advance(1);
    const Millis begin = sched.now();
    double lowest = 1;
    // One whole turn is watched, in which the scale must get close to -1, the mirrored picture.
    while (sched.now() < begin + 2 * c.halfTurn) {
      sched.advance(1);
      lowest = std::min(lowest, item->scaleX());
    }
    EXPECT_LT(lowest, -0.95);
    sched.advance(600);
    EXPECT_NEAR(item->scaleX(), 1, 1e-5);
  }
}

TEST_F(MTweenSteps, GlowBlinksAndBlurStays) {
  Sampler s(*this, stage({{"effect", "glow "}, {"glowSize", 12.0}, {"color", double(0x00FF00)}, {"blinkRate", 500.0},
                          {"duration", 2000.0}}));
  // In the dark phase the glow filter stays in the list with size 0, so reading the first entry
  // works in both phases.
  auto glowSize = [&] { return std::get<GlowFilter>(item->filterList().at(0)).blurX; };
  s.at(200);
  EXPECT_EQ(glowSize(), 12);
  EXPECT_EQ(std::get<GlowFilter>(item->filterList().at(0)).color, 0x00FF00u);
  // With a rate of 500 the glow is on from 0 to 500, off until 1000, then on again.
  s.at(700);
  EXPECT_EQ(glowSize(), 0);
  s.at(1200);
  EXPECT_EQ(glowSize(), 12);
  tween->stop();

  auto steady = std::make_shared<MTween>(item);
  steady->start(list({stage({{"effect", "glow , blur "}, {"glowSize", 5.0}, {"blurSize", 4.0}, {"blinkRate", 0.0},
                             {"duration", 500.0}})}));
  sched.advance(400);
  ASSERT_EQ(item->filterList().size(), 2u);
  EXPECT_EQ(std::get<BlurFilter>(item->filterList()[1]).blurX, 4);
}

TEST_F(MTweenSteps, BrightnessAndAlphaTokens) {
  Sampler s(*this, stage({{"effect", "flash "}, {"dimLevel", 0.5}, {"blinkRate", 250.0}, {"duration", 1000.0}}));
  s.at(100);
  EXPECT_EQ(item->colorTransform().redMultiplier, 0.5);
  s.at(400);
  EXPECT_EQ(item->colorTransform().redMultiplier, 1);
  s.at(1100);
  EXPECT_EQ(item->colorTransform().redMultiplier, 1);

  struct Case {
    std::string effect;
    double dimLevel, alphaHalfWay, alphaAtEnd, brightnessAtEnd;
  };
  // Fades run between full alpha and dimLevel: down to 0.2, the half-way value is 1 - 0.8 / 2 =
  // 0.6. dim changes brightness and leaves alpha alone.
  for (const Case& c : {Case{"fadeUp ", 1, 0.5, 1, 1}, Case{"fadeDown ", 0, 0.5, 0, 1}, Case{"dim ", 0.5, 1, 1, 0.5},
                        Case{"fadeDown , glowFlash ", 0.2, 0.6, 0.2, 1}}) {
    SCOPED_TRACE(c.effect);
    // The cases share one item, so what the previous one left behind is cleared first.
    item->setAlpha(1);
    item->setColorTransform({});
    auto player = std::make_shared<MTween>(item);
    player->start(list({stage({{"effect", c.effect}, {"dimLevel", c.dimLevel}, {"duration", 600.0}})}));
    // This first frame starts the stage clock, so the next 300 ms end exactly half-way.
    sched.advance(1);
    sched.advance(300);
    EXPECT_NEAR(item->alpha(), c.alphaHalfWay, 1e-9);
    sched.advance(400);
    EXPECT_NEAR(item->alpha(), c.alphaAtEnd, 1e-9);
    EXPECT_NEAR(item->colorTransform().redMultiplier, c.brightnessAtEnd, 1e-9);
    EXPECT_TRUE(item->filterList().empty());
  }
}

TEST_F(MTweenSteps, ResetTokenRestoresThroughoutItsStage) {
  sched.setFrameRate(30);
  // The reset must bring back this position, which the item had before the player started, and not
  // the stage's startX of 0.
  item->setX(30);
  tween->start(list({stage({{"effect", "moveLinear "}, {"startX", 0.0}, {"startY", 0.0}, {"endX", 100.0},
                            {"endY", 0.0}, {"duration", 300.0}}),
                     stage({{"effect", "reset "}, {"duration", 1.0}})}));
  sched.advance(340);
  EXPECT_EQ(item->x(), 100);
  sched.advance(100);
  EXPECT_EQ(item->x(), 30);
}

TEST_F(MTweenSteps, CallbackStagesCallTheRegisteredFunctionOncePerCycle) {
  // These are static because the registry keeps the function after the test ends; captured locals
  // would be gone by then.
  static int calls = 0;
  static std::string argument = "?";
  static DisplayObject* target = nullptr;
  const std::string name = "com.brevanox.vantrello.TestSupport.OnTestTrigger";
  // The name is registered once per process, so running the test again does not add it twice.
  if (!EffectFunctionCallback::registry().contains(name))
    EffectFunctionCallback::registry().add(name, [](const std::string& arg, const DisplayObjectPtr& it, MTween&) {
      ++calls;
      argument = arg;
      target = it.get();
    });
  auto settings = std::make_shared<EffectSettings>(
      EffectSettings{{"effect", "specialFunctionEffect "}, {"duration", 0.0}, {"effectFunction", name}});
  // The last argument asks for two cycles, which is why two calls are expected.
  tween->start(EffectParams::Get(settings), 200, 0, 2);
  sched.advance(500);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(argument, "");
  EXPECT_EQ(target, item.get());

  LogCapture capture;
  auto unknown = std::make_shared<MTween>(item);
  int finished = 0;
  unknown->addEventListener(MTween::FINISH_TWEENING, [&](Event&) { ++finished; });
  // The part after the last dot is the function name, "run", and the text after the space is its
  // argument.
  unknown->start(list({stage({{"effect", "specialFunctionEffect com.brevanox.vantrello.Nowhere.run 3"},
                              {"duration", 0.0}})}));
  sched.advance(100);
  EXPECT_TRUE(capture.contains("MTween.handleSpecialFunctionEffect got exception trying "
                               "'specialFunctionEffect com.brevanox.vantrello.Nowhere.run 3' functionName run"));
  // A function that cannot be found is logged, and the effect still finishes once, so listeners
  // waiting for the end are not left hanging.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(EffectFunctionCallback::parse(" a.b.C.fn  some text ").argument, "some text");
  EXPECT_EQ(EffectFunctionCallback::parse("fn").classPath, "");
}

}  // namespace
}  // namespace vt
