/*
 * Carries calls over Unix domain sockets from one frame listener, so no step waits on a peer.
 * connect() binds the listening socket and send() queues an outgoing connection in _sent; either
 * one starts polling, which ends once nothing listens and _sent is empty. Each poll() accepts
 * callers into _callers, reads their frames and hands whole calls to _client, then settles the
 * sends that were answered, failed or ran out of time. The entries of _callers and _sent own their
 * descriptors, so whatever removes an entry closes it. Listeners and the client run inside these
 * steps and may close or destroy the channel, which _alive and listening() reveal.
 */
#include "platform/messaging/LocalChannel.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"

namespace vt {

namespace {

bool fillAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // The path must leave room for its terminating zero, which the copy below includes: with a
  // 108-byte sun_path, 107 characters fit and 108 are refused.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// The descriptor returned belongs to the caller, and -1 stands for every failure. As the socket
// does not block, a connection that cannot be made at once fails here instead of holding the
// frame.
int connectTo(const std::string& path) {
  sockaddr_un address;
  if (!fillAddress(path, address)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The channel folder must be a real folder of this user that nobody else can enter.
bool ensureFolder(const std::string& folder) {
  if (folder.empty()) return false;
  ::mkdir(folder.c_str(), 0700);
  // The result of mkdir is ignored because the folder usually exists already; what counts is what
  // is there now. lstat does not follow a symbolic link, so a link to a folder fails the S_ISDIR
  // test. Mode 0700 passes, while 0750 fails, as 0750 & 0077 leaves 0050.
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 0077) == 0;
}

}  // namespace

LocalChannelSettings LocalChannelSettings::fromEnvironment() {
  LocalChannelSettings settings;
  const char* flag = std::getenv("VANTRELLO_LOCAL_MESSAGING");
  settings.enabled = flag && std::string(flag) == "on";
  return settings;
}

LocalChannel::LocalChannel(LocalChannelSettings settings) : _settings(std::move(settings)) {
  // An explicit folder wins over the environment. With neither, _folder stays empty and connect()
  // fails in ensureFolder().
  _folder = _settings.runtimeFolder;
  if (_folder.empty()) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) _folder = std::string(runtime) + "/vantrello";
  }
}

LocalChannel::~LocalChannel() {
  *_alive = false;
  // close() throws when nothing is claimed, which a destructor must not let happen, hence the
  // test. Sends still waiting are dropped without a status event.
  if (listening()) close();
  for (const Sent& sent : _sent) ::close(sent.fd);
  _sent.clear();
  stopPollingWhenIdle();
}

bool LocalChannel::validName(const std::string& name) {
  // The translator's tool, or a language pack with its number from 0 to 999.
  static const std::string TOOL = "_ZarvLanguageTool", PACK = "_ZarvLanguagePack";
  if (name == TOOL) return true;
  if (name.rfind(PACK, 0) != 0) return false;
  // What follows the prefix must be one to three digits with no leading zero, so each pack has a
  // single spelling: "0" and "42" pass, "042" and "1000" do not. Slashes and dots fail the digit
  // test, which keeps the socket path inside the folder.
  const std::string number = name.substr(PACK.size());
  if (number.empty() || number.size() > 3 || (number.size() > 1 && number[0] == '0')) return false;
  for (char c : number)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string LocalChannel::socketPath(const std::string& name) const { return _folder + "/" + name + ".sock"; }

bool LocalChannel::connect(const std::string& name) {
  if (!_settings.enabled) {
    log("Local messaging is off; channel \"" + name + "\" not opened");
    return false;
  }
  if (listening() || !validName(name)) return false;
  if (!ensureFolder(_folder)) {
    log("Local messaging: no private runtime folder at \"" + _folder + "\"");
    return false;
  }
  const std::string path = socketPath(name);
  sockaddr_un address;
  if (!fillAddress(path, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  auto bindIt = [&] { return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0; };
  bool bound = bindIt();
  if (!bound && errno == EADDRINUSE) {
    // A socket that nobody answers on was left by a process that ended: take it over.
    const int probe = connectTo(path);
    // An answered probe means the name is in use: bound stays false and the claim fails below. The
    // other listener sees a connection that closes without a byte, which readCaller() passes over
    // silently.
    if (probe >= 0) {
      ::close(probe);
    } else if (errno == ECONNREFUSED) {
      ::unlink(path.c_str());
      bound = bindIt();
    }
  }
  if (!bound || ::listen(fd, 16) != 0) {
    ::close(fd);
    return false;
  }
  // The channel counts as listening only from here, after bind and listen have both succeeded, so
  // the failures above leave its state untouched.
  _listenFd = fd;
  _name = name;
  startPolling();
  return true;
}

// Frees the name by removing the socket file as well as the descriptor; the path is built from
// _name, so _name is cleared afterwards. Calls already sent stay in _sent and keep the polling
// alive until they are settled.
void LocalChannel::close() {
  if (!listening()) throw std::logic_error("No channel to close");
  ::close(_listenFd);
  ::unlink(socketPath(_name).c_str());
  _listenFd = -1;
  _name.clear();
  for (const Caller& caller : _callers) ::close(caller.fd);
  _callers.clear();
  stopPollingWhenIdle();
}

void LocalChannel::startPolling() {
  // A nonzero handle means the listener is already registered, so connect() and send() can both
  // call this freely. The scheduler is kept so that the listener is later removed from the one it
  // was added to.
  if (_frameHandle) return;
  _scheduler = SchedulerRef::current();
  _frameHandle = _scheduler->addFrameListener([this] { poll(); });
}

void LocalChannel::stopPollingWhenIdle() {
  if (listening() || !_sent.empty()) return;
  _scheduler.removeFrameListener(_frameHandle);
  _frameHandle = 0;
  _scheduler = {};
}

void LocalChannel::send(const std::string& destination, const std::string& method, const PlainData& argument) {
  if (!_settings.enabled || !validName(destination)) return report("error", "LocalConnection.send.Failed");
  // Encoded before connecting, so an oversized call never opens a connection to the destination.
  const auto frame = ChannelCodec::encode({method, argument});
  if (!frame) return report("error", "LocalConnection.send.TooLarge");
  const int fd = connectTo(socketPath(destination));
  if (fd < 0) return report("error", "LocalConnection.send.Failed");
  if (!peerAllowed(fd)) {
    ::close(fd);
    refuse("channel \"" + destination + "\" belongs to another user");
    return report("error", "LocalConnection.send.Refused");
  }
  // Written now as far as the socket takes it; the rest, and the answer, on the frames that follow.
  Sent sent{fd, *frame, Scheduler::current().now() + ANSWER_WAIT_MS};
  if (!writeOut(sent)) {
    ::close(fd);
    return report("error", "LocalConnection.send.Failed");
  }
  _sent.push_back(std::move(sent));
  startPolling();
}

bool LocalChannel::writeOut(Sent& sent) {
  while (!sent.unwritten.empty()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return; without it SIGPIPE would
    // by default end the process. A partial write removes just the bytes taken, and the next frame
    // goes on from there.
    const ssize_t written = ::send(sent.fd, sent.unwritten.data(), sent.unwritten.size(), MSG_NOSIGNAL);
    if (written > 0) {
      sent.unwritten.erase(0, static_cast<std::size_t>(written));
    } else {
      return written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);  // full for now, or failed
    }
  }
  return true;
}

// The kernel supplies these credentials, so a peer cannot claim another user id in its data. Both
// directions use this test: send() on the listener it reached, acceptCallers() on each caller.
bool LocalChannel::peerAllowed(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
  const long expected = _settings.peerUid >= 0 ? _settings.peerUid : static_cast<long>(::getuid());
  return static_cast<long>(credentials.uid) == expected;
}

// Raises the status on a later tick, so code calling send() can finish first. The channel may be
// gone by then, so the callback holds a weak pointer to _alive and tests it before touching any
// member.
void LocalChannel::report(std::string level, std::string code) {
  std::weak_ptr<bool> alive = _alive;
  Scheduler::current().callLater([this, alive, level = std::move(level), code = std::move(code)] {
    if (alive.expired() || !*alive.lock()) return;
    ChannelStatusEvent event(level, code);
    dispatchEvent(event);
  });
}

void LocalChannel::refuse(const std::string& why) {
  ChannelSecurityErrorEvent event("Local messaging refused: " + why);
  dispatchEvent(event);
}

// Every step may raise a notice whose listener closes or drops this channel: each checks that the
// channel lives on before the next.
void LocalChannel::poll() {
  std::weak_ptr<bool> alive = _alive;
  acceptCallers();
  if (alive.expired()) return;
  readCallers();
  if (alive.expired()) return;
  readAnswers();
}

void LocalChannel::acceptCallers() {
  std::weak_ptr<bool> alive = _alive;
  // Callers that have not written a whole call in time give up their slots first.
  const Millis now = Scheduler::current().now();
  const auto waiting = _callers.size();
  std::erase_if(_callers, [now](const Caller& caller) {
    if (now - caller.since < CALLER_WAIT_MS) return false;
    ::close(caller.fd);
    return true;
  });
  // One notice covers all the callers that expired, raised after the erase so that a listener
  // calling close() finds _callers whole and no descriptor is closed twice.
  if (_callers.size() < waiting) {
    refuse(std::to_string(waiting - _callers.size()) + " caller(s) that wrote no whole call in time");
    if (alive.expired()) return;
  }
  while (listening()) {
    const int fd = ::accept4(_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) break;
    if (_callers.size() >= MAX_CALLERS || !peerAllowed(fd)) {
      ::close(fd);
      refuse("a caller of another user, or too many callers at once");
      if (alive.expired()) return;
      continue;
    }
    _callers.push_back({fd, {}, now});
  }
}

LocalChannel::Reading LocalChannel::readCaller(Caller& caller) {
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::recv(caller.fd, chunk, sizeof chunk, 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return {};  // more later
    if (got > 0) caller.buffer.append(chunk, static_cast<std::size_t>(got));
    const std::string& buffer = caller.buffer;
    if (buffer.size() >= ChannelCodec::HEADER_BYTES) {
      const auto length = ChannelCodec::payloadLength(buffer);
      if (!length) return {true, std::nullopt, "a call frame above the size limit"};
      // A connection carries exactly one call. With an announced length of 20 the whole frame is
      // 24 bytes: 23 wait for more, 24 are decoded and a 25th gets the frame refused.
      const std::size_t whole = ChannelCodec::HEADER_BYTES + *length;
      if (buffer.size() > whole) return {true, std::nullopt, "a call frame of the wrong size"};
      if (buffer.size() == whole) {
        std::string error;
        auto call = ChannelCodec::decode(std::string_view(buffer).substr(ChannelCodec::HEADER_BYTES), error);
        if (!call) return {true, std::nullopt, "a malformed call: " + error};
        return {true, std::move(call), {}};
      }
    }
    if (got > 0) continue;
    // The caller stopped writing (or failed) before its call was whole. A connection that wrote
    // nothing is a probe for a live channel, not a call.
    if (buffer.empty()) return {true, std::nullopt, {}};
    if (buffer.size() < ChannelCodec::HEADER_BYTES) return {true, std::nullopt, "a call frame shorter than its header"};
    return {true, std::nullopt, "a call frame of the wrong size"};
  }
}

void LocalChannel::readCallers() {
  std::weak_ptr<bool> alive = _alive;
  // The callers are moved out so that a listener or client calling close() cannot alter the vector
  // being walked or close its descriptors. This loop then owns them all, and closeFrom() must
  // release the remaining ones on an early exit.
  std::vector<Caller> callers = std::exchange(_callers, {});
  std::vector<Caller> waiting;
  // The callers not yet read, and those still writing, when the channel closes under the loop.
  auto closeFrom = [&](std::size_t first) {
    for (std::size_t j = first; j < callers.size(); ++j) ::close(callers[j].fd);
    for (const Caller& caller : waiting) ::close(caller.fd);
  };
  for (std::size_t i = 0; i < callers.size(); ++i) {
    Reading reading = readCaller(callers[i]);
    if (!reading.done) {
      waiting.push_back(std::move(callers[i]));
      continue;
    }
    // The call is answered and its caller closed before the client sees it: the client may close
    // or drop this channel.
    const bool taken = reading.call && _client;
    if (taken) (void)::send(callers[i].fd, &ACKNOWLEDGEMENT, 1, MSG_NOSIGNAL);
    ::close(callers[i].fd);
    if (!reading.refusal.empty()) refuse(reading.refusal);
    if (taken) _client(*reading.call);
    // alive is tested first because listening() reads a member, which a destroyed channel no
    // longer has.
    if (alive.expired() || !listening()) return closeFrom(i + 1);
  }
  // Appended rather than assigned: a client that called poll() itself may have put new callers in
  // _callers meanwhile.
  for (Caller& caller : waiting) _callers.push_back(std::move(caller));
}

// The acknowledgement is looked for only once the whole frame is written, and before the deadline
// is checked, so an answer that arrives on the last frame still counts as success.
std::optional<std::string> LocalChannel::answerOf(Sent& sent, Millis now) {
  if (!writeOut(sent)) return "LocalConnection.send.Failed";
  if (sent.unwritten.empty()) {
    char answer = 0;
    const ssize_t got = ::recv(sent.fd, &answer, 1, 0);
    if (got == 1 && answer == ACKNOWLEDGEMENT) return "LocalConnection.send.Success";
    // Closed without the answer: the listener dropped the call.
    if (got >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return "LocalConnection.send.Dropped";
  }
  if (now >= sent.deadline) return "LocalConnection.send.Timeout";
  return std::nullopt;
}

void LocalChannel::readAnswers() {
  const Millis now = Scheduler::current().now();
  std::vector<std::string> outcomes;
  // Finished sends are removed and closed before any event goes out. A listener may call send()
  // again, and growing _sent during this walk would invalidate it.
  std::erase_if(_sent, [&](Sent& sent) {
    auto outcome = answerOf(sent, now);
    if (!outcome) return false;
    ::close(sent.fd);
    outcomes.push_back(std::move(*outcome));
    return true;
  });
  std::weak_ptr<bool> alive = _alive;
  for (const std::string& code : outcomes) {
    ChannelStatusEvent event(code == "LocalConnection.send.Success" ? "status" : "error", code);
    dispatchEvent(event);
    if (alive.expired()) return;
  }
  stopPollingWhenIdle();
}

}  // namespace vt
