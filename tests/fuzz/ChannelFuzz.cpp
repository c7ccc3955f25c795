// Local channels take bytes from any process of the player's own: every frame a caller writes is
// either taken and acknowledged or refused with the security notice, the caller hears which at
// once, and the channel goes on taking calls; every message a translator's tool sends to a
// language pack leaves the pack working.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "core/ChannelFolder.h"
#include "core/communications/LocalConnector.h"
#include "core/languages/DynamicFontMultilingualTextComponent.h"
#include "core/languages/LanguagePack.h"
#include "core/languages/LiveUpdateLink.h"
#include "fuzz/FuzzRun.h"
#include "fuzz/FuzzSupport.h"
#include "platform/clip/Json.h"
#include "platform/core/Scheduler.h"
#include "platform/messaging/LocalChannel.h"
#include "platform/xml/XmlDocument.h"

namespace vt::fuzz {
namespace {

// Whole fragments let a mutated input get past the JSON syntax and reach the message fields.
// Others are there to strain the reader: a lone surrogate, an escaped NUL, deep nesting, integers
// one past either end of the 32-bit range, and 1e999, which is too large for a double.
const std::vector<std::string> JSON_DICTIONARY = {
    "{\"method\":\"messageReceived\",\"argument\":",
    "\"messageReceived\"",
    "\"method\"",
    "\"argument\"",
    "\"id\"",
    "\"type\"",
    "\"args\"",
    "\"callbackID\"",
    "\"handshake\"",
    "\"synchronize\"",
    "\"updatePhrase\"",
    "\"updateMultiText\"",
    "\"updateInfo\"",
    "\"callbackResponse\"",
    "{",
    "}",
    "[",
    "]",
    ",",
    ":",
    "null",
    "true",
    "[[[[[[[[[[[[[[[[",
    "]]]]]]]]]]]]]]]]",
    "\"\\ud800\"",
    "\"\\u0000\"",
    "\"<multitext id='7' text='x'/>\"",
    "\"<phrase id='win' text='%1%1'/>\"",
    "\"<info id='de' debug='true' rtl='true'/>\"",
    "\"<multitext id='1e999'/>\"",
    "\"<p>\"",
    "2147483648",
    "-2147483649",
    "1e999",
};

// Only the type is put in quotes here. The args, id and callbackID go in as they are, so they must
// already be JSON: wire("synchronize", R"("x")") yields "args":["x"], and an empty args string
// yields an empty list. Nothing is escaped.
std::string wire(const std::string& type, const std::string& args, const std::string& id = "1",
                 const std::string& callbackID = "-1") {
  return R"({"method":"messageReceived","argument":{"id":)" + id + R"(,"type":")" + type + R"(","args":[)" + args +
         R"(],"callbackID":)" + callbackID + "}}";
}

// ChannelFrames picks the updateMultiText message by its index, 2, so a new seed belongs at the
// end.
const std::vector<std::string> MESSAGE_SEEDS = {
    wire("handshake", ""),
    wire("synchronize", R"("x")"),
    wire("updateMultiText", R"("<multitext id=\"7\" text=\"Sept\" adjustx=\"4\" adjustsize=\"1e999\"/>")"),
    wire("updatePhrase", R"("<phrase id=\"win\" text=\"Gagnez %1 %2 %1\"/>")"),
    wire("updateInfo", R"("<info id=\"fr\" product=\"Vantrello\" debug=\"true\" rtl=\"true\"/>")"),
    wire("callbackResponse", R"(1, "two", null)", "3", "0"),
};

// A well-formed call with values of every kind where the message's fields go: the messages the
// pack's link reads, and others.
std::string generateMessage(Mutator& random) {
  // Unlike the type passed to wire, these carry their own quotes, so that a number, null or a list
  // can stand where a string is expected.
  static const std::vector<std::string> types = {"\"handshake\"",
                                                 "\"synchronize\"",
                                                 "\"updatePhrase\"",
                                                 "\"updateMultiText\"",
                                                 "\"updateInfo\"",
                                                 "\"callbackResponse\"",
                                                 "\"\"",
                                                 "\"x\"",
                                                 "5",
                                                 "null",
                                                 "[]"};
  static const std::vector<std::string> args = {
      R"("<multitext id=\"7\" text=\"%1 {0} &amp;\" adjustsize=\"1e999\" adjustx=\"-7\"/>")",
      R"("<multitext id=\"1e999\" text=\"far\"/>")",
      R"("<multitext id=\"-0\" text=\"zero\"/>")",
      R"("<phrase id=\"win\" text=\"%1%2%3%10 %\"/>")",
      R"("<phrase id=\"\" text=\"\"/>")",
      R"("<info id=\"fr\" debug=\"true\" rtl=\"true\" autoFontSize=\"true\" cjkh=\"true\"/>")",
      R"("<info id=\"de\" debug=\"false\"/>")",
      R"("<multitext")",
      R"("")",
      "1",
      "-1e999",
      "null",
      "true",
      "[]",
      "{}",
      R"("\u0000")",
      R"("<phrase id=\"win\" text=\"&#x1F600;\"/>")"};
  static const std::vector<std::string> numbers = {"1",           "0",     "-1",  "2147483647", "2147483648",
                                                   "-2147483649", "1e999", "0.5", "null",       "\"7\""};
  std::string list;
  // The comma goes before every argument but the first, which keeps the list well formed for any
  // count, none included.
  for (std::size_t i = 0, n = random.below(4); i < n; ++i) list += (i ? "," : "") + random.pick(args);
  std::string argument = "{\"id\":" + random.pick(numbers) + ",\"type\":" + random.pick(types) + ",\"args\":[" + list +
                         "],\"callbackID\":" + random.pick(numbers) + "}";
  if (random.chance(10)) argument = random.pick(args);  // not an object at all
  return "{\"method\":" + std::string(random.chance(90) ? "\"messageReceived\"" : "\"other\"") +
         ",\"argument\":" + argument + "}";
}

// Puts the payload's length in front of it, highest byte first, as the channel's frames have it.
// For "{}" the last header byte is 2 and the ones before it are 0.
std::string frameOf(const std::string& payload) {
  std::string frame(ChannelCodec::HEADER_BYTES, '\0');
  for (std::size_t i = 0; i < ChannelCodec::HEADER_BYTES; ++i)
    frame[i] = static_cast<char>((payload.size() >> (8 * (ChannelCodec::HEADER_BYTES - 1 - i))) & 0xFF);
  return frame + payload;
}

// The channel folder of the run and a raw caller of its channels.
struct Channels : ChannelFolder {
  // Returns an open socket that the caller must close, or -1 when nobody listens under that name.
  // Only the writing side is shut down, so the listener sees the end of the bytes while the answer
  // can still come back. The listener runs on this same thread, so nothing is answered until the
  // test advances the scheduler.
  int call(const std::string& name, const std::string& bytes) const {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = settings.runtimeFolder + "/" + name + ".sock";
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd);
      return -1;
    }
    for (std::size_t done = 0; done < bytes.size();) {
      // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it SIGPIPE
      // would end the whole test program. The loop is needed because send may take only part of
      // the bytes.
      const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
    return fd;
  }
};

// The listener's answer to a caller: 1 for the acknowledgement, 0 when it closed without one,
// -1 while it has not answered.
int answerOf(int fd) {
  char answer = 0;
  // This must not block: the listener shares the thread and could never answer while recv waits.
  const ssize_t got = ::recv(fd, &answer, 1, MSG_DONTWAIT);
  // Any other byte gives 2, so that the feed can tell a wrong answer from a refusal.
  if (got == 1) return answer == LocalChannel::ACKNOWLEDGEMENT ? 1 : 2;
  // A listener that closes with bytes of the caller unread resets the connection: closed as well.
  return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) ? 0 : -1;
}

TEST(Fuzz, ChannelFrames) {
  // Declared before the channels, so that it is destroyed after them.
  VirtualScheduler sched;
  Channels channels;
  LocalChannel listener(channels.settings);
  ASSERT_TRUE(listener.connect("_ZarvLanguageTool"));
  std::size_t delivered = 0, refused = 0;
  listener.setClient([&](const ChannelCall&) { ++delivered; });
  listener.addEventListener(ChannelSecurityErrorEvent::SECURITY_ERROR, [&](Event&) { ++refused; });
  const std::string good = *ChannelCodec::encode({"messageReceived", PlainData::Object{{"id", 1}}});

  FuzzPlan plan;
  plan.name = "channel-frames";
  plan.seeds = {good, frameOf("{}"), frameOf(""), std::string(3, '\0'), frameOf(MESSAGE_SEEDS[2])};
  plan.dictionary = JSON_DICTIONARY;
  // The length is passed because a string made from the bare literal would end at its first zero
  // byte and be empty here.
  plan.dictionary.push_back(std::string("\0\0\0\0", 4));
  plan.dictionary.push_back(std::string("\0\1\0\0", 4));
  plan.dictionary.push_back("\xff\xff\xff\xff");
  plan.inputs = 4000;
  plan.feed = [&](const std::string& input) -> std::string {
    // The counters run on over all inputs, so each input is judged by how far they rise.
    const std::size_t deliveredBefore = delivered, refusedBefore = refused;
    const int fd = channels.call("_ZarvLanguageTool", input);
    if (fd < 0) return "the channel no longer takes callers";
    // Time is virtual: this step lets the listener accept the caller, read the frame and answer.
    sched.advance(40);
    const int answer = answerOf(fd);
    ::close(fd);
    if (answer < 0) return "the caller heard nothing back";
    if (answer == 2) return "the caller heard a byte that is not the acknowledgement";
    const bool taken = delivered > deliveredBefore, noticed = refused > refusedBefore;
    if (taken != (answer == 1))
      return taken ? "a call taken without an acknowledgement" : "an acknowledgement for nothing";
    // A caller that connects and sends nothing has written no frame, so no notice is asked for.
    if (!taken && !noticed && !input.empty()) return "a frame dropped without the security notice";
    // And the next good call is taken.
    const int next = channels.call("_ZarvLanguageTool", good);
    sched.advance(40);
    // A failed connection and a missing answer both become -1, and either one fails the check
    // below.
    const int nextAnswer = next < 0 ? -1 : answerOf(next);
    if (next >= 0) ::close(next);
    return unless(nextAnswer == 1, "a good call after it was not taken");
  };
  runFuzz(plan);
}

TEST(Fuzz, ChannelCodec) {
  FuzzPlan plan;
  plan.name = "channel-codec";
  plan.seeds = MESSAGE_SEEDS;
  plan.dictionary = JSON_DICTIONARY;
  plan.inputs = 20000;
  plan.feed = [](const std::string& input) -> std::string {
    std::string error;
    const auto call = ChannelCodec::decode(input, error);
    if (!call) return unclear(error);
    // A call read is a call that can be sent back the same way.
    const auto frame = ChannelCodec::encode(*call);
    // Encoding can make a call longer than the text it was read from, so a large input may rightly
    // fail to fit in a frame. Up to half the limit there is no such excuse.
    if (!frame) return unless(input.size() > ChannelCodec::MAX_FRAME_BYTES / 2, "a small call that cannot be sent");
    // The decoder takes the bare payload, so the length header that encode put in front is cut off
    // first.
    const auto again = ChannelCodec::decode(std::string_view(*frame).substr(ChannelCodec::HEADER_BYTES), error);
    return unless(again && again->method == call->method, "a call that does not read back: " + error);
  };
  runFuzz(plan);
}

TEST(Fuzz, ChannelMessages) {
  VirtualScheduler sched;
  Channels channels;
  // A pack left over from another test goes first, so that the one opened below is new and starts
  // after the channel settings are in place.
  LanguagePack::destroyInstance();
  LiveUpdateLink::setChannelSettings(channels.settings);
  // The translator's tool, so that the pack's own messages have somewhere to go.
  LocalConnector tool(std::nullopt, false, nullptr, true, channels.settings);
  ASSERT_TRUE(tool.createConnection(LiveUpdateLink::TOOL_CHANNEL));
  // Used again by the feed whenever a message has switched debug mode off. The XML sets
  // debug="true", and the time that follows lets the channel open before the next message is sent.
  auto openPack = [&] {
    LanguagePack::getInstance().setLanguageXML(XmlDocument::parse(R"(<p><info id="fr" debug="true"/>
        <phrase id="win" text="Gagnez %1"/><multitext id="7" text="Sept"/><multitext id="1e999" text="x"/></p>)")
                                                   .document->root());
    sched.advance(100);
  };
  openPack();
  auto component = std::make_shared<DynamicFontMultilingualTextComponent>();
  component->setWidth(200);
  component->setHeight(40);
  // The same id as a multitext in the XML and in the seeds, so updates to text 7 find a live
  // component.
  component->setId(7);
  LocalChannel sender(channels.settings);
  std::size_t notices = 0, delivered = 0;
  sender.addEventListener(ChannelStatusEvent::STATUS, [&](Event& e) {
    ++notices;
    // Both outcomes raise a status event, but only the level "status" means that the message was
    // taken; the comparison adds 1 or 0.
    delivered += e.as<ChannelStatusEvent>().level() == "status";
  });
  // The pack listens: a handshake goes through.
  sender.send("_ZarvLanguagePack0", "messageReceived", PlainData::Object{{"id", 1}, {"type", "handshake"}});
  sched.advance(100);
  ASSERT_EQ(delivered, 1u) << "the pack's channel does not take calls";

  FuzzPlan plan;
  plan.name = "channel-messages";
  plan.seeds = MESSAGE_SEEDS;
  plan.dictionary = JSON_DICTIONARY;
  plan.generate = generateMessage;
  plan.inputs = 4000;
  std::size_t sent = 0;
  plan.feed = [&](const std::string& input) -> std::string {
    std::string error;
    const auto call = ChannelCodec::decode(input, error);
    if (!call) return unclear(error);
    // Inputs the codec refuses are never sent and do not count.
    ++sent;
    const std::size_t before = notices;
    sender.send("_ZarvLanguagePack0", call->method, call->argument);
    sched.advance(100);
    // One message must bring exactly one notice: none would leave the sender without an answer,
    // and two would report it twice.
    if (notices != before + 1) return std::to_string(notices - before) + " status notices for one message";
    // A message may switch the pack out of debug mode and so close its channel: it opens again.
    if (!LanguagePack::getInstance().inDebugMode()) openPack();
    return {};
  };
  runFuzz(plan);
  // Without this the run could pass with the pack's channel closed throughout, because failed
  // sends raise notices too.
  EXPECT_GT(delivered, sent / 2) << "most messages sent should reach the pack";
  std::cout << "[fuzz] channel-messages: " << sent << " messages sent, " << delivered << " taken by the pack\n";
  // The component goes before the pack whose texts it shows, and the time after that lets the
  // closing work run while the scheduler and the folder still exist.
  component->destroy();
  LanguagePack::destroyInstance();
  sched.advance(200);
  // The settings outlive this test, so the defaults are put back; later packs would otherwise look
  // for this run's folder.
  LiveUpdateLink::setChannelSettings(LocalChannelSettings{});
}

}  // namespace
}  // namespace vt::fuzz
