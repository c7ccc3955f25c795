// A failure inside the game that nothing in it reports (an exception escaping a listener) at each
// place where the host calls into the game: the game shows its error screen with the message,
// keeps what it stored, and the run goes on to its normal end.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "GameSession.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "shell/FatalErrorPanel.h"
#include "shell/VantrelloMain.h"

namespace vt {
namespace {

struct BoundaryCase {
  const char* name;
  // Where the failing listener goes, and what the host hands over that reaches it.
  std::function<EventDispatcher&(HeadlessHost&)> target;
  const char* type;
  std::function<void(GameSession&)> call;
};

void PrintTo(const BoundaryCase& c, std::ostream* out) { *out << c.name; }

class FailureBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(FailureBoundaryTest, TheErrorScreenShowsTheMessageAndTheStoreIsKept) {
  const BoundaryCase& c = GetParam();
  GameSession::Options options;
  options.seed = 6;
  GameSession session(options);
  ASSERT_TRUE(session.runUntil([&] { return session.started(); }, 15000));
  const auto balance = session.stored("balance");
  ASSERT_TRUE(balance);

  c.target(session.host()).addEventListener(c.type, [](Event&) { throw std::out_of_range("vector::at"); });
  c.call(session);
  ASSERT_TRUE(session.main()->fatalErrorShown()) << c.name;
  ASSERT_NE(session.main()->errorPanel(), nullptr);
  EXPECT_EQ(session.main()->errorPanel()->message(), "vector::at");
  session.runFor(2000);
  EXPECT_TRUE(session.showsText("vector::at")) << "the panel stays up";
  EXPECT_EQ(session.stored("balance"), balance);
}

EventDispatcher& stageOf(HeadlessHost& host) { return host.stage(); }
EventDispatcher& lifecycleOf(HeadlessHost& host) { return host.lifecycle(); }

INSTANTIATE_TEST_SUITE_P(
    Calls, FailureBoundaryTest,
    ::testing::Values(BoundaryCase{"Click", stageOf, MouseEvent::MOUSE_DOWN, [](GameSession& s) { s.click(480, 288); }},
                      BoundaryCase{"Key", stageOf, KeyboardEvent::KEY_DOWN, [](GameSession& s) { s.key("X"); }},
                      BoundaryCase{"FocusLost", lifecycleOf, AppLifecycle::DEACTIVATE.c_str(),
                                   [](GameSession& s) { s.deactivate(); }},
                      BoundaryCase{"Closing", lifecycleOf, AppLifecycle::EXITING.c_str(),
                                   [](GameSession& s) { s.close(); }}),
    [](const ::testing::TestParamInfo<BoundaryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vt
