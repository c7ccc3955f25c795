/*
 * Opens real pages from their records and inspects the display tree, the sounds and the reported
 * results. Most tests follow one path: change the catalogue or the translations, open a page,
 * touch it or advance the virtual clock, then look at what changed. The catalogue is changed
 * before open, because a page that is already built keeps its pictures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/strings/STable.h"
#include "effects/LinkButton.h"
#include "journey/JourneyMap.h"
#include "platform/browser/Browser.h"
#include "platform/core/FatalError.h"
#include "platform/display/SimpleButton.h"
#include "screens/PageFixture.h"
#include "widgets/M2TextField.h"

namespace vt {
namespace {

class PageContentTest : public PageFixture {
 protected:
  // Every text shown anywhere below `node`.
  static void collectTexts(const DisplayObject& node, std::vector<std::string>& out) {
    // The two casts are independent, so a node that is both a text field and a container adds its
    // own text first and then those of its children.
    if (auto* field = dynamic_cast<const M2TextField*>(&node)) out.push_back(field->plainText());
    if (auto* holder = dynamic_cast<const Container*>(&node))
      for (int i = 0; i < holder->numChildren(); ++i) collectTexts(*holder->getChildAt(i), out);
  }
  static std::vector<std::string> texts(const DisplayObject& page) {
    std::vector<std::string> out;
    collectTexts(page, out);
    return out;
  }
  static bool shows(const DisplayObject& page, const std::string& text) {
    const auto all = texts(page);
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  // Looks only at direct children and compares positions exactly, so a caller must pass the very
  // numbers of the page's record. The result is null when no button stands there.
  static std::shared_ptr<SimpleButton> buttonAt(const Container& page, double x, double y) {
    for (int i = 0; i < page.numChildren(); ++i) {
      auto button = std::dynamic_pointer_cast<SimpleButton>(page.getChildAt(i));
      if (button && button->x() == x && button->y() == y) return button;
    }
    return nullptr;
  }
};

TEST_F(PageContentTest, MissingBackgroundIsFatalAndStopsTheBuild) {
  catalogue->forget("SubSimpleScreen4:Background");
  EXPECT_THROW(open("SubSimpleScreen4"), FatalError);
  EXPECT_TRUE(logs.contains("Asked about unknown asset SubSimpleScreen4:Background"));
  pressBack();
  EXPECT_TRUE(results.empty()) << "the unbuilt page holds no key subscription";
}

TEST_F(PageContentTest, AButtonNeedsBothPicturesAndAClickSoundIsOptional) {
  // One of the two pictures is enough to lose the button: its place stays empty and a touch there
  // reports nothing, while button 0 still works.
  catalogue->forget("SubSimpleScreen4:Button1_Down");
  auto page = open("SubSimpleScreen4");
  EXPECT_EQ(buttonAt(*page, 830, 489), nullptr);
  touch(830 + 40, 489 + 35);
  EXPECT_TRUE(results.empty());
  touch(49 + 40, 489 + 35);
  EXPECT_EQ(results, std::vector<std::string>{"SubSimpleScreen4:Button0"});
  EXPECT_EQ(mixer.busyChannels(), 1) << "the click sound";

  catalogue->forget("SubSimpleScreen6:ClickSound");
  auto silent = open("SubSimpleScreen6");
  // The first page's click is still playing, as no time has passed. Without this stop the count of
  // zero below could not show that the second page is silent.
  mixer.stopAll();
  touch(830 + 40, 489 + 35);
  EXPECT_EQ(results.back(), "SubSimpleScreen6:Button2");
  EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST_F(PageContentTest, PagesShowTheirTextsAndAMissingPictureOnlyLeavesItselfOut) {
  auto payTable = open("SubSimpleScreen5");
  const auto all = texts(*payTable);
  EXPECT_EQ(std::count(all.begin(), all.end(), "SCATTER BONUS"), 2);
  EXPECT_EQ(std::count(all.begin(), all.end(), "5 - 250x\n4 - 75x\n3 - 25x"), 2);
  EXPECT_TRUE(shows(*payTable, "PAY TABLE"));
  EXPECT_TRUE(shows(*payTable, "FREE CREDITS DAILY"));
  // The count of the complete page is the measure for the second one, which must lack exactly one
  // child.
  const int full = payTable->numChildren();

  catalogue->forget("SubSimpleScreen5:Overlay19");
  auto without = open("SubSimpleScreen5");
  EXPECT_EQ(without->numChildren(), full - 1);
  EXPECT_TRUE(shows(*without, "PAY TABLE"));
}

TEST_F(PageContentTest, VersionLabelAndTranslatedTitles) {
  STable::addTranslation("WIN LINES", "LIGNES GAGNANTES");
  auto winLines = open("SubSimpleScreen14");
  EXPECT_TRUE(shows(*winLines, "LIGNES GAGNANTES"));
  EXPECT_FALSE(shows(*winLines, "WIN LINES"));
  auto label = winLines->versionLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->plainText(), "BV1.17");
  EXPECT_EQ(label->x(), 10);
  EXPECT_NEAR(label->y(), 557.7, 1e-9);
  EXPECT_EQ(label->defaultTextFormat().size, 10);
  EXPECT_EQ(winLines->getChildIndex(label), 2) << "over its box, right above the background";

  EXPECT_EQ(open("SubSimpleScreen13")->versionLabel(), nullptr) << "the hub has none";
}

TEST_F(PageContentTest, HubCountsTheBalanceUpOnceAndKeepsIt) {
  auto maths = mathsAt(20000, 17);
  auto hub = open("SubSimpleScreen13", maths);
  auto credits = hub->creditWindow();
  ASSERT_NE(credits, nullptr);
  // The window shows hundredths, so 20000 reads 200.00. The count runs evenly over 500 ms: at 450
  // ms it stands at 200 * 450 / 500 = 180.
  sched.advance(450);
  EXPECT_NE(credits->text().toString().find("180.00"), std::string::npos) << "still counting, from zero, at 450 ms";
  sched.advance(50);
  EXPECT_NE(credits->text().toString().find("200.00"), std::string::npos);
  // A refreshed window would now read 250.00.
  maths->addWin(Money(5000));
  sched.advance(1000);
  EXPECT_NE(credits->text().toString().find("200.00"), std::string::npos) << "no refresh while the page shows";

  auto level = hub->levelWindow();
  ASSERT_NE(level, nullptr);
  // Level 17 of the 21 that mathsAt sets.
  EXPECT_DOUBLE_EQ(level->bar()->progressAmount(), 17.0 / 21);
  EXPECT_NE(level->text().toString().find("17"), std::string::npos);
  EXPECT_EQ(maths->lastGameLevel(), 17);
  EXPECT_GT(level->y(), 576) << "below the screen's edge";
}

TEST_F(PageContentTest, HubButtonThreeFlashesEveryOtherHalfSecond) {
  auto hub = open("SubSimpleScreen13");
  auto button = buttonAt(*hub, 565, 501);
  ASSERT_NE(button, nullptr);
  const auto normal = button->upState();
  const auto pressed = button->downState();
  struct Case {
    Millis at;
    bool pressedLook;
  };
  // The pressed look belongs to the first half of each second, from 1000 ms on: 1100 and 1499 show
  // it, 1600 does not, and 2200 shows it again. The first second stays normal throughout.
  const Case cases[] = {{400, false}, {600, false}, {1100, true}, {1499, true}, {1600, false}, {2200, true}};
  Millis now = 0;
  for (const Case& c : cases) {
    // The clock is moved by a length, not to a time, so the time already passed is taken off: 600
    // - 400 = 200.
    sched.advance(c.at - now);
    now = c.at;
    EXPECT_EQ(button->upState() == pressed, c.pressedLook) << c.at;
  }
  EXPECT_NE(normal, pressed);
  auto more = buttonAt(*hub, 22, 490);
  ASSERT_NE(more, nullptr);
  // Moves on to 100 ms past the next full second: from 2200 by 1000 - 200 + 100 = 900 to 3100, a
  // moment at which button three would look pressed.
  sched.advance(1000 - now % 1000 + 100);
  EXPECT_NE(more->upState(), more->downState()) << "button 2 does not flash";
}

TEST_F(PageContentTest, HubDrawsTheMapBehindItselfAndStopsItWhenDisposed) {
  auto hub = open("SubSimpleScreen13", mathsAt(20000, 17));
  ASSERT_EQ(hub->journeyMaps().size(), 1u);
  auto map = hub->journeyMaps().front();
  // The map lies lowest, at index 0, and its five pieces fill 0 to 4, so the background comes at
  // 5.
  EXPECT_EQ(hub->getChildAt(0), map);
  EXPECT_EQ(hub->getChildAt(5), hub->backgroundImage()) << "the five map pieces, then the page's background";
  ASSERT_TRUE(map->route().control.has_value()) << "Tokyo's route curves";
  EXPECT_EQ(mixer.busyChannels(), 1) << "the page sound plays once";

  touch(565 + 40, 501 + 35);
  EXPECT_EQ(mixer.busyChannels(), 0) << "a result stops the page sound";
  hub->dispose();
  EXPECT_TRUE(map->removed());
  EXPECT_EQ(hub->getChildIndex(map), -1);
  // Lets five more seconds run, so that a timer left behind by the disposed page or map would fire
  // within the test.
  sched.advance(5000);
}

TEST_F(PageContentTest, MoreGamesOpensTheStorePageAndReportsNothing) {
  RecordingBrowser browser{UrlPolicy({"store.example.com"})};
  // The button class keeps this address for all its objects while the browser is a local of the
  // test, so it is reset to null before the test ends.
  LinkButton::setBrowser(&browser);
  STable::addTranslation(SimplePages::MORE_GAMES_ADDRESS, "https://store.example.com/brevanox");
  auto hub = open("SubSimpleScreen13");
  // The middle of the 180 by 50 picture whose corner is at 42, 10.
  touch(42 + 90, 10 + 25);
  EXPECT_EQ(browser.opened(), std::vector<std::string>{"https://store.example.com/brevanox"});
  EXPECT_TRUE(results.empty());
  LinkButton::setBrowser(nullptr);
}

}  // namespace
}  // namespace vt
