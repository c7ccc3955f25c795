#include "core/languages/DebugArea.h"

#include <gtest/gtest.h>

#include "core/utilities/Key.h"
#include "platform/display/Stage.h"
#include "platform/host/AppLifecycle.h"

namespace vt {
namespace {

constexpr unsigned SHIFT = DebugArea::SHIFT_KEY, M = DebugArea::M_KEY, OTHER = 65;

class DebugAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Key::destroyInstance();
    stage->addChild(overlay);
    overlay->setEnabled(true);
  }
  void TearDown() override { Key::destroyInstance(); }
  void key(bool down, unsigned code) { stage->dispatchKey(down, 0, code); }

  AppLifecycle lifecycle;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::shared_ptr<DebugArea> overlay = std::make_shared<DebugArea>();
};

TEST_F(DebugAreaTest, ShiftAndMStepTheModeWhateverTheOrder) {
  const struct {
    const char* name;
    std::vector<std::pair<bool, unsigned>> keys;  // (down, code) in order
    int mode;
  } rows[] = {
      {"Shift then M", {{true, SHIFT}, {true, M}}, 2},
      {"M then Shift", {{true, M}, {true, SHIFT}}, 2},
      {"M alone", {{true, M}}, 1},
      {"Shift released first", {{true, SHIFT}, {false, SHIFT}, {true, M}}, 1},
      {"M repeats while both held", {{true, SHIFT}, {true, M}, {true, M}, {true, M}}, 4},
      {"a third key while both held", {{true, SHIFT}, {true, M}, {true, OTHER}}, 3},
      {"four steps come round to 1", {{true, SHIFT}, {true, M}, {true, M}, {true, M}, {true, M}}, 1},
  };
  for (const auto& row : rows) {
    Key::destroyInstance();
    auto fresh = std::make_shared<DebugArea>();
    stage->addChild(fresh);
    fresh->setEnabled(true);
    for (auto [down, code] : row.keys) key(down, code);
    EXPECT_EQ(fresh->currentDisplayMode(), row.mode) << row.name;
    for (auto [down, code] : row.keys) key(false, code);
    stage->removeChild(fresh);
  }
}

TEST_F(DebugAreaTest, DeactivationForgetsHeldKeys) {
  key(true, SHIFT);
  lifecycle.notify(AppLifecycle::DEACTIVATE);
  key(true, M);
  EXPECT_EQ(overlay->currentDisplayMode(), 1);
  key(true, SHIFT);
  EXPECT_EQ(overlay->currentDisplayMode(), 2);
}

TEST_F(DebugAreaTest, DetailsAndFontCodesTable) {
  overlay->setSize(200, 40);
  const struct {
    const char* font;
    const char* expected;
  } rows[] = {{"Primary", "P - 12"}, {"secondary", "S - 12"}, {"CJKH", "CJKH - 12"}, {"rtl", "RTL - 12"},
              {"0", "0 - 12"}, {"Arial", "arial - 12"}};
  overlay->setID("12");
  for (const auto& row : rows) {
    overlay->setFontInUse(row.font);
    EXPECT_EQ(overlay->detailsField().text(), row.expected) << row.font;
  }
  overlay->setFontInUse("primary");
  overlay->setTruncationFixValues(-3);
  EXPECT_EQ(overlay->detailsField().text(), "-3 - P - 12");
  overlay->setTruncationFixValues(0);
  EXPECT_EQ(overlay->detailsField().text(), "0 - P - 12");
  overlay->resetTruncationFixValues();
  EXPECT_EQ(overlay->detailsField().text(), "P - 12");
  overlay->setEmbeddedFonts("_Sans_ (Bold)", "");
  EXPECT_EQ(overlay->embeddedFontsField().text(), "_Sans_ (Bold)");
  overlay->setEmbeddedFonts("_Sans_", "_Serif_");
  EXPECT_EQ(overlay->embeddedFontsField().text(), "_Sans_ - _Serif_");
  EXPECT_DOUBLE_EQ(overlay->detailsField().y(), 40 - DebugArea::LINE_HEIGHT);  // mode 1: the bottom line
}

TEST_F(DebugAreaTest, ADisabledOverlayKeepsItsLinesAndStopsListening) {
  overlay->setID("7");
  overlay->setFontInUse("primary");
  overlay->setEnabled(false);
  overlay->setID("8");
  overlay->setSize(10, 10);
  EXPECT_EQ(overlay->detailsField().text(), "P - 7");
  key(true, SHIFT);
  key(true, M);
  EXPECT_EQ(overlay->currentDisplayMode(), 1);
}

TEST_F(DebugAreaTest, BackgroundShowsFlatInTheGivenColour) {
  overlay->setBackgroundColour(102, 255, 153);
  const auto& tint = overlay->background().colorTransform();
  EXPECT_EQ(tint.redMultiplier, 0);
  EXPECT_EQ(tint.greenOffset, 255);
  EXPECT_EQ(tint.alphaMultiplier, 1);
  overlay->setSize(50, 20);
  overlay->setBorder(true);
  EXPECT_TRUE(overlay->borderVisible());
}

TEST(Key, SingletonNeedsTheDisplayRootFirst) {
  Key::destroyInstance();
  try {
    Key::getInstance();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Key : first instantiation must include stage reference.");
  }
  EXPECT_THROW(KeyCombinationListener(), std::logic_error);
  auto stage = std::make_shared<Stage>();
  Key& key = Key::getInstance(stage.get());
  EXPECT_EQ(&Key::getInstance(), &key);
  KeyCombinationListener empty;
  int met = 0;
  empty.addEventListener(KeyCombinationEvent::KEY_COMBINATION_MET, [&](Event&) { ++met; });
  stage->dispatchKey(true, 0, 65);
  EXPECT_EQ(met, 0);  // an empty combination never fires
  empty.addKey(65);
  stage->dispatchKey(true, 0, 65);
  EXPECT_EQ(met, 1);
  empty.clearListener();
  empty.addKey(65);
  stage->dispatchKey(true, 0, 65);
  EXPECT_EQ(met, 1);  // cleared for good
  Key::destroyInstance();
}

}  // namespace
}  // namespace vt
