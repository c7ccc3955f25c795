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

#include "platform/core/Log.h"

namespace vt {

namespace {

constexpr std::size_t MAX_PENDING = 32;

bool fillAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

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
  _folder = _settings.runtimeFolder;
  if (_folder.empty()) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) _folder = std::string(runtime) + "/vantrello";
  }
}

LocalChannel::~LocalChannel() {
  *_alive = false;
  if (listening()) close();
  for (auto& pending : _pending) ::close(pending.fd);
  stopPolling();
}

bool LocalChannel::validName(const std::string& name) {
  // The translator's tool, or a language pack with its number from 0 to 999.
  static const std::string TOOL = "_ZarvLanguageTool", PACK = "_ZarvLanguagePack";
  if (name == TOOL) return true;
  if (name.rfind(PACK, 0) != 0) return false;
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
  _listenFd = fd;
  _name = name;
  _scheduler = SchedulerRef::current();
  _frameHandle = _scheduler->addFrameListener([this] { poll(); });
  return true;
}

void LocalChannel::close() {
  if (!listening()) throw std::logic_error("No channel to close");
  ::close(_listenFd);
  ::unlink(socketPath(_name).c_str());
  _listenFd = -1;
  _name.clear();
  for (auto& pending : _pending) ::close(pending.fd);
  _pending.clear();
  stopPolling();
}

void LocalChannel::stopPolling() {
  _scheduler.removeFrameListener(_frameHandle);
  _frameHandle = 0;
  _scheduler = {};
}

void LocalChannel::send(const std::string& destination, const std::string& method, const PlainData& argument) {
  if (!_settings.enabled || !validName(destination)) return report("error", "LocalConnection.send.Failed");
  const auto frame = ChannelCodec::encode({method, argument});
  if (!frame) return report("error", "LocalConnection.send.TooLarge");
  const int fd = connectTo(socketPath(destination));
  if (fd < 0) return report("error", "LocalConnection.send.Failed");
  if (!peerAllowed(fd)) {
    ::close(fd);
    refuse("channel \"" + destination + "\" belongs to another user");
    return report("error", "LocalConnection.send.Refused");
  }
  const ssize_t written = ::send(fd, frame->data(), frame->size(), MSG_NOSIGNAL);
  ::close(fd);
  report(written == static_cast<ssize_t>(frame->size()) ? "status" : "error", "LocalConnection.send");
}

bool LocalChannel::peerAllowed(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
  const long expected = _settings.peerUid >= 0 ? _settings.peerUid : static_cast<long>(::getuid());
  return static_cast<long>(credentials.uid) == expected;
}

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

void LocalChannel::poll() {
  std::weak_ptr<bool> alive = _alive;
  while (listening()) {
    const int fd = ::accept4(_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) break;
    if (_pending.size() >= MAX_PENDING || !peerAllowed(fd)) {
      ::close(fd);
      refuse("a caller of another user, or too many callers at once");
      if (alive.expired()) return;
      continue;
    }
    _pending.push_back({fd, {}});
  }
  std::vector<Pending> pending = std::move(_pending);
  _pending.clear();
  for (std::size_t i = 0; i < pending.size(); ++i) {
    bool done = false;
    readPending(pending[i], done);
    if (alive.expired()) {
      for (std::size_t j = i; j < pending.size(); ++j) ::close(pending[j].fd);
      return;
    }
    if (done) {
      ::close(pending[i].fd);
    } else {
      _pending.push_back(std::move(pending[i]));
    }
  }
}

void LocalChannel::readPending(Pending& pending, bool& done) {
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::recv(pending.fd, chunk, sizeof chunk, 0);
    if (got > 0) {
      pending.buffer.append(chunk, static_cast<std::size_t>(got));
      if (pending.buffer.size() > ChannelCodec::HEADER_BYTES + ChannelCodec::MAX_FRAME_BYTES) break;
      continue;
    }
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // more later
    break;  // the caller has finished writing (or failed)
  }
  done = true;
  if (pending.buffer.size() < ChannelCodec::HEADER_BYTES) return;
  const auto length = ChannelCodec::payloadLength(pending.buffer);
  if (!length || pending.buffer.size() != ChannelCodec::HEADER_BYTES + *length) {
    return refuse("a call frame of the wrong size");
  }
  std::string error;
  auto call = ChannelCodec::decode(std::string_view(pending.buffer).substr(ChannelCodec::HEADER_BYTES), error);
  if (!call) return refuse("a malformed call: " + error);
  if (_client) _client(*call);
}

}  // namespace vt
