#pragma once
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/SchedulerRef.h"
#include "platform/messaging/ChannelCodec.h"

namespace vt {

// The outcome of one send: level "status" (delivered) or "error" (not delivered).
class ChannelStatusEvent : public Event {
 public:
  static inline const std::string STATUS = "status";
  ChannelStatusEvent(std::string level, std::string code) : Event(STATUS), _level(std::move(level)), _code(std::move(code)) {}
  const std::string& level() const { return _level; }
  const std::string& code() const { return _code; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<ChannelStatusEvent>(*this); }

 private:
  std::string _level;
  std::string _code;
};

// A peer that was refused: another user's process, or a frame that broke the rules.
class ChannelSecurityErrorEvent : public Event {
 public:
  static inline const std::string SECURITY_ERROR = "securityError";
  explicit ChannelSecurityErrorEvent(std::string text) : Event(SECURITY_ERROR), _text(std::move(text)) {}
  const std::string& text() const { return _text; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<ChannelSecurityErrorEvent>(*this); }

 private:
  std::string _text;
};

// Where channels live and whether they may be used at all.
struct LocalChannelSettings {
  // Off unless turned on: by this flag, or by VANTRELLO_LOCAL_MESSAGING=on in the environment.
  bool enabled = false;
  // The folder of the channel sockets; empty means $XDG_RUNTIME_DIR/vantrello.
  std::string runtimeFolder;
  // The user id a peer must have; -1 means this process's own.
  long peerUid = -1;

  static LocalChannelSettings fromEnvironment();
};

// A named local messaging channel between processes of the same user: a Unix domain socket
// <runtime folder>/<name>.sock. Claiming a name binds the socket; a call to another channel
// connects to its socket and writes one framed call, and the listener answers with one
// acknowledgement byte once it has taken the call. Peers with another user id are refused on both
// sides. Nothing blocks: sockets are read on the scheduler's frames, and each send's status notice
// is raised on a later tick: "status" once the acknowledgement is in, "error" when the call could
// not be written, the listener dropped it, or no acknowledgement came within ANSWER_WAIT_MS.
// A caller that has not written a whole call within CALLER_WAIT_MS is closed, so idle callers
// cannot hold the listener's caller slots.
class LocalChannel : public EventDispatcher {
 public:
  using Client = std::function<void(const ChannelCall& call)>;

  static constexpr std::size_t MAX_CALLERS = 32;
  static constexpr Millis CALLER_WAIT_MS = 1000;
  static constexpr Millis ANSWER_WAIT_MS = 3000;
  static constexpr char ACKNOWLEDGEMENT = 0x06;

  explicit LocalChannel(LocalChannelSettings settings = LocalChannelSettings::fromEnvironment());
  ~LocalChannel() override;

  // "_ZarvLanguageTool", or "_ZarvLanguagePack" and a number from 0 to 999: the only channels the
  // game has, and names that never leave the folder.
  static bool validName(const std::string& name);

  // Claims `name`; false when it is invalid, taken by a live channel, or messaging is off.
  // A socket left behind by a process that ended is reclaimed.
  bool connect(const std::string& name);
  // Stops listening and frees the name. Throws std::logic_error when nothing was claimed.
  void close();
  const std::string& name() const { return _name; }
  bool listening() const { return _listenFd >= 0; }

  // Sends a call of `method` with `argument` to channel `destination`; a ChannelStatusEvent follows
  // on a later tick.
  void send(const std::string& destination, const std::string& method, const PlainData& argument);
  // Receives every incoming call.
  void setClient(Client client) { _client = std::move(client); }

  // Reads what has arrived and what the calls sent have been answered; called on every frame
  // while listening or waiting for an answer, callable directly.
  void poll();

 private:
  // A caller whose call is still coming in.
  struct Caller {
    int fd;
    std::string buffer;
    Millis since;
  };
  // A call sent that waits to be written out and answered.
  struct Sent {
    int fd;
    std::string unwritten;
    Millis deadline;
  };
  // What a caller's bytes came to: not yet a whole call, or done with the call (or none, when it
  // is refused for the reason given, or was no call at all).
  struct Reading {
    bool done = false;
    std::optional<ChannelCall> call;
    std::string refusal;
  };

  std::string socketPath(const std::string& name) const;
  bool peerAllowed(int fd);
  void acceptCallers();
  void readCallers();
  Reading readCaller(Caller& caller);
  // Writes what the socket takes of a sent call; false when the socket failed.
  static bool writeOut(Sent& sent);
  // The status code of a sent call, or none while it waits.
  std::optional<std::string> answerOf(Sent& sent, Millis now);
  void readAnswers();
  void report(std::string level, std::string code);
  void refuse(const std::string& why);
  void startPolling();
  void stopPollingWhenIdle();

  LocalChannelSettings _settings;
  std::string _folder;
  std::string _name;
  int _listenFd = -1;
  std::vector<Caller> _callers;
  std::vector<Sent> _sent;
  Client _client;
  SchedulerRef _scheduler;
  Scheduler::Handle _frameHandle = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vt
