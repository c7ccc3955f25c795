/*
 * Drives the bridge between a game and its host from both sides. Notices dispatched on the fake
 * wrapper must be raised again or handled by the bridge, while game events and direct calls on the
 * bridge must show up in the wrapper's list. Setting a wrapper is the step that creates the main
 * game and subscribes to the notices, so the tests that need either begin with it. The bridge
 * registers itself for the whole process, which is why the fixture clears that registration around
 * the tests.
 */
#include "bridge/ZarvBrane.h"

#include <gtest/gtest.h>

#include "bridge/FakeWrapper.h"
#include "bridge/ZarvGameStartedEvent.h"
#include "core/events/Destroyable.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "widgets/MSoundControl.h"

namespace vt {
namespace {

// Counts the calls instead of setting a flag, so that a game destroyed twice would not pass for
// one destroyed once.
struct MainGame : Container, Destroyable {
  int destroyed = 0;
  void destroy() override { ++destroyed; }
};

// Supplies the main game that the base class leaves to its subclasses. Keeping a reference to each
// game made lets a test inspect one after the bridge has let go of it, and the length of the list
// tells how many games were created.
struct TestBrane : ZarvBrane {
  using ZarvBrane::ZarvBrane;
  std::vector<std::shared_ptr<MainGame>> games;
  std::shared_ptr<Container> createMainGame() override {
    games.push_back(std::make_shared<MainGame>());
    return games.back();
  }
};

// A host preloader that holds the module and offers its wrapper.
struct Preloader : Container, IZarvWrapperHolder {
  // Null until a test fills it, which gives the case of a parent that is a holder but has nothing
  // to offer.
  std::shared_ptr<IZarvWrapper> wrapper;
  std::shared_ptr<IZarvWrapper> zarvWrapper() const override { return wrapper; }
};

class ZarvBraneTest : public ::testing::Test {
 protected:
  // Constructing a bridge throws while an earlier one is registered, and destroying that one does
  // not free the place, so it is cleared before the test as well as after it.
  void SetUp() override { ZarvBrane::forgetInstanceForTests(); }
  void TearDown() override {
    ZarvBrane::forgetInstanceForTests();
    // Stream volumes are static state; without this, a volume set for "music" or "fx" could carry
    // over into another test.
    MSoundControl::dispose();
  }
  VirtualScheduler sched;
  std::shared_ptr<FakeWrapper> wrapper = std::make_shared<FakeWrapper>();
};

// Walks the notice table once and checks three things: the subscription, which notices are passed
// on to the bridge's own listeners, and that the destroy notice undoes the whole setup.
TEST_F(ZarvBraneTest, WrapperNoticesFollowTheirTable) {
  TestBrane bridge(ZarvBrane::LaunchParameters{{"languagePackPath", "packs/en.xml"}});
  bridge.setZarvWrapper(wrapper);
  EXPECT_EQ(bridge.translationFile(), "packs/en.xml");
  ASSERT_EQ(bridge.games.size(), 1u);

  std::vector<std::string> raised;
  for (const auto& notice : ZarvWrapperEventType::notices())
    bridge.addEventListener(std::string(notice.type), [&](Event& e) { raised.push_back(e.type()); });
  // Holds the address of an event local to the loop below, so it is compared within the same pass
  // and not used after it.
  const Event* seen = nullptr;
  bridge.addEventListener("balanceUpdate", [&](Event& e) { seen = &e; }, {&seen, "same"});

  int subscribed = 0;
  for (const auto& notice : ZarvWrapperEventType::notices()) {
    // Left until the end, because this notice drops the wrapper and its subscriptions, and the
    // notices after it would reach nobody.
    if (notice.type == "destroy") continue;
    EXPECT_TRUE(wrapper->hasEventListener(std::string(notice.type))) << notice.type;
    ++subscribed;
    // The same payload serves all the types. The sound notice reads both fields, which is what
    // gives the stream "music" its volume of 0.4.
    ZarvWrapperEvent event(std::string(notice.type), PlainData::Object{{"value", 0.4}, {"name", "music"}});
    wrapper->dispatchEvent(event);
    if (notice.type == "balanceUpdate") {
      EXPECT_EQ(seen, &event);  // the same object, unchanged
    }
  }
  // Fifteen notices are subscribed besides destroy. Ten of them are raised again, in table order,
  // and the other five stay inside the bridge, so a new row in the table changes this count and
  // perhaps the list too.
  EXPECT_EQ(subscribed, 15);
  EXPECT_EQ(raised, (std::vector<std::string>{"balanceUpdate", "betSelectionConfirmed", "errorConfirmed",
                                              "gameEndConfirmed", "gameStartConfirmed", "messageWindowClosed",
                                              "requestFailed", "responseReceived", "roundEndConfirmed",
                                              "roundStartConfirmed"}));
  EXPECT_DOUBLE_EQ(MSoundControl::stream_volume("music"), 0.4);  // a new stream, made by the notice

  // The fixture still owns the wrapper after this, so it can be asked afterwards whether any
  // subscription was left on it.
  wrapper->dispatchEvent(ZarvWrapperEvent("destroy"));
  EXPECT_EQ(bridge.ZarvWrapper(), nullptr);
  EXPECT_EQ(bridge.games[0]->destroyed, 1);
  for (const auto& notice : ZarvWrapperEventType::notices())
    EXPECT_FALSE(wrapper->hasEventListener(std::string(notice.type))) << notice.type;
}

// A bridge that answers two notices its own way and leaves the others as they are.
struct CustomBrane : TestBrane {
  using TestBrane::TestBrane;
  std::vector<std::string> handled;
  // Does not call the base handler, and so the notice is no longer raised on the bridge; the test
  // relies on that to see that the handler was replaced.
  void onWrapperBalanceUpdate(Event& notice) override { handled.push_back("balance " + notice.type()); }
  void onWrapperSessionUpdate(Event& notice) override { handled.push_back("session " + notice.type()); }
};

// The three notices cover different cases: balanceUpdate is normally raised again and is replaced
// here, errorConfirmed keeps its default handling, and sessionUpdate is replaced although the
// bridge does not raise it by default.
TEST_F(ZarvBraneTest, ASubclassReplacesSingleNoticeHandlers) {
  CustomBrane bridge(ZarvBrane::LaunchParameters{{"brand", "x"}});
  bridge.setZarvWrapper(wrapper);
  EXPECT_EQ(bridge.ZarvFlashVars().at("brand"), "x");
  std::vector<std::string> raised;
  for (const char* type : {"balanceUpdate", "errorConfirmed", "sessionUpdate"})
    bridge.addEventListener(type, [&](Event& e) { raised.push_back(e.type()); });

  for (const char* type : {"balanceUpdate", "errorConfirmed", "sessionUpdate"})
    wrapper->dispatchEvent(ZarvWrapperEvent(type));
  EXPECT_EQ(bridge.handled, (std::vector<std::string>{"balance balanceUpdate", "session sessionUpdate"}));
  EXPECT_EQ(raised, std::vector<std::string>{"errorConfirmed"});  // the others keep their own handling
}

// The rows act on one stream and depend on their order. 2.5 is cut to 1 and -1 is lifted to 0,
// then 0.25 is stored as it is, and the last two rows, not a number and a text, must leave that
// 0.25 in place.
TEST_F(ZarvBraneTest, SoundVolumesFromTheHostAreHeldToTheirRange) {
  TestBrane bridge;
  bridge.setZarvWrapper(wrapper);
  const struct {
    PlainData value;
    double expected;
  } rows[] = {{2.5, 1.0}, {-1.0, 0.0}, {0.25, 0.25}, {std::nan(""), 0.25}, {"loud", 0.25}};
  for (const auto& row : rows) {
    wrapper->dispatchEvent(ZarvWrapperEvent("soundUpdate", PlainData::Object{{"name", "fx"}, {"value", row.value}}));
    EXPECT_DOUBLE_EQ(MSoundControl::stream_volume("fx"), row.expected);
  }
}

TEST_F(ZarvBraneTest, GameStartRecordsReachTheWrapper) {
  TestBrane bridge;
  bridge.setZarvWrapper(wrapper);
  auto& game = *bridge.games[0];

  // The game finishing its load is enough to send a start record, with zero amounts and the
  // default currency.
  game.dispatchEvent(Event("complete"));
  EXPECT_EQ(wrapper->lastRecord,
            (PlainData::Object{{"balance", 0}, {"totalStake", 0}, {"currencyCode", "GBP"}}));

  auto started = [](const char* currency) {
    return ZarvGameStartedEvent(Money(20000), Money(90), "g1", false, 900, 1, 50000, 0, currency, true, false);
  };
  // An empty currency is replaced by GBP, whereas the EUR sent further down passes unchanged.
  // Money(20000) arrives in the record as the plain number 20000.
  game.dispatchEvent(started(""));
  EXPECT_EQ(wrapper->lastRecord.get("currencyCode"), PlainData("GBP"));
  EXPECT_EQ(wrapper->lastRecord.get("balance"), PlainData(20000));
  EXPECT_EQ(wrapper->lastRecord.get("totalStake"), PlainData(90));
  EXPECT_EQ(wrapper->lastRecord.get("maxStake"), PlainData(900));
  // Pins the number of fields, so one added to or dropped from the record fails here even though
  // just a few are compared by value.
  EXPECT_EQ(wrapper->lastRecord.size(), 11u);
  game.dispatchEvent(started("EUR"));
  EXPECT_EQ(wrapper->lastRecord.get("currencyCode"), PlainData("EUR"));

  game.dispatchEvent(StakeChangedEvent(Money(180)));
  EXPECT_EQ(wrapper->calls.back(), "setStake(180)");

  StartGameObject direct;
  bridge.gameStarted(direct);
  EXPECT_EQ(direct.currencyCode, "GBP");  // the caller's record is completed too
}

TEST_F(ZarvBraneTest, ForwardingCallsDoNothingWithoutAWrapperAndPassThroughWithOne) {
  TestBrane bridge;
  // Sixteen calls, but the expected list has fifteen lines: setVersion leaves no entry in it. The
  // arguments left out here also test the defaults, such as the false at the end of
  // setPayoutWinnings and the absent source of the error.
  auto callAll = [&] {
    bridge.setStake(Money(5));
    bridge.setBalance(Money(7));
    bridge.betsSelected(PlainData::Object{{"lines", 9}});
    bridge.roundStarted(nullptr);
    bridge.roundEnded(nullptr);
    bridge.gameEnded(nullptr);
    bridge.error("invalid", "text");
    bridge.setGameId("id");
    bridge.setPayoutWinnings(1, 2);
    bridge.showServerBusy(true);
    bridge.setLoadingProgress(1, 2, 3);
    bridge.setConfigurationProgress(2, 50);
    bridge.displayMessage("t", "m", "ty", "r");
    bridge.setHelpText("help");
    bridge.sendServerRequest("req");
    bridge.setVersion("a", "1");
  };
  callAll();
  EXPECT_TRUE(wrapper->calls.empty());
  bridge.setZarvWrapper(wrapper);
  // Removes what was logged while the wrapper was being set, so that the list holds the forwarded
  // calls alone.
  wrapper->calls.clear();
  callAll();
  EXPECT_EQ(wrapper->calls,
            (std::vector<std::string>{"setStake(5)", "setBalance(7)", "betsSelected", "roundStarted", "roundEnded",
                                      "gameEnded", "error(invalid,text,none)", "setGameId(id)",
                                      "setPayoutWinnings(1,2,false)", "showServerBusy(true)",
                                      "setLoadingProgress(1,2,3)", "setConfigurationProgress(2,50)",
                                      "displayMessage(t,m,ty,r)", "setHelpText(help)", "sendServerRequest(req,none)"}));
}

// Destroying a bridge does not give up its place: the destroyed one is still returned, and a
// second cannot be constructed.
TEST_F(ZarvBraneTest, OneBridgePerProcessEvenAfterDestroy) {
  TestBrane bridge;
  EXPECT_EQ(ZarvBrane::zarvBrane(), &bridge);
  bridge.destroy();
  // The inner catch checks the message and throws again, because EXPECT_THROW looks at the type
  // alone and needs to see the exception itself.
  EXPECT_THROW(
      {
        try {
          TestBrane second;
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "ZarvBrane already created");
          throw;
        }
      },
      std::logic_error);
  EXPECT_EQ(ZarvBrane::zarvBrane(), &bridge);
}

// The bridge looks for a wrapper when it is told that it is on the stage, and takes it from a
// parent that is a holder. The event is dispatched by hand, as the test has no real stage.
TEST_F(ZarvBraneTest, FoundOnTheParentWhenAddedToTheStage) {
  auto host = std::make_shared<Preloader>();
  host->wrapper = wrapper;
  auto bridge = std::make_shared<TestBrane>();
  host->addChild(bridge);
  bridge->dispatchEvent(Event(DisplayObject::ADDED_TO_STAGE));
  EXPECT_TRUE(bridge->preloaded());
  // Fatal on failure, because the two lines below index into the list.
  ASSERT_GE(wrapper->calls.size(), 2u);
  EXPECT_EQ(wrapper->calls[0], "logMessage(info,ZarvBrane.init,Started by ZarvPreLoader,Brevanox ZarvBrane message)");
  EXPECT_EQ(wrapper->calls[1], "logMessage(info,ZarvBrane.setZarvWrapper,Wrapper set,Brevanox ZarvBrane message)");
  EXPECT_EQ(bridge->games.size(), 1u);
  EXPECT_EQ(bridge->mainGame()->parent(), bridge.get());
}

// Differs from passing null to setZarvWrapper, which does create a game: here the holder has no
// wrapper, so no game is made and the bridge does not count as preloaded.
TEST_F(ZarvBraneTest, AnEmptyWrapperOnTheParentLeavesTheBridgeIdle) {
  auto host = std::make_shared<Preloader>();
  auto bridge = std::make_shared<TestBrane>();
  host->addChild(bridge);
  bridge->dispatchEvent(Event(DisplayObject::ADDED_TO_STAGE));
  EXPECT_FALSE(bridge->preloaded());
  EXPECT_TRUE(bridge->games.empty());
}

TEST_F(ZarvBraneTest, DestroyWithoutAWrapperOnlyWritesItsLine) {
  TestBrane bridge;
  // Null is accepted and still creates the main game, which is why games[0] exists below.
  bridge.setZarvWrapper(nullptr);  // a game runs without a host
  LogCapture capture;
  bridge.destroy();
  EXPECT_TRUE(capture.contains("Destroying the  game :: null"));
  // Without a wrapper, destroy does not reach the main game, so its count stays at zero.
  EXPECT_EQ(bridge.games[0]->destroyed, 0);
}

// Setting another wrapper takes the first game down completely, destroyed once and detached from
// the bridge, and moves the subscriptions over. The single balanceUpdate must then be raised
// exactly once.
TEST_F(ZarvBraneTest, ASecondWrapperReplacesTheFirstGameAndSubscriptions) {
  TestBrane bridge;
  bridge.setZarvWrapper(wrapper);
  auto second = std::make_shared<FakeWrapper>();
  bridge.setZarvWrapper(second);
  ASSERT_EQ(bridge.games.size(), 2u);
  EXPECT_EQ(bridge.games[0]->destroyed, 1);
  EXPECT_EQ(bridge.games[0]->parent(), nullptr);
  EXPECT_FALSE(wrapper->hasEventListener("balanceUpdate"));
  int raised = 0;
  bridge.addEventListener("balanceUpdate", [&](Event&) { ++raised; });
  second->dispatchEvent(ZarvWrapperEvent("balanceUpdate"));
  EXPECT_EQ(raised, 1);
}

// Constructing the bare class works; the exception comes when a wrapper is set, since that is when
// the main game is asked for.
TEST_F(ZarvBraneTest, TheBaseClassMustBeOverridden) {
  struct Bare : ZarvBrane {};
  Bare bare;
  EXPECT_THROW(bare.setZarvWrapper(wrapper), std::logic_error);
}

}  // namespace
}  // namespace vt
