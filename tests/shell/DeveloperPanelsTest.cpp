#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestCatalogue.h"
#include "shell/AboutBox.h"
#include "shell/DebugModeIndicator.h"
#include "shell/KeysPanel.h"
#include "shell/ResultLog.h"
#include "shell/ShellFixture.h"
#include "shell/SplashChoice.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "widgets/M2TextField.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace vt {
namespace {

TEST(ResultLogTest, LinesAreJoinedWithCrLfAndNoneAfterTheLast) {
  ResultLog log;
  EXPECT_EQ(log.results(), "");
  log.logResult("NoWin");
  EXPECT_EQ(log.results(), "NoWin");
  log.logResult("ThreeWins");
  log.logResult("");
  EXPECT_EQ(log.results(), "NoWin\r\nThreeWins\r\n");
  log.clear();
  EXPECT_EQ(log.results(), "");
}

TEST(SplashChoiceTest, CopyKeepsTypeAndAction) {
  SplashChoice choice(SplashChoice::DEMO_MODE_PICKED);
  auto copy = choice.clone();
  EXPECT_EQ(copy->type(), "USER_MADE_CHOICE");
  EXPECT_EQ(copy->as<SplashChoice>().action(), "DEMO_MODE_PICKED");
}

// Taps on the key grid, through the stage as a player's would come.
struct KeysPanelRig {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::shared_ptr<KeysPanel> panel = KeysPanel::instance();
  std::vector<unsigned> released;
  KeysPanelRig() {
    stage->addChild(panel);
    panel->show();
    stage->addEventListener(KeyboardEvent::KEY_UP, [this](Event& e) { released.push_back(e.as<KeyboardEvent>().charCode()); });
  }
  ~KeysPanelRig() { stage->removeChild(panel); }
  void tap(double x, double y) {
    stage->dispatchPointer(x, y, Stage::Pointer::Down);
    stage->dispatchPointer(x, y, Stage::Pointer::Up);
  }
  // The middle of the cell in `row` at `place`.
  static double cellX(int place) { return KeysPanel::LEFT + 85 * place + 40; }
  static double cellY(int row) { return KeysPanel::TOP + 65 * row + 30; }
};

TEST(KeysPanelTest, TapRaisesTheCellsCharacterOnTheRootAndHidesTheGrid) {
  KeysPanelRig rig;
  rig.tap(KeysPanelRig::cellX(7), KeysPanelRig::cellY(1));  // "7"
  EXPECT_EQ(rig.released, std::vector<unsigned>{55});
  EXPECT_FALSE(rig.panel->visible());
  rig.panel->show();
  rig.tap(KeysPanelRig::cellX(3), KeysPanelRig::cellY(0));  // "-"
  rig.tap(KeysPanelRig::cellX(2), KeysPanelRig::cellY(4));  // "u"
  EXPECT_EQ(rig.released, (std::vector<unsigned>{55, '-'}));
  rig.panel->show();
  rig.tap(KeysPanelRig::cellX(2), KeysPanelRig::cellY(4));
  EXPECT_EQ(rig.released.back(), static_cast<unsigned>('u'));
}

TEST(KeysPanelTest, EmptyPlacesRaiseNothing) {
  KeysPanelRig rig;
  for (auto [row, place] : {std::pair{0, 0}, {0, 1}, {4, 0}, {4, 1}}) rig.tap(KeysPanelRig::cellX(place), KeysPanelRig::cellY(row));
  EXPECT_TRUE(rig.released.empty());
  EXPECT_TRUE(rig.panel->visible());
}

TEST(KeysPanelTest, SecondPanelCannotBeBuilt) {
  KeysPanel::instance();
  LogCapture logs;
  EXPECT_THROW(std::make_shared<KeysPanel>(), FatalError);
  EXPECT_TRUE(logs.contains("!!!!!!!!KeysPanel should be singleton - being constructed again"));
  EXPECT_EQ(KeysPanel::instance(), KeysPanel::instance());
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(DebugModeIndicatorTest, LabelKeepsItsRightEdgeAndSitsAboveTheTopBar) {
  GameSettings::GameSize = {960, 576};
  DebugModeIndicator indicator("DEMO", {0, 0, 960, 30});
  auto label = indicator.label();
  const double right = label->x() + label->textWidth();
  EXPECT_DOUBLE_EQ(right, 960 - 8);
  EXPECT_DOUBLE_EQ(label->y() + label->textHeight(), 576 - 4 - 30);
  EXPECT_DOUBLE_EQ(label->textFormat().size, 8);
  const double shortX = label->x();
  indicator.setMessage("DEMO PLAY - NO REAL MONEY");
  EXPECT_LT(label->x(), shortX) << "a longer message moves left";
  EXPECT_DOUBLE_EQ(label->x() + label->textWidth(), 960 - 8);
  EXPECT_EQ(indicator.getChildIndex(indicator.box().get()), 0) << "the box lies beneath the label";
  indicator.dispose();
  EXPECT_EQ(indicator.numChildren(), 0);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(AboutBoxTest, VersionStandsNearThePicturesBottomLeftInLightGrey) {
  GameSettings::GameSize = {960, 576};
  GameSettings::VersionNumber = "BV1.17";
  // A catalogue holding one picture: the game's about background.
  auto assets = std::make_shared<test::TestCatalogue>();
  assets->picture("MainSlots:" + AboutBox::PICTURE, 300, 200);
  AboutBox box(assets, "MainSlots");
  EXPECT_EQ(assets->fetched(), std::vector<std::string>{"MainSlots:about_background"});
  auto text = box.versionText();
  EXPECT_EQ(text->plainText(), "BV1.17");
  EXPECT_DOUBLE_EQ(text->x(), 20);
  EXPECT_DOUBLE_EQ(text->y(), 200 - 35);
  EXPECT_DOUBLE_EQ(text->defaultTextFormat().size, 13);
  EXPECT_EQ(text->defaultTextFormat().color, 0xCFCFCFu);
  EXPECT_EQ(box.getChildIndex(text.get()), box.numChildren() - 1) << "the text stands on its box";
}

TEST(AboutBoxTest, MainObjectOnlyLogsWhenTheCatalogueHasNoAboutPicture) {
  shelltest::ShellRig rig;
  rig.startAndPlay();
  const int children = rig.main->numChildren();
  rig.main->showAbout(true);
  EXPECT_EQ(rig.main->numChildren(), children);
  EXPECT_TRUE(rig.logs.contains("No about picture in the catalogue; the about panel is not shown"));
  EXPECT_FALSE(rig.main->fatalErrorShown());
}

}  // namespace
}  // namespace vt
