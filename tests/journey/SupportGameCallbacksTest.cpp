#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "effects/EffectFunctionCallback.h"
#include "effects/MTween.h"
#include "journey/JourneyFixture.h"
#include "journey/SupportGame.h"
#include "machine/MainSlotsMaths.h"
#include "platform/core/FatalError.h"

namespace vt {
namespace {

class SupportGameCallbacksTest : public JourneyFixture {
 protected:
  SupportGameCallbacksTest() {
    slotMaths->setMaxNumGameLevels(21);
    slotMaths->setGameLevel(17);
    app->addChild(slotScreen);
    slotScreen->addChild(item);
  }
  // The map pieces the trigger added to the slot screen, above its own item.
  std::shared_ptr<JourneyMap> mapOnTop() const {
    if (slotScreen->numChildren() != 6) return nullptr;
    return std::dynamic_pointer_cast<JourneyMap>(slotScreen->getChildAt(1));
  }

  std::shared_ptr<MainSlotsMaths> slotMaths = MainSlotsMaths::make(Money(20000), Money::zero);
  std::shared_ptr<GameBase> slotScreen = screenWith(slotMaths);
  std::shared_ptr<FakeApplication> app = std::make_shared<FakeApplication>("VantrelloMain", catalogue);
  std::shared_ptr<Container> item = std::make_shared<Container>();
};

TEST_F(SupportGameCallbacksTest, TriggerShowsTheSlotLevelOnTopForTheArgumentsTime) {
  struct Case {
    const char* arg;
    std::optional<Millis> shownFor;  // none: no time-out, the map stays
  };
  // A negative time removes the map on the next tick; a text that is no number gives no time-out.
  const Case cases[] = {{"", 4000}, {"2500", 2500}, {"-5", 0}, {"abc", std::nullopt}, {"12x", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arg);
    SupportGame::gameLevelDisplayTrigger(c.arg, item);
    auto map = mapOnTop();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->level(), 17);
    if (!c.shownFor) {
      sched.advance(600000);
      EXPECT_EQ(slotScreen->numChildren(), 6) << "still over the slot screen";
      map->disposeOverlay();
      EXPECT_EQ(slotScreen->numChildren(), 1);
      continue;
    }
    map.reset();
    if (*c.shownFor > 0) {
      sched.advance(*c.shownFor - 1);
      EXPECT_EQ(slotScreen->numChildren(), 6);
    }
    sched.advance(*c.shownFor > 0 ? 1 : 0);
    EXPECT_EQ(slotScreen->numChildren(), 1);
  }
}

TEST_F(SupportGameCallbacksTest, AnItemInsideALayerOfTheSlotScreenFindsTheScreen) {
  auto layer = std::make_shared<Container>();
  auto nested = std::make_shared<Container>();
  layer->addChild(nested);
  slotScreen->addChild(layer);
  SupportGame::gameLevelDisplayTrigger("", nested);
  ASSERT_EQ(slotScreen->numChildren(), 7);
  EXPECT_NE(std::dynamic_pointer_cast<JourneyMap>(slotScreen->getChildAt(2)), nullptr) << "on the screen, not the layer";
  EXPECT_EQ(layer->numChildren(), 1);
  sched.advance(4000);
  EXPECT_EQ(slotScreen->numChildren(), 2);
}

TEST_F(SupportGameCallbacksTest, TriggerWithoutItemIsFatal) {
  EXPECT_THROW(SupportGame::gameLevelDisplayTrigger("", nullptr), FatalError);
  EXPECT_TRUE(logs.contains(" gameLevelDisplayTrigger was called without an item "));
}

TEST_F(SupportGameCallbacksTest, TriggerOffTheSlotScreenOrWithoutApplicationFailsAndDrawsNothing) {
  auto other = screenWith(std::make_shared<GameMaths>(Money(100)));
  auto stray = std::make_shared<Container>();
  other->addChild(stray);
  app->addChild(other);
  EXPECT_THROW(SupportGame::gameLevelDisplayTrigger("", stray), std::runtime_error);
  EXPECT_EQ(other->numChildren(), 1);

  auto lonely = screenWith(slotMaths);
  auto lonelyItem = std::make_shared<Container>();
  lonely->addChild(lonelyItem);
  EXPECT_THROW(SupportGame::gameLevelDisplayTrigger("", lonelyItem), std::runtime_error);
  EXPECT_EQ(lonely->numChildren(), 1);
}

TEST_F(SupportGameCallbacksTest, EffectsReachTheCallbacksByTheirDottedNames) {
  SupportGame::registerCallbacks();
  SupportGame::registerCallbacks();  // a second start-up registers nothing twice
  auto& registry = EffectFunctionCallback::registry();
  for (const char* name : {"gameLevelDisplayTrigger", "OnFreeBonus", "OnHugeWin"})
    EXPECT_TRUE(registry.contains(SupportGame::CALLBACK_PATH + name)) << name;

  // Through the engine, whose guard turns a failure inside the call into a log line.
  auto player = std::make_shared<MTween>(item);
  const std::string trigger = SupportGame::CALLBACK_PATH + "gameLevelDisplayTrigger";
  EffectFunctionCallback::call(trigger, "specialFunctionEffect " + trigger, item, *player);
  EXPECT_NE(mapOnTop(), nullptr);
  auto stray = std::make_shared<Container>();
  EffectFunctionCallback::call(trigger, "specialFunctionEffect " + trigger, stray, *player);
  EXPECT_TRUE(logs.contains("got exception"));
  sched.advance(4000);
}

TEST_F(SupportGameCallbacksTest, ApplicationIsFoundByNameAndCatalogueOrThroughItsHost) {
  EXPECT_EQ(findApplication(*slotScreen).top, app);
  EXPECT_EQ(findApplication(*slotScreen).assets, catalogue);

  auto unnamed = std::make_shared<FakeApplication>("Launcher", catalogue);
  auto bare = std::make_shared<FakeApplication>("VantrelloMain", nullptr);
  for (const auto& holder : {unnamed, bare}) {
    auto game = screenWith(slotMaths);
    holder->addChild(game);
    EXPECT_FALSE(findApplication(*game));
  }

  auto main = std::make_shared<FakeApplication>("VantrelloMain", catalogue);
  auto host = std::make_shared<FakeApplication>("HostBridge", nullptr, main);
  auto hosted = screenWith(slotMaths);
  host->addChild(hosted);
  EXPECT_EQ(findApplication(*hosted).top, main);
}

}  // namespace
}  // namespace vt
