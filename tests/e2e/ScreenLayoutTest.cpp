// Every screen state of the real game, reached as a player reaches it, is legible: each shown
// text lies inside its own box and window and on the stage, over no other text and under nothing
// that hides it.
#include <gtest/gtest.h>

#include "LayoutCheck.h"
#include "ScreenTours.h"
#include "SessionPlay.h"

namespace vt {

// A tour is named by its name in test listings.
inline void PrintTo(const ScreenTour& tour, std::ostream* out) { *out << tour.name; }

namespace {

class ScreenLayout : public testing::TestWithParam<ScreenTour> {};

TEST_P(ScreenLayout, EveryTextOfEveryStateIsLegible) {
  const ScreenTour& tour = GetParam();
  GameSession session(tour.options());
  std::vector<std::string> visited;
  try {
    tour.play(session, [&](const std::string& state) {
      visited.push_back(state);
      for (const auto& fault : layoutFaults(session, intendedOverlaps(state))) ADD_FAILURE() << state << ": " << fault;
    });
  } catch (const std::exception& e) {
    FAIL() << "after " << (visited.empty() ? "the start" : visited.back()) << ": " << e.what();
  }
  EXPECT_EQ(visited, tour.states) << "the tour reaches each of its states in turn";
}

INSTANTIATE_TEST_SUITE_P(Tours, ScreenLayout, testing::ValuesIn(screenTours()),
                         [](const testing::TestParamInfo<ScreenTour>& info) { return info.param.name; });

// The level rise's words come in on their panel: from the first frame they show, through the fade
// before the level-up clip starts and after it, the description lies on its own panel, never
// straight over the reels.
TEST(LevelRise, ItsWordsComeInOnTheirPanel) {
  using namespace play;
  GameSession session({.seed = 12, .stored = {{"balance", 34950}}});
  startGame(session);
  spin(session, stopsShowing({SEVEN, SEVEN, SEVEN, SEVEN, ANY}, 1));
  const auto description = [&]() -> std::optional<GameSession::ShownText> {
    for (const auto& text : session.shownTexts())
      if (text.text.find("CONGRATULATIONS") != std::string::npos) return text;
    return std::nullopt;
  };
  ASSERT_TRUE(session.runUntil([&] { return description().has_value(); }, 20000)) << "no level rise";
  for (Millis at = 0; at <= 1500; at += 100, session.runFor(100)) {
    const auto shown = description();
    ASSERT_TRUE(shown) << "at " << at << " ms";
    EXPECT_GT(shareOnItsPicture(*shown), 0.95) << "at " << at << " ms the words lie off their panel";
  }
}

}  // namespace
}  // namespace vt
