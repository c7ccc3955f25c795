// Every screen state of the real game, reached as a player reaches it, is legible: each shown
// text lies inside its own box and window and on the stage, over no other text and under nothing
// that hides it.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "LayoutCheck.h"
#include "ScreenTours.h"
#include "SessionPlay.h"
#include "platform/host/HeadlessHost.h"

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

// The stage's pixels (0xAARRGGBB) in the slot screen's top right corner: the jackpot window and
// the max-bet notice under it.
std::vector<std::uint32_t> jackpotCorner(GameSession& session) {
  cairo_surface_t* stage = session.host().renderStage();
  cairo_surface_flush(stage);
  const unsigned char* data = cairo_image_surface_get_data(stage);
  const int stride = cairo_image_surface_get_stride(stage);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < 67; ++y)
    for (int x = 822; x < 957; ++x) pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]);
  return pixels;
}

// During free spins five of a kind lays its sheets of sparkles over the whole slot screen: the
// corner shows what it showed before they came, no glint over the dimmed jackpot amount or the
// notice's small letters.
TEST(JackpotCorner, NoSparkleGlintsThereWhileFiveOfAKindShowsInFreeSpins) {
  const auto& tours = screenTours();
  const auto tour = std::find_if(tours.begin(), tours.end(), [](const ScreenTour& t) { return t.name == "freespinsky"; });
  ASSERT_NE(tour, tours.end());
  GameSession session(tour->options());
  std::vector<std::uint32_t> before, during;
  tour->play(session, [&](const std::string& state) {
    if (state == "free-spins-sky") before = jackpotCorner(session);
    if (state == "free-spins-five-of-a-kind") during = jackpotCorner(session);
  });
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(during.size(), before.size()) << "five of a kind shows during the free spins";
  int changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      if (std::abs(static_cast<int>((before[i] >> shift) & 0xFF) - static_cast<int>((during[i] >> shift) & 0xFF)) > 24) {
        ++changed;
        break;
      }
  EXPECT_EQ(changed, 0) << "pixels of the corner that a sparkle lights";
}

}  // namespace
}  // namespace vt
