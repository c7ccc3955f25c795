/*
 * Exercises LocalChannel over real Unix domain sockets in a temporary folder, and ChannelCodec on
 * plain byte strings. A channel that connects claims a name, which becomes a socket file in the
 * runtime folder; a send to that name is carried out while the scheduler advances and ends in a
 * status event, with a security notice where a peer or frame is refused. Tests therefore add
 * listeners, send, advance and only then check. Both ends share one process, so nothing here may
 * block waiting for the other end.
 */
#include "platform/messaging/LocalChannel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"

namespace vt {
namespace {

// Two endpoints in one process on a private temporary runtime folder, pumped by the scheduler.
class LocalChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/vt-channel-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder = pattern;
    settings.enabled = true;
    // This subfolder is deliberately not created here: tests check that connecting creates it with
    // the right mode, and that a channel that is off leaves it absent.
    settings.runtimeFolder = folder + "/vantrello";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Collects the status levels a channel reports.
  static std::vector<std::string>& statusesOf(LocalChannel& channel, std::vector<std::string>& into) {
    // The listener keeps a reference to the vector, so the vector must outlive every advance()
    // that can still report something.
    channel.addEventListener(ChannelStatusEvent::STATUS,
                             [&into](Event& e) { into.push_back(e.as<ChannelStatusEvent>().level()); });
    return into;
  }

  // A raw connection to a channel's socket, as another program might make one.
  int rawCaller(const std::string& name) const {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = settings.runtimeFolder + "/" + name + ".sock";
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The kernel completes a connection as soon as it fits in the listener's backlog, before
    // anyone accepts it, so this returns although the listener runs in the same process. The
    // caller owns the descriptor and has to close it.
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
  }
  static std::vector<std::string>& refusalsOf(LocalChannel& channel, std::vector<std::string>& into) {
    // Keeps the text of the notice, because tests look for the reason in it.
    channel.addEventListener(ChannelSecurityErrorEvent::SECURITY_ERROR,
                             [&into](Event& e) { into.push_back(e.as<ChannelSecurityErrorEvent>().text()); });
    return into;
  }

  // Time moves only through advance(), so waits for an answer or an idle caller pass without real
  // delay, and nothing is delivered between two calls of it.
  VirtualScheduler sched;
  std::string folder;
  LocalChannelSettings settings;
};

TEST_F(LocalChannelTest, DeliversFramedCallsAndReportsStatusOnALaterTick) {
  LocalChannel tool(settings), pack(settings);
  ASSERT_TRUE(tool.connect("_ZarvLanguageTool"));
  std::vector<ChannelCall> received;
  tool.setClient([&](const ChannelCall& call) { received.push_back(call); });
  std::vector<std::string> statuses;
  statusesOf(pack, statuses);

  // Nested on purpose: the comparison below shows that an object, an array, strings and a negative
  // number all survive the trip.
  const PlainData message = PlainData::Object{{"id", 3}, {"type", "handshake"},
                                              {"args", PlainData::Array{"_ZarvLanguagePack0"}}, {"callbackID", -1}};
  pack.send("_ZarvLanguageTool", "messageReceived", message);
  EXPECT_TRUE(statuses.empty());  // never inside the send itself
  sched.advance(100);
  EXPECT_EQ(statuses, (std::vector<std::string>{"status"}));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "messageReceived");
  EXPECT_EQ(received[0].argument, message);

  struct stat info {};
  ASSERT_EQ(::stat(settings.runtimeFolder.c_str(), &info), 0);
  // st_mode also holds the file type; the mask leaves the permission bits, and 0700 lets in the
  // owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(LocalChannelTest, NamesAreClaimedOnceAndFreedOnClose) {
  LocalChannel first(settings), second(settings);
  EXPECT_TRUE(first.connect("_ZarvLanguagePack0"));
  EXPECT_FALSE(second.connect("_ZarvLanguagePack0"));
  // A refused connect does not spoil the channel: it can still claim another name.
  EXPECT_TRUE(second.connect("_ZarvLanguagePack1"));
  first.close();
  LocalChannel third(settings);
  // The name is free as soon as close() returns, with no tick in between. Closing a channel that
  // is already closed throws.
  EXPECT_TRUE(third.connect("_ZarvLanguagePack0"));
  EXPECT_THROW(first.close(), std::logic_error);
}

TEST_F(LocalChannelTest, InvalidNamesNeverReachTheFileSystem) {
  LocalChannel channel(settings);
  // The pack names probe the edges of the number: it is required, has no leading zero and ends at
  // 999, so 01 and 1000 fail while 0 and 999 pass below.
  for (const char* name : {"", "../escape", "a/b", "name with blank", "x.sock", "_ZarvLanguagePack", "_ZarvLanguagePack1000",
                           "_ZarvLanguagePack01", "_ZarvLanguagePack1/", "_ZarvLanguageToolX", "_Other"})
    EXPECT_FALSE(channel.connect(name)) << name;
  EXPECT_TRUE(LocalChannel::validName("_ZarvLanguagePack999"));
  EXPECT_TRUE(LocalChannel::validName("_ZarvLanguagePack0"));
  EXPECT_TRUE(LocalChannel::validName("_ZarvLanguageTool"));
  std::vector<std::string> statuses;
  statusesOf(channel, statuses);
  // A bad name does not make send() throw; the sender hears of it as an "error" status on a later
  // tick, like other failed sends.
  channel.send("../../etc/x", "messageReceived", nullptr);
  sched.advance(100);
  EXPECT_EQ(statuses, (std::vector<std::string>{"error"}));
  EXPECT_FALSE(std::filesystem::exists(folder + "/etc"));
}

TEST_F(LocalChannelTest, SendToAnAbsentChannelIsAnError) {
  LocalChannel channel(settings);
  std::vector<std::string> statuses;
  statusesOf(channel, statuses);
  // Nobody has connected in this test, so before the send not even the runtime folder exists.
  channel.send("_ZarvLanguageTool", "messageReceived", nullptr);
  sched.advance(100);
  EXPECT_EQ(statuses, (std::vector<std::string>{"error"}));
}

TEST_F(LocalChannelTest, PeersOfAnotherUserAreRefusedBothWays) {
  LocalChannel listener(settings);
  ASSERT_TRUE(listener.connect("_ZarvLanguageTool"));
  // A sender that expects another user id refuses this process's channel as its peer.
  LocalChannelSettings strict = settings;
  // Both ends still run as the same user; only the expected id differs, so the refusal comes from
  // the side that holds these settings.
  strict.peerUid = static_cast<long>(::getuid()) + 1;
  LocalChannel sender(strict);
  std::vector<std::string> statuses, refusals;
  statusesOf(sender, statuses);
  sender.addEventListener(ChannelSecurityErrorEvent::SECURITY_ERROR, [&](Event&) { refusals.push_back("sender"); });
  int delivered = 0;
  listener.setClient([&](const ChannelCall&) { ++delivered; });
  sender.send("_ZarvLanguageTool", "messageReceived", nullptr);
  sched.advance(100);
  // One refused send gives the sender two events: the "error" status and the security notice.
  EXPECT_EQ(statuses, (std::vector<std::string>{"error"}));
  EXPECT_EQ(refusals, (std::vector<std::string>{"sender"}));
  EXPECT_EQ(delivered, 0);

  // A listener that expects another user id drops this process's calls unread.
  LocalChannel strictListener(strict);
  ASSERT_TRUE(strictListener.connect("_ZarvLanguagePack0"));
  strictListener.setClient([&](const ChannelCall&) { ++delivered; });
  strictListener.addEventListener(ChannelSecurityErrorEvent::SECURITY_ERROR,
                                  [&](Event&) { refusals.push_back("listener"); });
  // With the ordinary settings this sender accepts its peer, so the refusal can only come from the
  // listener.
  LocalChannel plain(settings);
  plain.send("_ZarvLanguagePack0", "messageReceived", nullptr);
  sched.advance(100);
  EXPECT_EQ(delivered, 0);
  EXPECT_EQ(refusals.back(), "listener");
}

TEST_F(LocalChannelTest, OffUnlessASettingTurnsItOn) {
  LocalChannelSettings off = settings;
  off.enabled = false;
  LocalChannel channel(off);
  // Must be in place before connect(), which writes the line it looks for.
  LogCapture capture;
  EXPECT_FALSE(channel.connect("_ZarvLanguageTool"));
  EXPECT_TRUE(capture.contains("Local messaging is off"));
  EXPECT_FALSE(std::filesystem::exists(settings.runtimeFolder));
}

TEST_F(LocalChannelTest, StaleSocketOfAnEndedProcessIsReclaimed) {
  // A socket file that nobody listens on, as a process that crashed leaves it.
  std::filesystem::create_directories(settings.runtimeFolder);
  // create_directories follows the umask, so the mode is set to the 0700 that a channel gives the
  // folder itself.
  std::filesystem::permissions(settings.runtimeFolder, std::filesystem::perms::owner_all);
  const std::string path = settings.runtimeFolder + "/_ZarvLanguageTool.sock";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // bind() creates the socket file and closing the descriptor does not remove it. The name then
  // looks taken although connections to it are refused, and a plain bind to the same path would
  // fail.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  ASSERT_TRUE(std::filesystem::exists(path));

  LocalChannel channel(settings);
  EXPECT_TRUE(channel.connect("_ZarvLanguageTool"));
}

// "status" means the listener took the call: a call it drops is an "error" for the sender, and so
// is one that no listener answers in time.
TEST_F(LocalChannelTest, DeliveryIsReportedOnlyOnceTheListenerHasTakenTheCall) {
  LocalChannel tool(settings), pack(settings);
  ASSERT_TRUE(tool.connect("_ZarvLanguageTool"));
  std::vector<std::string> statuses, refusals;
  statusesOf(pack, statuses);
  refusalsOf(tool, refusals);

  // Without a client the listener has nobody to give the call to.
  pack.send("_ZarvLanguageTool", "messageReceived", nullptr);
  sched.advance(100);
  EXPECT_EQ(statuses, (std::vector<std::string>{"error"}));

  // Every caller slot held by callers that write nothing: the call is dropped, not delivered.
  int delivered = 0;
  tool.setClient([&](const ChannelCall&) { ++delivered; });
  std::vector<int> idle;
  // Fills every slot, so the next real call finds none free.
  for (std::size_t i = 0; i < LocalChannel::MAX_CALLERS; ++i) {
    idle.push_back(rawCaller("_ZarvLanguageTool"));
    tool.poll();  // accepted at once, so that the connection backlog never fills
  }
  // The list still holds the "error" of the first send; without clearing it the next check would
  // see two entries.
  statuses.clear();
  pack.send("_ZarvLanguageTool", "messageReceived", nullptr);
  sched.advance(100);
  EXPECT_EQ(statuses, (std::vector<std::string>{"error"}));
  EXPECT_EQ(delivered, 0);

  // The idle callers are closed once they have waited too long, and calls go through again.
  sched.advance(LocalChannel::CALLER_WAIT_MS);
  ASSERT_FALSE(refusals.empty());
  // The 32 is the number of idle callers, which is MAX_CALLERS; changing that constant means
  // changing this text.
  EXPECT_NE(refusals.back().find("32 caller(s) that wrote no whole call in time"), std::string::npos)
      << refusals.back();
  char probe = 0;
  // recv() returns 0 at the end of the stream. On a connection still open, MSG_DONTWAIT makes it
  // return -1 at once instead of blocking the test.
  EXPECT_EQ(::recv(idle[0], &probe, 1, MSG_DONTWAIT), 0) << "the listener closed the idle caller";
  for (int fd : idle) ::close(fd);
  statuses.clear();
  pack.send("_ZarvLanguageTool", "messageReceived", nullptr);
  sched.advance(100);
  EXPECT_EQ(statuses, (std::vector<std::string>{"status"}));
  // The total is 1, so the call dropped earlier was not kept and delivered late.
  EXPECT_EQ(delivered, 1);
}

TEST_F(LocalChannelTest, ACallerThatIsNeverAnsweredTimesOut) {
  // A socket that accepts connections but never reads them.
  std::filesystem::create_directories(settings.runtimeFolder);
  std::filesystem::permissions(settings.runtimeFolder, std::filesystem::perms::owner_all);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, (settings.runtimeFolder + "/_ZarvLanguageTool.sock").c_str());
  const int deaf = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(::bind(deaf, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The backlog lets the sender connect and write although nobody calls accept(), so the missing
  // answer is its only sign of trouble.
  ASSERT_EQ(::listen(deaf, 4), 0);

  LocalChannel pack(settings);
  std::vector<std::string> statuses, codes;
  statusesOf(pack, statuses);
  pack.addEventListener(ChannelStatusEvent::STATUS,
                        [&](Event& e) { codes.push_back(e.as<ChannelStatusEvent>().code()); });
  pack.send("_ZarvLanguageTool", "messageReceived", nullptr);
  // Stops 100 ms before the limit; the next step of 200 ms ends 100 ms after it, so the timeout is
  // pinned down from both sides.
  sched.advance(LocalChannel::ANSWER_WAIT_MS - 100);
  EXPECT_TRUE(statuses.empty()) << "still waiting for the answer";
  sched.advance(200);
  EXPECT_EQ(statuses, (std::vector<std::string>{"error"}));
  EXPECT_EQ(codes, (std::vector<std::string>{"LocalConnection.send.Timeout"}));
  ::close(deaf);
}

TEST_F(LocalChannelTest, FramesThatBreakTheRulesRaiseTheSecurityNotice) {
  LocalChannel tool(settings);
  ASSERT_TRUE(tool.connect("_ZarvLanguageTool"));
  int delivered = 0;
  tool.setClient([&](const ChannelCall&) { ++delivered; });
  std::vector<std::string> refusals;
  refusalsOf(tool, refusals);
  // A valid frame: a 4-byte length, most significant byte first, then the call as JSON. The cases
  // below cut it short or lengthen it.
  const auto frame = *ChannelCodec::encode({"messageReceived", PlainData::Array{1}});
  struct Case {
    std::string bytes;
    const char* notice;  // none: no notice
  };
  // Strings with zero bytes are built with an explicit length, since a plain literal would end at
  // the first zero. The header 0xFFFFFFFF is refused without any payload behind it, while 00 00 00
  // 02 matches the two bytes of {} and fails only because they name no method.
  const Case cases[] = {
      {"", nullptr},  // a probe for a live channel
      {std::string("\0\0", 2), "a call frame shorter than its header"},
      {frame.substr(0, frame.size() - 1), "a call frame of the wrong size"},
      {frame + "x", "a call frame of the wrong size"},
      {std::string("\xff\xff\xff\xff", 4), "a call frame above the size limit"},
      {std::string("\0\0\0\2{}", 6), "a malformed call"},
      {frame, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    refusals.clear();
    const int fd = rawCaller("_ZarvLanguageTool");
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // ends the process. The shutdown that follows marks the end of the bytes but leaves this end
    // open for reading.
    ASSERT_EQ(::send(fd, c.bytes.data(), c.bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(c.bytes.size()));
    ::shutdown(fd, SHUT_WR);
    sched.advance(100);
    ::close(fd);
    if (c.notice) {
      ASSERT_EQ(refusals.size(), 1u);
      EXPECT_NE(refusals[0].find(c.notice), std::string::npos) << refusals[0];
    } else {
      EXPECT_TRUE(refusals.empty());
    }
  }
  // Counted over all cases: only the last, intact frame reached the client, and the bad ones
  // before it did not stop the listener.
  EXPECT_EQ(delivered, 1);
}

TEST(ChannelCodec, FramesAreSizeCappedAndMalformedPayloadsRejected) {
  // The argument alone fills the limit, so the JSON around it goes over; encode() then gives no
  // frame at all, not a shortened one.
  EXPECT_FALSE(ChannelCodec::encode({"m", std::string(ChannelCodec::MAX_FRAME_BYTES, 'x')}).has_value());
  const auto frame = ChannelCodec::encode({"m", PlainData::Array{1, "two", true, nullptr}});
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(ChannelCodec::payloadLength(*frame), frame->size() - ChannelCodec::HEADER_BYTES);
  // 0x7FFFFFFF is positive even as a signed 32-bit number, so it is refused for its size and not
  // for its sign.
  EXPECT_FALSE(ChannelCodec::payloadLength(std::string("\x7f\xff\xff\xff", 4)).has_value());
  std::string error;
  // In turn: no JSON, not an object, no method, a method that is not a string, and an object never
  // closed.
  for (const char* bad : {"", "[1]", "{\"argument\":1}", "{\"method\":1}", "{\"method\":\"m\""})
    EXPECT_FALSE(ChannelCodec::decode(bad, error).has_value()) << bad;
  // decode() takes the payload alone, so the header is cut off first. The view points into the
  // frame, which has to stay alive during the call.
  const auto call = ChannelCodec::decode(std::string_view(*frame).substr(ChannelCodec::HEADER_BYTES), error);
  ASSERT_TRUE(call.has_value());
  EXPECT_EQ(call->argument, (PlainData::Array{1, "two", true, nullptr}));
}

}  // namespace
}  // namespace vt
