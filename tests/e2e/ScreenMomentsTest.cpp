// Particular moments of the real game's screens drawn right, each played as a player reaches it:
// the words of five of a kind a word's space apart, the pick bonus's captions on one row, the words
// of the rises to levels 10 and 20, the idle scatter banner held without a flash and kept on the
// game's banner, the burst at free spins' start held without a flash.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "DrawnPicture.h"
#include "LayoutCheck.h"
#include "ScreenTours.h"
#include "SessionPlay.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "widgets/DrawnArea.h"

namespace vt {
namespace {

// The columns of the stage where a text changes the picture by more than a faint glow: its drawn
// letters, their bevel and outline included.
std::pair<int, int> drawnColumns(GameSession& session, const TextField& text) {
  const auto draw = [&] {
    cairo_surface_t* surface = session.host().renderStage();
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Host::STAGE_WIDTH * Host::STAGE_HEIGHT));
    for (int y = 0; y < Host::STAGE_HEIGHT; ++y)
      std::memcpy(&pixels[static_cast<std::size_t>(y * Host::STAGE_WIDTH)], data + y * stride, Host::STAGE_WIDTH * 4);
    return pixels;
  };
  const auto with = draw();
  const_cast<TextField&>(text).setVisible(false);
  const auto without = draw();
  const_cast<TextField&>(text).setVisible(true);
  constexpr int CHANGE = 100;
  int left = Host::STAGE_WIDTH, right = -1;
  for (std::size_t i = 0; i < with.size(); ++i)
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(static_cast<int>((with[i] >> shift) & 0xFF) - static_cast<int>((without[i] >> shift) & 0xFF)) > CHANGE) {
        const int x = static_cast<int>(i % Host::STAGE_WIDTH);
        left = std::min(left, x), right = std::max(right, x);
      }
  return {left, right};
}

// "5 OF A KIND" reads as four words once they have grown to their size: between each word and the
// next lies a word's space of the heavy face (a third of the size, about half the letters' height),
// the same after "5" as between the others.
TEST(FiveOfAKind, TheWordsStandAWordSpaceApart) {
  using namespace play;
  GameSession session({.seed = 11});
  startGame(session);
  spin(session, stopsShowing({CLOVER, CLOVER, CLOVER, CLOVER, CLOVER}, 1));
  ASSERT_TRUE(session.runUntil([&] { return session.showsText("KIND"); }, 20000)) << "no five of a kind";
  session.runFor(1000);
  std::vector<std::pair<std::pair<int, int>, double>> words;
  for (const char* word : {"5", "OF", "A", "KIND"})
    for (const auto& text : session.shownTexts())
      if (text.text == word) words.push_back({drawnColumns(session, *text.field), inkOnStage(text).height});
  ASSERT_EQ(words.size(), 4u);
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    const int gap = words[i + 1].first.first - words[i].first.second - 1;
    EXPECT_GE(gap, 0.45 * words[i].second) << "after word " << i + 1 << ": " << gap << " px";
  }
}

// The words of the rises to levels 10 and 20 read as the translation file writes them: one blank
// before the level's number, the maximum bet with its thousands grouped.
TEST(LevelRise, TheWordsOfLevels10And20ReadRight) {
  const std::pair<const char*, const char*> rises[] = {{"levelup10", "YOU ARE ON LEVEL 10\n"},
                                                       {"levelup20", "YOUR MAXIMUM BET IS\n$1,000,000 PER LINE."}};
  for (const auto& [name, words] : rises) {
    const auto& tours = screenTours();
    const auto tour = std::find_if(tours.begin(), tours.end(), [&](const ScreenTour& t) { return t.name == name; });
    ASSERT_NE(tour, tours.end()) << name;
    GameSession session(tour->options());
    bool shown = false;
    tour->play(session, [&](const std::string&) { shown = session.showsText(words); });
    EXPECT_TRUE(shown) << name << " does not show \"" << words << "\"";
  }
}

// The idle scatter banner holds over the game's banner for 2000 ms and then widens as it fades
// out: from its first frame to well into the fade it shows in every frame, with no frame between
// the two stages that flashes the game's banner under it; widened, it stays on the game's banner.
TEST(IdleBanner, ShowsInEveryFrameFromItsHoldIntoItsFadeAndStaysOnTheGamesBanner) {
  using namespace play;
  GameSession session({.seed = 24});
  startGame(session);
  ASSERT_TRUE(session.runUntil([&] { return showsScatterBanner(session); }, 30000)) << "no scatter banner";
  const DisplayObject* under = shownPicture(session, "MainSlots", "Foreground0");
  ASSERT_NE(under, nullptr) << "no game's banner";
  const auto drawnOnStage = [](const DisplayObject& picture) {
    return picture.concatenatedMatrix().apply(drawnArea(picture));
  };
  const Rectangle bar = drawnOnStage(*under);
  const Millis start = session.now();
  std::vector<Millis> missing, past;
  for (Millis at = 0; at <= 3900; at += 5) {
    session.runFor(5);
    const DisplayObject* banner = shownPicture(session, "MainSlots", "Foreground1");
    if (!banner) {
      if (at <= 2500) missing.push_back(session.now() - start);
      continue;
    }
    const Rectangle drawn = drawnOnStage(*banner);
    if (drawn.x < bar.x - 1 || drawn.right() > bar.right() + 1) past.push_back(session.now() - start);
  }
  EXPECT_TRUE(missing.empty()) << "not shown " << missing.size() << " times, first " << missing.front()
                               << " ms after it came";
  EXPECT_TRUE(past.empty()) << "past the game's banner (x " << bar.x << " to " << bar.right() << ") " << past.size()
                            << " times, first " << past.front() << " ms after it came";
}

// The "FREE" burst of free spins' start grows in, holds for 2000 ms and shrinks away: it shows in
// every frame from its first until it shrinks, with no frame between its stages that drops it.
TEST(FreeSpinsBurst, ShowsInEveryFrameFromItsGrowingToItsShrinking) {
  using namespace play;
  GameSession session({.seed = 24});
  startGame(session);
  spin(session, stopsShowing({SCATTER, SCATTER, SCATTER, ANY, ANY}, 1));
  const auto burst = [&] { return shownPicture(session, "MainSlots", "Foreground12"); };
  ASSERT_TRUE(session.runUntil([&] { return burst() != nullptr; }, 30000)) << "no burst at free spins' start";
  const Millis start = session.now();
  std::vector<Millis> missing;
  for (Millis at = 0; at <= 2200; at += 5) {
    session.runFor(5);
    if (!burst()) missing.push_back(session.now() - start);
  }
  EXPECT_TRUE(missing.empty()) << "not shown " << missing.size() << " times, first " << missing.front()
                               << " ms after it came";
}

// The captions of the 'ZUV OVOD URO' figures, all three shown once Turbo has made the picks: on one
// row, apart from each other, each text in the middle of its face, between its rims.
TEST(PickCaptions, StandOnOneRowEachInTheMiddleOfItsFace) {
  const auto& tours = screenTours();
  const auto tour = std::find_if(tours.begin(), tours.end(), [](const ScreenTour& t) { return t.name == "pickturbo"; });
  ASSERT_NE(tour, tours.end());
  GameSession session(tour->options());
  std::vector<std::pair<Rectangle, Rectangle>> captions;  // the face's drawn box and the text's ink
  tour->play(session, [&](const std::string&) {
    for (const auto& text : session.shownTexts())
      if (text.text.find("Bad Luck") == 0 || text.text.find('X') == 0)
        captions.push_back({drawnPicture(pictureOf(*text.field)).box, inkOnStage(text)});
  });
  ASSERT_EQ(captions.size(), 3u);
  std::sort(captions.begin(), captions.end(), [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const auto& [face, ink] = captions[i];
    EXPECT_EQ(face.y, captions[0].first.y) << "caption " << i << " stands at another height";
    if (i > 0) {
      EXPECT_GE(face.x - captions[i - 1].first.right(), 3) << "caption " << i << " touches the one before";
    }
    EXPECT_LE(std::abs((ink.y - face.y) - (face.bottom() - ink.bottom())), 2)
        << "caption " << i << ": " << ink.y - face.y << " px above its text, " << face.bottom() - ink.bottom() << " below";
  }
}

}  // namespace
}  // namespace vt
