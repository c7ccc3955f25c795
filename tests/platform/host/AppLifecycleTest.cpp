/*
 * Pins down when an application is asked to leave and when its exiting event is raised, for the
 * back key, an explicit status and a close. The fixture's listeners add the type of each lifecycle
 * event to one list, and the tests compare that list with what should have been heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/AppLifecycle.h"

namespace vt {
namespace {

class AppLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto* type : {&AppLifecycle::ACTIVATE, &AppLifecycle::DEACTIVATE, &AppLifecycle::EXITING}) {
      app.addEventListener(*type, [this](Event& e) { heard.push_back(e.type()); });
    }
  }
  AppLifecycle app;
  std::vector<std::string> heard;
};

TEST_F(AppLifecycleTest, BackKeyLeavesUnlessAListenerKeepsIt) {
  bool keep = true;
  app.addEventListener(AppKeyEvent::KEY_DOWN, [&](Event& e) {
    auto& key = static_cast<AppKeyEvent&>(e);
    if (keep && key.keyCode() == BACK_KEY_CODE) key.preventDefault();
  });
  app.keyDown({0, BACK_KEY_CODE});
  // The listener prevents only the back key, so this key goes unprevented and must still not
  // request an exit.
  app.keyDown({83, 83});
  EXPECT_FALSE(app.exitRequested());
  EXPECT_TRUE(heard.empty());

  keep = false;
  app.keyDown({0, BACK_KEY_CODE});
  EXPECT_EQ(app.exitRequested(), 0);
  EXPECT_EQ(heard, std::vector<std::string>{"exiting"});
  app.close();
  EXPECT_EQ(heard.size(), 1u) << "exiting is raised once";
}

TEST_F(AppLifecycleTest, TheFirstExitStatusHoldsAndTheLifecycleIsInstalledWhileItLives) {
  EXPECT_EQ(&AppLifecycle::current(), &app);
  {
    AppLifecycle inner;
    EXPECT_EQ(&AppLifecycle::current(), &inner);
  }
  EXPECT_EQ(&AppLifecycle::current(), &app);
  // Status 3 is kept although 0 follows it.
  app.exit(3);
  app.exit(0);
  EXPECT_EQ(app.exitRequested(), 3);
  app.close();
  EXPECT_TRUE(heard.empty()) << "an application that asked to exit is not told it is exiting";
}

}  // namespace
}  // namespace vt
