// Every screen state of the real game, reached as a player reaches it, is legible: each shown
// text lies inside its own box and window and on the stage, over no other text and under nothing
// that hides it.
#include <gtest/gtest.h>

#include "LayoutCheck.h"
#include "ScreenTours.h"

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

}  // namespace
}  // namespace vt
