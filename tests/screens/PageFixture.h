/*
 * Gives page tests a complete small world: a stage, a virtual clock, a silent mixer, a key source
 * and a catalogue stocked for all known pages. open builds a page, listens for its finished event
 * and puts it on the stage; touch and pressKey then drive it, and what it reports is collected in
 * results as "page:result".
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/events/GameFinishedEvent.h"
#include "journey/JourneyAssets.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/host/AppLifecycle.h"
#include "platform/host/KeyMap.h"
#include "platform/sound/SilentSoundMixer.h"
#include "screens/SimplePages.h"
#include "screens/SimpleScreen.h"
#include "widgets/MSoundControl.h"

namespace vt {

// Builds pages on a stage with every picture their records name, and records what they report.
class PageFixture : public ::testing::Test {
 protected:
  // The size and version are static values shared by all tests, so they are set here, before a
  // test can open a page.
  PageFixture() {
    GameBase::GameSize = {960, 576};
    GameBase::VersionNumber = "BV1.17";
    addJourneyAssets(*catalogue);
    for (const std::string& name : SimplePages::names()) stock(name);
  }
  ~PageFixture() override {
    // The pages are disposed while the members they use still exist, since members are destroyed
    // only after this body.
    for (const auto& page : built) page->dispose();
    MSoundControl::dispose();
    GameBase::GameSize = {800, 600};
  }

  // Every picture and sound the page's record can use.
  void stock(const std::string& game) {
    // The record is used without a check, so the name must be one that SimplePages knows. The same
    // holds for open.
    const SimpleScreenSettings& page = *SimplePages::find(game);
    catalogue->picture(game + ":Background", 960, 576);
    for (const auto& button : page.buttons) {
      catalogue->picture(game + ":Button" + std::to_string(button.number) + "_Up", 80, 70);
      catalogue->picture(game + ":Button" + std::to_string(button.number) + "_Down", 80, 70);
    }
    for (const auto& overlay : page.overlays)
      if (overlay.picture) catalogue->picture(game + ":Overlay" + std::to_string(overlay.number), 60, 20);
    // This page gets its own window and link pictures and a screen sound, but no click sound.
    if (game == "SubSimpleScreen13") {
      for (const char* name : {"InternetBtn", "altInternetBtn"}) catalogue->picture(game + ":" + name, 180, 50);
      catalogue->picture(game + ":CreditsWindow", 160, 66);
      catalogue->picture(game + ":GameLevelWindow", 300, 55);
      catalogue->sound(game + ":ScreenSound", 300);
    } else {
      catalogue->sound(game + ":ClickSound", 300);
    }
  }

  std::shared_ptr<GameMaths> mathsAt(double balance, int level = 5) {
    auto maths = std::make_shared<GameMaths>(Money(balance));
    maths->setMaxNumGameLevels(21);
    maths->setGameLevel(level);
    return maths;
  }

  // A page on the stage; its results go to `results`, and `onResult` runs for each.
  std::shared_ptr<SimpleScreen> open(const std::string& game, std::shared_ptr<GameMaths> maths = nullptr) {
    // Without maths of its own from the test, each page gets a new one with a balance of 20000, so
    // pages do not share money.
    if (!maths) maths = mathsAt(20000);
    auto page = std::make_shared<SimpleScreen>(catalogue, maths, Money::zero, *SimplePages::find(game));
    // The listener belongs to the maths, not to the page: opening two pages on the same maths
    // would record each result twice, once under each name.
    maths->addEventListener(GameFinishedEvent::GAME_FINISHED, [this, game](Event& e) {
      results.push_back(game + ":" + e.as<GameFinishedEvent>().results());
      if (onResult) onResult(game, e.as<GameFinishedEvent>().results());
    });
    stage->addChild(page);
    built.push_back(page);
    return page;
  }

  // Both halves happen at one point with no time between them, which a button takes as a click.
  void touch(double x, double y) {
    stage->dispatchPointer(x, y, Stage::Pointer::Down);
    stage->dispatchPointer(x, y, Stage::Pointer::Up);
  }
  void pressKey(unsigned keyCode, unsigned charCode = 0) { lifecycle.keyDown({charCode, keyCode}); }
  void pressBack() { pressKey(BACK_KEY_CODE); }

  // Members are destroyed in reverse order, so the clock, declared first, outlasts the mixer, the
  // stage and the pages.
  VirtualScheduler sched;
  AppLifecycle lifecycle;
  SilentSoundMixer mixer{8};
  LogCapture logs;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::shared_ptr<test::TestCatalogue> catalogue = forgivingCatalogue();
  std::vector<std::shared_ptr<SimpleScreen>> built;
  std::vector<std::string> results;
  // May stay empty. It runs after the result is recorded, so it can already read the new entry in
  // results.
  std::function<void(const std::string&, const std::string&)> onResult;
};

}  // namespace vt
