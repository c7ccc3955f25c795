/*
 * Exercises the message queue of connectors that talk over local channels in a private runtime
 * folder. A connector sends one packet, waits for its delivery status and then goes on: a failed
 * packet is tried up to four times before it is reported as failed and the next one takes its
 * turn. Time moves when a test moves the virtual scheduler, so tries can be counted step by step.
 * The count of sends is taken from the logger's output, not from the connector itself.
 */
#include "core/communications/LocalConnector.h"

#include <gtest/gtest.h>

#include "core/ChannelFolder.h"
#include "core/debugging/CoreLogger.h"

namespace vt {
namespace {

using Packet = LocalConnector::Packet;

// Packets are shared, so a test can keep one and look at it after the connector has dropped it.
// The default id of -1 stands for no callback, and answers carry the id of the packet they reply
// to.
Packet packet(const std::string& type, PlainData::Array args = {}, LocalConnectionPacket::Callback callback = nullptr,
              std::int32_t callbackID = -1) {
  return std::make_shared<LocalConnectionPacket>(type, std::move(args), std::move(callback), callbackID);
}

class LocalConnectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreLogger::destroyInstance();
    // The logger is created afresh and given a minimal configuration before the listener is added.
    ASSERT_TRUE(CoreLogger::getInstance().setProperties("<log/>"));
    CoreLogger::getInstance().addEventListener(LoggingEvent::LOG, [this](Event& e) {
      const auto& text = e.as<LoggingEvent>().logMessage().message;
      // True when the text starts with "Sending ", so the counts in these tests depend on that
      // wording of the log message.
      if (text.rfind("Sending ", 0) == 0) ++sends;
    });
  }
  // The listener captures the fixture, so the logger has to go before the fixture does.
  void TearDown() override { CoreLogger::destroyInstance(); }

  // A peer that records the types it receives.
  std::unique_ptr<LocalConnector> tool(std::vector<std::string>& types) {
    auto peer = std::make_unique<LocalConnector>(std::nullopt, false, nullptr, true, folder.settings);
    EXPECT_TRUE(peer->createConnection("_ZarvLanguageTool"));
    // Holds a reference to the caller's list, which must therefore be declared before the peer and
    // outlive it.
    peer->addEventListener(LocalConnectionMessageReceivedEvent::MESSAGE_RECEIVED, [&types](Event& e) {
      types.push_back(e.as<LocalConnectionMessageReceivedEvent>().message()->type());
    });
    return peer;
  }
  // Returned directly, so the connector is built in the caller's variable without being copied or
  // moved. The name given here is the default target, which a second argument to queueMessage
  // overrides for one message.
  LocalConnector sender(bool condense = false) {
    return LocalConnector(std::string("_ZarvLanguageTool"), condense, nullptr, false, folder.settings);
  }

  // First of the members, so that it is destroyed after the folder and after the connectors local
  // to a test.
  VirtualScheduler sched;
  ChannelFolder folder;
  int sends = 0;
};

TEST_F(LocalConnectorTest, SendsOneMessageAtATimeInQueueOrder) {
  std::vector<std::string> received;
  auto peer = tool(received);
  auto pack = sender();
  for (const char* type : {"one", "two", "three"}) pack.queueMessage(packet(type));
  EXPECT_EQ(sends, 1);  // the first goes at once, the others wait for its status
  EXPECT_EQ(pack.queuedCount(), 2u);
  sched.tick();
  EXPECT_EQ(sends, 1) << "delivered only once the listener has taken it, on its next frame";
  sched.advance(34);
  EXPECT_EQ(sends, 2);
  sched.advance(200);
  EXPECT_EQ(sends, 3);
  EXPECT_FALSE(pack.queueRunning());
  EXPECT_EQ(received, (std::vector<std::string>{"one", "two", "three"}));
}

// Nobody listens on either name. The first try goes out on queueing, and each tick brings a
// failure and the next try, so three ticks make four tries without giving up. The fourth tick
// reports "lost" and sends "next", the fifth send.
TEST_F(LocalConnectorTest, UndeliverableMessageIsTriedFourTimesThenGivenUp) {
  auto pack = sender();
  std::vector<std::string> failed;
  pack.addEventListener(LocalConnectionMessageFailedEvent::MESSAGE_FAILED, [&](Event& e) {
    const auto& event = e.as<LocalConnectionMessageFailedEvent>();
    failed.push_back(event.message()->type() + "@" + event.connectionId());
  });
  pack.queueMessage(packet("lost"));
  pack.queueMessage(packet("next"), "_Elsewhere");
  for (int i = 0; i < 3; ++i) sched.tick();
  EXPECT_TRUE(failed.empty());
  sched.tick();
  EXPECT_EQ(failed, (std::vector<std::string>{"lost@_ZarvLanguageTool"}));
  EXPECT_EQ(sends, 5);  // four tries, then the next message goes out
  EXPECT_EQ(pack.retryCount(), 0);
}

TEST_F(LocalConnectorTest, ADeliveryResetsTheRetryCount) {
  auto pack = sender();
  pack.queueMessage(packet("late"));
  sched.tick();  // the first try failed; the second, already sent, fails too
  std::vector<std::string> received;
  auto peer = tool(received);
  sched.tick();
  // The second try was sent before the listener existed, so it still fails and the count reaches
  // 2; the third try is the one that finds the listener.
  EXPECT_EQ(pack.retryCount(), 2);
  sched.advance(34);  // the third try was taken on the listener's next frame
  EXPECT_EQ(pack.retryCount(), 0);
  sched.advance(100);
  EXPECT_EQ(received, (std::vector<std::string>{"late"}));

  // The next message has all four tries again.
  int failed = 0;
  pack.addEventListener(LocalConnectionMessageFailedEvent::MESSAGE_FAILED, [&](Event&) { ++failed; });
  pack.queueMessage(packet("lost"), "_Nowhere");
  // Had the count stayed at 2 after the delivery, the message would be given up within these three
  // ticks.
  for (int i = 0; i < 3; ++i) sched.tick();
  EXPECT_EQ(failed, 0);
  sched.tick();
  EXPECT_EQ(failed, 1);
}

TEST_F(LocalConnectorTest, CondensingKeepsTheNewestOfEachKindButEveryAnswer) {
  std::vector<std::string> received;
  auto peer = tool(received);
  auto pack = sender(true);
  // Goes out at once, so the packets that follow have to wait and can be condensed.
  pack.queueMessage(packet("inFlight"));
  // Kept so that the test can see what became of the packet once a newer one of its type replaced
  // it.
  auto olderA = packet("A");
  pack.queueMessage(olderA);
  pack.queueMessage(packet("B"));
  pack.queueMessage(packet("A", {"newer"}));
  // Both answers have the same type, but each belongs to a different question, so neither may
  // replace the other.
  pack.queueMessage(packet(LocalConnectionMessage::CALLBACK_RESPONSE, {}, nullptr, 7));
  pack.queueMessage(packet(LocalConnectionMessage::CALLBACK_RESPONSE, {}, nullptr, 8));
  sched.advance(300);
  EXPECT_EQ(received, (std::vector<std::string>{"inFlight", "B", "A"}));  // answers are not raised as messages
  // Six packets were queued and one was condensed away. The two answers count as sends although
  // the peer does not raise them.
  EXPECT_EQ(sends, 5);
  EXPECT_EQ(olderA->type(), "");  // condensed away and destroyed
}

// "first" is sent and fails, which makes the count 1, and "second" takes its place without
// resetting it. Three more failures bring the count to four, so there are four sends in all and
// "second" is the one reported.
TEST_F(LocalConnectorTest, PutBackMessageIsReplacedByANewerOneThatInheritsTheCount) {
  auto pack = sender(true);
  std::vector<std::string> failed;
  pack.addEventListener(LocalConnectionMessageFailedEvent::MESSAGE_FAILED, [&](Event& e) {
    failed.push_back(e.as<LocalConnectionMessageFailedEvent>().message()->args().at(0).asString());
  });
  pack.queueMessage(packet("A", {"first"}));
  pack.queueMessage(packet("A", {"second"}));
  sched.tick();  // the first fails, goes back to the front and is condensed away
  EXPECT_EQ(pack.retryCount(), 1);
  for (int i = 0; i < 3; ++i) sched.tick();
  EXPECT_EQ(failed, (std::vector<std::string>{"second"}));
  EXPECT_EQ(sends, 4);
}

TEST_F(LocalConnectorTest, AnswersCallTheCallbackOnceAndStrayAnswersAreIgnored) {
  auto answering = std::make_unique<LocalConnector>(std::nullopt, false, nullptr, true, folder.settings);
  ASSERT_TRUE(answering->createConnection("_ZarvLanguageTool"));
  auto pack = sender();
  // The asking side needs a name of its own, since the answers are sent back to it.
  ASSERT_TRUE(pack.createConnection("_ZarvLanguagePack0"));
  answering->addEventListener(LocalConnectionMessageReceivedEvent::MESSAGE_RECEIVED, [&](Event& e) {
    const auto& asked = *e.as<LocalConnectionMessageReceivedEvent>().message();
    // Answers twice with the same id, numbered 0 and 1, so the result shows that the first answer
    // used up the callback and the second was ignored.
    for (int i = 0; i < 2; ++i)
      answering->queueMessage(packet(LocalConnectionMessage::CALLBACK_RESPONSE, {"ok", i}, nullptr, asked.id()),
                              "_ZarvLanguagePack0");
  });
  std::vector<PlainData::Array> answers;
  pack.queueMessage(packet("question", {}, [&](const PlainData::Array& args) { answers.push_back(args); }));
  sched.advance(500);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], (PlainData::Array{"ok", 0}));

  // Peer-chosen ids that match nothing, and malformed objects, change nothing.
  pack.messageReceived(PlainData::Object{{"id", 1}, {"type", "callbackResponse"}, {"args", PlainData::Array{}},
                                         {"callbackID", 2147483647}});
  // The id is a text, the type a number, and the other fields are absent; the object has to be
  // dropped without an exception.
  pack.messageReceived(PlainData::Object{{"id", "x"}, {"type", 5}});
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(LocalConnectorTest, PacketsOfAllConnectorsShareOneIdCounter) {
  const auto first = packet("a");
  const auto second = packet("b");
  // Compares two neighbouring ids instead of fixed values, because the counter runs on through the
  // whole process and earlier tests have moved it.
  EXPECT_EQ(second->id(), first->id() + 1);
  EXPECT_EQ(first->toString(), "ID = " + std::to_string(first->id()) + "   Type = a   Args =    Callback ID = -1     callback = null");
}

// Destroying a connector with a packet under way does not cut it off: the channel keeps listening
// until the queue has run empty, and then the connection is released.
TEST_F(LocalConnectorTest, DestroyInFlightClosesTheChannelOnlyWhenTheQueueRunsEmpty) {
  auto pack = std::make_unique<LocalConnector>(std::string("_ZarvLanguageTool"), false, nullptr, false, folder.settings);
  ASSERT_TRUE(pack->createConnection("_ZarvLanguagePack0"));
  int heard = 0;
  pack->addEventListener(LocalConnectionMessageFailedEvent::MESSAGE_FAILED, [&](Event&) { ++heard; });
  pack->queueMessage(packet("unanswered"));
  pack->destroy();
  ASSERT_NE(pack->connection(), nullptr);
  EXPECT_TRUE(pack->connection()->listening());
  sched.advance(200);
  // The packet had no listener to reach, yet no failure is reported to the test once the connector
  // has been destroyed.
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(pack->connection(), nullptr);
  LocalConnector next(std::nullopt, false, nullptr, true, folder.settings);
  EXPECT_TRUE(next.createConnection("_ZarvLanguagePack0"));  // the name is free again
}

// The second connector already holds a name when it asks for the taken one. The refusal does not
// give the old name back: it ends up with no name and not listening.
TEST_F(LocalConnectorTest, ATakenNameIsRefusedAndLeavesNoName) {
  LocalConnector first(std::nullopt, false, nullptr, true, folder.settings);
  LocalConnector second(std::nullopt, false, nullptr, true, folder.settings);
  ASSERT_TRUE(first.createConnection("_ZarvLanguagePack0"));
  ASSERT_TRUE(second.createConnection("_ZarvLanguagePack1"));
  EXPECT_FALSE(second.createConnection("_ZarvLanguagePack0"));
  EXPECT_FALSE(second.connectionID().has_value());
  EXPECT_FALSE(second.connection()->listening());
}

}  // namespace
}  // namespace vt
