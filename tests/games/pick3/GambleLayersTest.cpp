/*
 * Checks how the gamble's backdrop layers react as a round moves from one moment to the next. The
 * fixture builds one sliding layer per trigger code, and looks() turns their movement over a slice
 * of virtual time into one word per layer. The first test sends a round's moments in order on the
 * same layers, so each expected row builds on the one before it. The second checks the layers as
 * built, before any moment is sent.
 */
#include "games/pick3/SubAdvancedPick3Tables.h"
#include "games/picklayers/PickFxMoments.h"
#include "games/picklayers/PickLayers.h"
#include "games/picklayers/SlidingLayerRows.h"

namespace vt::test {
namespace {

using T = PickFxTrigger;

// One layer per trigger code under test, each a picture sliding right by 1 px per 10 ms for 5 s, so
// that a running layer moves, a paused one holds still and a reset one is back at x 0.
class GambleLayersTest : public PickItemFixture {
 protected:
  // The order here fixes the layer indexes and the columns of every expected row, so a code added
  // or moved shifts them all.
  static inline const std::vector<int> CODES{T::GAMESTART,       T::GAMESTART_NONSTOP, T::FIXED_PERIOD,
                                             T::PICK_SELECTED,   T::PICK_BEFORERESULT, T::PICK_WIN_START,
                                             T::PICK_LOSE_START, T::PICK_WIN,          T::PICK_LOSE,
                                             T::GAME_END,        T::NO_TRIGGER};
  enum Look { Still, Moving, Held };

  GambleLayersTest() {
    layers = std::make_unique<PickLayers>(SubAdvancedPick3Tables::layerRules(PickLayerRules::Kind::Backdrop),
                                          slidingLayerRows(assets, "BackDrops", CODES));
    layers->build(assets, assets.game, FontFxSettings{}, [this](const DisplayObjectPtr& d) { stageRoot->addChild(d); });
    layers->configure();
  }
  double x(std::size_t i) const { return layers->picture(static_cast<int>(i))->x(); }
  // How each layer looks over the next 200 ms.
  std::vector<Look> looks() {
    // Positions are sampled after the dispatch, so a reset to x 0 is not mistaken for movement. A
    // tween that reports running while its picture stands still counts as Held.
    std::vector<double> before;
    for (std::size_t i = 0; i < CODES.size(); ++i) before.push_back(x(i));
    sched.advance(200);
    std::vector<Look> out;
    for (std::size_t i = 0; i < CODES.size(); ++i) {
      const bool running = layers->tween(static_cast<int>(i))->isRunning();
      out.push_back(x(i) != before[i] ? Moving : running ? Held : Still);
    }
    return out;
  }

  TestCatalogue assets{"TestPicks"};
  std::unique_ptr<PickLayers> layers;
};

TEST_F(GambleLayersTest, EachMomentStartsPausesAndStopsByTriggerCode) {
  // Columns follow CODES: 0, 1, 3, 5, 6, 8, 10, 7, 9, 11, 2.
  const std::vector<Look> built{Moving, Moving, Moving, Still, Still, Still, Still, Still, Still, Still, Still};
  EXPECT_EQ(looks(), built);
  // The first code starts its layers and the list names those left running. GAMESTART is not
  // listed and stops, while FIXED_PERIOD, also unlisted, is only paused.
  layers->dispatch({T::PICK_SELECTED, {T::GAMESTART_NONSTOP, T::MULTIPLIER_PICK, T::QUANTITY_PICK}});
  EXPECT_EQ(looks(), (std::vector<Look>{Still, Moving, Held, Moving, Still, Still, Still, Still, Still, Still, Still}));
  // Still alone would also fit a layer halted where it was, about 20 px along after the first 200
  // ms.
  EXPECT_EQ(x(0), 0) << "a stopped layer is reset to its place before the effect";
  layers->dispatch({T::PICK_BEFORERESULT, {T::GAMESTART_NONSTOP, T::PICK_SELECTED}});
  EXPECT_EQ(looks(),
            (std::vector<Look>{Still, Moving, Held, Moving, Moving, Still, Still, Still, Still, Still, Still}));
  layers->dispatch({T::PICK_WIN_START, {T::GAMESTART_NONSTOP, T::PICK_SELECTED, T::PICK_BEFORERESULT}});
  EXPECT_EQ(looks(),
            (std::vector<Look>{Still, Moving, Held, Moving, Moving, Moving, Still, Still, Still, Still, Still}));
  // Only the nonstop layer is kept, so the three pick layers gathered so far stop together.
  layers->dispatch({T::PICK_WIN, {T::GAMESTART_NONSTOP}});
  EXPECT_EQ(looks(), (std::vector<Look>{Still, Moving, Held, Still, Still, Still, Still, Moving, Still, Still, Still}));
  layers->dispatch(PickFxMoments::gameEnd());
  EXPECT_EQ(looks(), (std::vector<Look>{Still, Moving, Held, Still, Still, Still, Still, Still, Still, Moving, Still}));
}

TEST_F(GambleLayersTest, EveryPresentLayerShowsAtItsRowsPlace) {
  EXPECT_EQ(layers->count(), static_cast<int>(CODES.size()));
  for (std::size_t i = 0; i < CODES.size(); ++i) EXPECT_TRUE(layers->picture(static_cast<int>(i))->visible());
  // One past the last index yields an empty picture and tween.
  EXPECT_FALSE(layers->picture(static_cast<int>(CODES.size())));
  EXPECT_FALSE(layers->tween(static_cast<int>(CODES.size())));
}

}  // namespace
}  // namespace vt::test
