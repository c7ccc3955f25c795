#include "core/events/ZarvEventDispatcher.h"

#include <gtest/gtest.h>

#include "core/debugging/Logger.h"

namespace vt {
namespace {

struct Source : ZarvEventDispatcher {
  explicit Source(bool noLogger = false) : ZarvEventDispatcher("com.test::Source", nullptr, noLogger) {}
};

TEST(ZarvEventDispatcher, RecordsAListenerOncePerTypeKeyAndPhase) {
  Source source;
  int calls = 0;
  const ListenerKey key{&calls, "count"};
  source.addEventListener("ping", [&](Event&) { ++calls; }, key);
  source.addEventListener("ping", [&](Event&) { ++calls; }, key);
  EXPECT_EQ(source.listenerCount("ping"), 1u);
  source.addEventListener("ping", [&](Event&) { ++calls; }, key, true);
  EXPECT_EQ(source.listenerCount("ping"), 2u);
  source.dispatchEvent(Event("ping"));
  EXPECT_EQ(calls, 1);  // the capture listener is not called at the target

  source.removeEventListener("pong", key);  // a type without listeners changes nothing
  EXPECT_EQ(source.listenerCount("ping"), 2u);
  source.removeEventListener("ping", key);
  EXPECT_EQ(source.listenerCount("ping"), 1u);
  source.dispatchEvent(Event("ping"));
  EXPECT_EQ(calls, 1);
}

TEST(ZarvEventDispatcher, RemoveEventListenersDropsEveryRecordedListener) {
  Source source;
  int calls = 0;
  source.addEventListener("a", [&](Event&) { ++calls; });  // no key: matched by its token
  source.addEventListener("a", [&](Event&) { ++calls; }, {&calls, "a"});
  source.addEventListener("b", [&](Event&) { ++calls; }, {&calls, "b"});
  source.removeEventListeners();
  source.dispatchEvent(Event("a"));
  source.dispatchEvent(Event("b"));
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(source.hasEventListener("a"));
  EXPECT_FALSE(source.hasEventListener("b"));
}

TEST(ZarvEventDispatcher, DestroyDropsListenersAndLogger) {
  Source source;
  ASSERT_NE(source.logger(), nullptr);
  EXPECT_EQ(source.logger()->caller(), "com.test::Source");
  source.addEventListener("a", [](Event&) {}, {&source, "a"});
  source.destroy();
  EXPECT_EQ(source.logger(), nullptr);
  EXPECT_TRUE(source.listeners().empty());
  EXPECT_EQ(Source(true).logger(), nullptr);
}

TEST(ZarvEventDispatcher, PassesThePriorityToThePlatform) {
  Source source;
  std::string order;
  source.addEventListener("go", [&](Event&) { order += "late"; }, {&order, "late"});
  source.addEventListener("go", [&](Event&) { order += "early"; }, {&order, "early"}, false, 100);
  source.dispatchEvent(Event("go"));
  EXPECT_EQ(order, "earlylate");
}

TEST(ZarvEventDispatcher, ReportsTheGivenTarget) {
  EventDispatcher owner;
  struct Targeted : ZarvEventDispatcher {
    explicit Targeted(EventDispatcher* target) : ZarvEventDispatcher("com.test::Targeted", target) {}
  } source(&owner);
  EventDispatcher* seen = nullptr;
  source.addEventListener("x", [&](Event& e) { seen = e.target(); });
  source.dispatchEvent(Event("x"));
  EXPECT_EQ(seen, &owner);
}

}  // namespace
}  // namespace vt
