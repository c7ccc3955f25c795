// The layer model under the rules the two pick screens differ by: how a moment treats a layer, which
// layers take part in play, whether animated layers start hidden and whether a captioned picture is
// smoothed. The screens' own tests cover each screen's data; these show the rules side by side.
#include "games/picklayers/PickFxMoments.h"
#include "games/picklayers/PickLayers.h"
#include "games/picklayers/SlidingLayerRows.h"

namespace vt::test {
namespace {

using T = PickFxTrigger;
using Rules = PickLayerRules;

// Foreground layers, one sliding picture per code.
class PickLayersTest : public PickItemFixture {
 protected:
  void build(const Rules& rules, const std::vector<int>& codes) {
    std::vector<PickLayer> rows = slidingLayerRows(assets, "Foreground", codes);
    // One static captioned layer after the animated ones.
    assets.pictures["Foreground" + std::to_string(codes.size())] = TestCatalogue::pixels(10, 10);
    rows[codes.size()].position.labelText = TString("WIN");
    layers = std::make_unique<PickLayers>(rules, rows);
    layers->build(assets, assets.game, FontFxSettings{}, [this](const DisplayObjectPtr& d) { stageRoot->addChild(d); });
    layers->configure();
  }
  double x(int i) const { return layers->picture(i)->x(); }
  bool running(int i) const { return layers->tween(i) && layers->tween(i)->isRunning(); }

  TestCatalogue assets{"TestPicks"};
  std::unique_ptr<PickLayers> layers;
};

// At one moment, a running periodic layer is paused by one rule and stopped by the other; a layer
// whose start code comes again while it runs is restarted by one and runs on under the other.
TEST_F(PickLayersTest, TheTwoMomentRulesSideBySide) {
  const struct {
    Rules::OnMoment rule;
    bool periodicHeld;      // the fixed-period layer is paused in place rather than reset
    bool restartsRunning;   // a second win start restarts the running win-start layer
  } cases[] = {{Rules::OnMoment::PauseStartOrStop, true, false}, {Rules::OnMoment::StopThenStart, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule == Rules::OnMoment::StopThenStart ? "stop then start" : "pause, start or stop");
    build({.kind = Rules::Kind::Foreground, .onMoment = c.rule},
          {T::GAMESTART_NONSTOP, T::FIXED_PERIOD, T::PICK_WIN_START});
    sched.advance(200);
    layers->dispatch(PickFxMoments::winLoseStarted(true));
    sched.advance(1000);
    EXPECT_GT(x(0), 100) << "a kept layer runs on";
    EXPECT_EQ(running(1), c.periodicHeld);
    EXPECT_EQ(x(1) > 0, c.periodicHeld) << "a stopped layer is back at its place";
    const double before = x(2);
    EXPECT_GT(before, 50);
    layers->dispatch(PickFxMoments::winLoseStarted(true));
    sched.advance(100);
    EXPECT_EQ(x(2) < before, c.restartsRunning);
    EXPECT_TRUE(running(2));
    layers->dispose();
  }
}

// Only the play range answers the moments and the stop; animated layers start hidden unless the
// rules show every layer; a captioned picture is smoothed only when the rules ask for it.
TEST_F(PickLayersTest, PlayRangeVisibilityAndSmoothingFollowTheRules) {
  for (bool gambleStyle : {false, true}) {
    SCOPED_TRACE(gambleStyle ? "every layer shown, overlays smoothed" : "animated layers hidden");
    build({.kind = Rules::Kind::Foreground,
           .firstInPlay = 1,
           .endInPlay = 2,
           .hideAnimated = !gambleStyle,
           .smoothOverlays = gambleStyle},
          {T::PICK_SELECTED, T::PICK_SELECTED, T::PICK_SELECTED});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(layers->picture(i)->visible(), gambleStyle) << i;
    EXPECT_TRUE(layers->picture(3)->visible()) << "a static layer always shows";
    layers->dispatch(PickFxMoments::itemSelected());
    EXPECT_EQ(std::vector<bool>({running(0), running(1), running(2)}), std::vector<bool>({false, true, false}));
    layers->stopInPlay();
    EXPECT_FALSE(running(1));
    auto overlay = std::dynamic_pointer_cast<Container>(layers->picture(0));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Bitmap>(overlay->getChildAt(0))->smoothing(), gambleStyle);
    layers->dispose();
  }
}

}  // namespace
}  // namespace vt::test
