#include "MainSlotsFixture.h"
#include "app/money/MoneyFormatting.h"

namespace vt::test {
namespace {

// The slot screen with a base status line ("MessageWindow"), which this application's catalogue
// lacks: it follows the credit and the round's win, and serves free spins when they have no
// line of their own.
class MainSlotsStatusLineTest : public MainSlotsFixture {
 protected:
  void useCatalogue(bool freeSpinLine) {
    auto names = ScreenAssets::applicationSet();
    names.insert("MainSlots:MessageWindow");
    if (!freeSpinLine) names.erase("MainSlots:FreeSpinMessageWindow");
    assets = std::make_shared<ScreenAssets>(names);
  }
  std::string shown() const {
    std::string text = screen->messageWindow()->text().toString();
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // The texts the line shows while the clock runs until the screen is idle after the given number
  // of reports, and a second more, each once in a row; blanks (between blinks) are left out.
  std::vector<std::string> textsUntilIdle(std::size_t reportCount = 1, Millis limit = 200000) {
    std::vector<std::string> texts;
    auto note = [&] {
      const std::string text = shown();
      if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
    };
    for (Millis t = 0; t < limit && (reports.size() < reportCount || !screen->isIdle()); t += 10) {
      note();
      sched.advance(10);
    }
    for (Millis t = 0; t <= 1000; t += 10) {
      note();
      sched.advance(10);
    }
    return texts;
  }
};

TEST_F(MainSlotsStatusLineTest, TheLineShowsTheCreditStateAndTheRoundsWin) {
  useCatalogue(true);
  build();
  const auto& line = screen->messageWindow();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->x(), 309);
  EXPECT_EQ(line->y(), 418);
  EXPECT_TRUE(line->visible());

  queueSpin(FOUR_TWOS);
  pressSpin();
  EXPECT_EQ(shown(), "") << "blanked as the spin starts";
  const auto texts = textsUntilIdle();
  ASSERT_FALSE(texts.empty());
  const std::string amount = MoneyFormatting::prefix() + "4.00";
  EXPECT_EQ(texts.front(), "WIN " + amount);
  EXPECT_EQ(texts.back(), "PLAY GAME") << "back to its normal text at idle";
}

TEST_F(MainSlotsStatusLineTest, ShortCreditShowsInsertCash) {
  useCatalogue(true);
  build(50);
  screen->updateDisplay();
  sched.advance(1000);
  EXPECT_EQ(shown(), "INSERT CASH");
}

// With a free-spin line of its own the base line hides during the series; without one the base
// line counts the series down.
TEST_F(MainSlotsStatusLineTest, FreeSpinsUseTheirOwnLineOrElseTheBaseOne) {
  for (bool freeSpinLine : {true, false}) {
    SCOPED_TRACE(freeSpinLine ? "own free-spin line" : "base line only");
    useCatalogue(freeSpinLine);
    build();
    queueSpin(THREE_SCATTERS);
    pressSpin();
    runUntilReports(1);
    sched.advance(1000);
    EXPECT_NE(screen->messageWindow()->visible(), freeSpinLine);
    const auto texts = textsUntilIdle(11);
    const bool counted = std::find(texts.begin(), texts.end(), "LAST FREE SPIN") != texts.end();
    EXPECT_EQ(counted, !freeSpinLine);
    EXPECT_TRUE(screen->messageWindow()->visible());
    EXPECT_EQ(texts.back(), "PLAY GAME");
    dropScreen();
  }
}

}  // namespace
}  // namespace vt::test
