#include <gtest/gtest.h>

#include "app/flow/LiveAppMaths.h"
#include "screens/PageFixture.h"

namespace vt {
namespace {

using PageFlowTest = PageFixture;

std::string nextGame(const std::string& page, const std::string& result) {
  return LiveAppMaths::flowTable().at(page).at(result);
}

TEST_F(PageFlowTest, EachButtonReportsItsResultAndTheFlowLeadsOn) {
  struct Case {
    const char* page;
    double x, y;  // the button's top-left corner; the touch lands inside it
    const char* result;
    const char* next;
  };
  const Case cases[] = {
      {"SubSimpleScreen13", 22, 490, "Button2", "SubSimpleScreen15"},
      {"SubSimpleScreen13", 565, 501, "Button3", "MainSlots"},
      {"SubSimpleScreen15", 49, 489, "Button0", "MainSlots"},
      {"SubSimpleScreen15", 830, 489, "Button1", "SubSimpleScreen4"},
      {"SubSimpleScreen4", 49, 489, "Button0", "MainSlots"},
      {"SubSimpleScreen4", 830, 489, "Button1", "SubSimpleScreen5"},
      {"SubSimpleScreen4", 144, 489, "Button2", "SubSimpleScreen15"},
      {"SubSimpleScreen5", 830, 489, "Button2", "SubSimpleScreen6"},
      {"SubSimpleScreen5", 144, 489, "Button1", "SubSimpleScreen4"},
      {"SubSimpleScreen6", 830, 489, "Button2", "SubSimpleScreen7"},
      {"SubSimpleScreen6", 144, 489, "Button1", "SubSimpleScreen5"},
      {"SubSimpleScreen7", 830, 489, "Button2", "SubSimpleScreen8"},
      {"SubSimpleScreen7", 144, 489, "Button1", "SubSimpleScreen6"},
      {"SubSimpleScreen8", 830, 489, "Button2", "SubSimpleScreen9"},
      {"SubSimpleScreen8", 144, 489, "Button1", "SubSimpleScreen7"},
      {"SubSimpleScreen9", 830, 489, "Button2", "SubSimpleScreen14"},
      {"SubSimpleScreen9", 144, 489, "Button1", "SubSimpleScreen8"},
      {"SubSimpleScreen9", 49, 489, "Button0", "MainSlots"},
      {"SubSimpleScreen14", 144, 489, "Button1", "SubSimpleScreen9"},
      {"SubSimpleScreen14", 49, 489, "Button0", "MainSlots"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.result);
    results.clear();
    auto page = open(c.page);
    // Inside the button, and under the daily-credits band of the help pages.
    touch(c.x + 40, c.y + 35);
    ASSERT_EQ(results, std::vector<std::string>{std::string(c.page) + ":" + c.result});
    EXPECT_EQ(nextGame(c.page, c.result), c.next);
    stage->removeChild(page);
    page->dispose();
  }
}

TEST_F(PageFlowTest, BackKeyLeadsOneStepBackOrStaysOnTheFramingPages) {
  const std::pair<const char*, const char*> cases[] = {
      {"SubSimpleScreen4", "MainSlots"},         {"SubSimpleScreen5", "SubSimpleScreen4"},
      {"SubSimpleScreen6", "SubSimpleScreen5"},  {"SubSimpleScreen7", "SubSimpleScreen6"},
      {"SubSimpleScreen8", "SubSimpleScreen7"},  {"SubSimpleScreen9", "SubSimpleScreen8"},
      {"SubSimpleScreen13", "SubSimpleScreen13"}, {"SubSimpleScreen14", "SubSimpleScreen14"},
      {"SubSimpleScreen15", "SubSimpleScreen15"},
  };
  for (const auto& [name, next] : cases) {
    SCOPED_TRACE(name);
    results.clear();
    auto page = open(name);
    pressBack();
    ASSERT_EQ(results, std::vector<std::string>{std::string(name) + ":BackKey"});
    EXPECT_EQ(nextGame(name, "BackKey"), next);
    page->dispose();
  }
}

TEST_F(PageFlowTest, OneBackPressMovesExactlyOneStepEvenWhenTheNextPageListens) {
  // The application's part: a result builds the next page at once, inside the key press.
  onResult = [this](const std::string& page, const std::string& result) {
    const std::string next = nextGame(page, result);
    if (next != "MainSlots" && next != page) open(next);
  };
  open("SubSimpleScreen7");
  pressBack();
  EXPECT_EQ(results, std::vector<std::string>{"SubSimpleScreen7:BackKey"});
  pressBack();
  pressBack();
  EXPECT_EQ(results, (std::vector<std::string>{"SubSimpleScreen7:BackKey", "SubSimpleScreen6:BackKey",
                                               "SubSimpleScreen5:BackKey"}));
}

TEST_F(PageFlowTest, OtherKeysPassThePageByAndItHearsTheBackKeyUntilItHasHandledIt) {
  // Keys other than back change nothing: the page still answers the back key afterwards.
  auto hub = open("SubSimpleScreen13");
  pressKey('S', 'S');
  pressKey('V', 'V');
  EXPECT_TRUE(hub->listensForKeys());
  EXPECT_TRUE(results.empty());
  pressBack();
  EXPECT_EQ(results, std::vector<std::string>{"SubSimpleScreen13:BackKey"});
  hub->dispose();

  // On a page whose back key leads to itself, a second press before the flow has answered does
  // nothing; once the flow carries the page on, the back key is heard again.
  results.clear();
  auto story = open("SubSimpleScreen15");
  pressBack();
  pressBack();
  EXPECT_EQ(results, std::vector<std::string>{"SubSimpleScreen15:BackKey"});
  EXPECT_FALSE(story->listensForKeys());
  story->returnToGame(Money::zero, {}, story->maths());
  pressBack();
  EXPECT_EQ(results, (std::vector<std::string>{"SubSimpleScreen15:BackKey", "SubSimpleScreen15:BackKey"}));
  story->dispose();
}

TEST_F(PageFlowTest, ADisposedPageIgnoresKeysAndTouches) {
  auto page = open("SubSimpleScreen5");
  page->dispose();
  pressBack();
  touch(144 + 40, 489 + 35);
  sched.advance(2000);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(page->backgroundImage(), nullptr);
}

}  // namespace
}  // namespace vt
