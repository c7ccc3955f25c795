#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/log/Loging.h"
#include "shell/FatalErrorPanel.h"
#include "shell/ModuleLoader.h"
#include "shell/ShellFixture.h"

namespace vt::shelltest {
namespace {

TEST(TeardownTest, TheMainObjectOutlivesItsStageAndLeavesNoListenerBehind) {
  ShellRig rig;
  rig.startAndPlay();
  int handled = 0;
  rig.main->catchFatalError([&](const std::string&) { ++handled; });
  // The stage goes first, without the removal notice; the main object after it.
  rig.stage.reset();
  rig.main.reset();
  rig.guarded([] { Loging::fail("after the end"); });
  EXPECT_EQ(handled, 0) << "the handler went with the main object";
}

TEST(TeardownTest, AnExceptionEscapingToTheLoopShowsTheErrorPanelWithItsMessage) {
  ShellOptions options;
  options.stored = {{"balance", 12345}};
  ShellRig rig(options);
  rig.startAndPlay();
  ASSERT_TRUE(rig.main->gameStarted());
  rig.sched.schedule(10, [] { throw std::out_of_range("position 40 is past the end"); });
  rig.sched.advance(20);
  EXPECT_TRUE(rig.main->fatalErrorShown());
  ASSERT_NE(rig.main->errorPanel(), nullptr);
  EXPECT_EQ(rig.main->errorPanel()->message(), "position 40 is past the end");
  EXPECT_TRUE(rig.logs.contains(Loging::FAIL_MARK + "position 40 is past the end"));
  EXPECT_EQ(rig.store->flushed().at("balance"), 12345) << "the store is kept as it was";
  rig.sched.advance(5000);  // the loop goes on, drawing the panel
  EXPECT_TRUE(rig.main->contains(rig.main->errorPanel().get()));
}

TEST(TeardownTest, ALoaderWithALoadPendingEndsQuietlyAfterItsScheduler) {
  std::shared_ptr<ModuleLoader> loader;
  {
    VirtualScheduler sched;
    loader = std::make_shared<ModuleLoader>("Module", [] { return std::make_shared<Container>(); }, 500);
    loader->load();
  }
  loader.reset();
  SUCCEED();
}

}  // namespace
}  // namespace vt::shelltest
