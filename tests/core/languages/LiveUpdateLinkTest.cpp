/*
 * Checks the messages between a debug language pack and a translator's tool that share a private
 * channel folder. The fixture plays the tool: send() queues a packet for the pack's connection and
 * moves the virtual clock on, and what the pack sends back is flattened into strings in heard. The
 * pack is a process-wide singleton, so it is dropped around each test, and the channel settings
 * are in place before a pack is given its XML.
 */
#include "core/languages/LiveUpdateLink.h"

#include <gtest/gtest.h>

#include "core/XmlText.h"

#include "core/ChannelFolder.h"
#include "core/languages/LanguagePack.h"

namespace vt {
namespace {

// A debug pack and a translator's tool on a private channel folder, driven by the scheduler.
class LiveUpdateLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An instance left by an earlier test could hold other settings, so it goes before the new
    // ones are set.
    LanguagePack::destroyInstance();
    LiveUpdateLink::setChannelSettings(folder.settings);
    tool = std::make_unique<LocalConnector>(std::nullopt, false, nullptr, true, folder.settings);
    ASSERT_TRUE(tool->createConnection(LiveUpdateLink::TOOL_CHANNEL));
    tool->addEventListener(LocalConnectionMessageReceivedEvent::MESSAGE_RECEIVED, [this](Event& e) {
      const auto& message = *e.as<LocalConnectionMessageReceivedEvent>().message();
      std::string line = message.type();
      // An empty argument still adds its blank, so a missing value stays visible: "a", "", "b"
      // after type t reads "t a  b".
      for (const auto& arg : message.args()) line += " " + arg.asString();
      heard.push_back(line);
    });
  }
  void TearDown() override {
    // The pack and the tool go while the folder still exists, and the 200 on the clock lets their
    // pending work run. Default settings then leave the link off for later tests.
    LanguagePack::destroyInstance();
    tool.reset();
    sched.advance(200);
    LiveUpdateLink::setChannelSettings(LocalChannelSettings{});
  }
  void send(const std::string& type, PlainData::Array args = {}) {
    // With pack empty the packet goes to number 0, the name a pack gets when no other holds it.
    // Advancing the clock delivers the packet and brings back the answer before send() returns.
    tool->queueMessage(std::make_shared<LocalConnectionPacket>(type, std::move(args)), pack.empty() ? "_ZarvLanguagePack0" : pack);
    sched.advance(200);
  }

  // Declared first and so destroyed last: the folder and the tool still have their scheduler while
  // they go.
  VirtualScheduler sched;
  ChannelFolder folder;
  std::unique_ptr<LocalConnector> tool;
  std::vector<std::string> heard;
  std::string pack;
};

// The adjustx of 3 is there to be lost: a later update leaves the attribute out. %1 takes the
// first argument of the phrase.
const char* const DEBUG_PACK = R"(<p><info id="fr" product="Vantrello" debug="true"/>
    <phrase id="win" text="Gagnez %1" qa="approved"/><multitext id="7" text="Sept" adjustx="3"/></p>)";

TEST_F(LiveUpdateLinkTest, ADebugPackAnnouncesItselfAndAnswersTheTool) {
  LocalConnector other(std::nullopt, false, nullptr, true, folder.settings);
  ASSERT_TRUE(other.createConnection("_ZarvLanguagePack0"));  // another running pack holds number 0
  auto& language = LanguagePack::getInstance();
  language.loadLanguagePack("packs/fr.xml");  // only its address is reported
  language.setLanguageXML(parseXml(DEBUG_PACK));
  sched.advance(200);
  // The handshake carries the name the pack really got, which is where the tool must send from now
  // on.
  EXPECT_EQ(heard, (std::vector<std::string>{"handshake _ZarvLanguagePack1"}));
  pack = "_ZarvLanguagePack1";
  send("handshake");
  send("synchronize");
  EXPECT_EQ(heard.back(), "synchronize _ZarvLanguagePack1 packs/fr.xml Vantrello fr");
  // One announcement and one answer to each of the two messages sent.
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(LiveUpdateLinkTest, UpdatesTable) {
  auto& language = LanguagePack::getInstance();
  language.setLanguageXML(parseXml(DEBUG_PACK));
  std::vector<std::string> changes;
  // Both listeners write to one list, so its final order also proves that the rejected messages
  // raised neither event.
  language.addEventListener("idChanged", [&](Event& e) { changes.push_back(e.as<LanguageUpdateEvent>().id()); });
  language.addEventListener("change", [&](Event&) { changes.push_back("change"); });

  send("updatePhrase", {R"(<phrase id="win" text="Gagnez %1 pièces" adjustsize="2"/>)"});
  EXPECT_EQ(language.getPhrase("win", std::vector<std::string>{"5"})->text(), "Gagnez 5 pièces");
  EXPECT_EQ(language.getPhrase("win")->qa(), "approved");  // the review mark stays
  send("updateMultiText", {R"(<multitext id="7" text="Seven"/>)"});
  EXPECT_EQ(language.getStatic("7")->text(), "Seven");
  EXPECT_EQ(language.getStatic("7")->adjustX(), 0);  // left out, so it reads 0
  send("updatePhrase", {R"(<phrase id="unknown" text="x"/>)"});  // never adds an entry
  EXPECT_EQ(language.getPhrase("unknown")->text(), "");
  send("updatePhrase", {"<phrase id="});  // not XML: ignored
  send("shout", {"x"});                     // unknown type: ignored
  send("updateInfo", {R"(<info id="fr" debug="false"/>)"});
  EXPECT_FALSE(language.inDebugMode());
  send("synchronize");  // the link stays open
  EXPECT_EQ(heard.back(), "synchronize _ZarvLanguagePack0   fr");  // no address, no product
  EXPECT_EQ(changes, (std::vector<std::string>{"win", "7", "change"}));
}

TEST_F(LiveUpdateLinkTest, OffUnlessASettingTurnsItOnAndFreedWithThePack) {
  LiveUpdateLink::setChannelSettings(LocalChannelSettings{});  // off
  LanguagePack::getInstance().setLanguageXML(parseXml(DEBUG_PACK));
  sched.advance(200);
  EXPECT_TRUE(heard.empty());

  // The settings change while no pack exists, and the next pack opens its link with them.
  LanguagePack::destroyInstance();
  LiveUpdateLink::setChannelSettings(folder.settings);
  LanguagePack::getInstance().setLanguageXML(parseXml(DEBUG_PACK));
  sched.advance(200);
  LanguagePack::destroyInstance();
  // The name is tried again after the clock has moved on, so work left by the destroyed pack has
  // had its turn.
  sched.advance(200);
  LocalConnector next(std::nullopt, false, nullptr, true, folder.settings);
  EXPECT_TRUE(next.createConnection("_ZarvLanguagePack0"));  // the destroyed pack's name is free again
}

}  // namespace
}  // namespace vt
