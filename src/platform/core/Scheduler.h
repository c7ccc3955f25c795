#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"

namespace vt {

// The game's single-threaded loop. One tick:
//   1. fire the timers that are due, in due-time order, ties in the order they were armed; a timer
//      armed during this tick (even with delay 0) fires on a later tick, never inside its own start;
//   2. at each frame boundary (1000/fps ms), call the frame listeners in registration order;
//   3. free the objects kept alive until the end of the tick (deferred disposal);
//   4. when a frame was due, call the render hook.
// A callback that fails ends there (see callGuarded); the loop goes on.
//
// Teardown, in this order, so that nothing of the game runs on a scheduler or a stage that is gone:
//   1. the host stops input: no click, key or window notice reaches the game any more;
//   2. the game is disposed while the scheduler is still installed (the host takes it off the stage);
//   3. shutDown() empties the timers, the frame listeners and the kept objects, again and again until
//      nothing is left, as the current scheduler: the callbacks dropped and the objects that die
//      meanwhile may still use it (cancel, arm, keep alive), and what they arm goes in the next round;
//   4. only then does the scheduler uninstall itself, and every SchedulerRef to it reads as ended;
//   5. the stage goes last, with nothing of the game left on it.
// Objects keep the scheduler they armed on as a SchedulerRef, never as a plain pointer, so one that
// outlives it finds it ended instead of freed. A scheduler destroyed without shutDown() shuts down
// first.
class Scheduler {
 public:
  using Callback = std::function<void()>;
  using Handle = std::uint64_t;

  explicit Scheduler(std::unique_ptr<Clock> clock);
  virtual ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The scheduler the game runs on. Hosts and test fixtures install one for their lifetime.
  static Scheduler& current();
  static Scheduler* installed() { return _current; }
  // Makes this the current scheduler until it shuts down or another one is installed.
  void install();
  // Steps 3 and 4 of the teardown above, in at most SHUTDOWN_ROUNDS rounds: a teardown whose dropped
  // objects keep arming more is stopped there with a line in the log. Anything armed on it
  // afterwards, or left by a stopped teardown, is dropped unrun when it is destroyed.
  void shutDown();
  static constexpr int SHUTDOWN_ROUNDS = 1000;
  bool ended() const { return !*_self; }

  Clock& clock() { return *_clock; }
  Millis now() const { return _clock->now(); }

  // One-shot callback after `delay` ms (a due time beyond the clock's range is its end). Returns a
  // handle for cancel().
  Handle schedule(Millis delay, Callback callback);
  void cancel(Handle handle);
  bool isScheduled(Handle handle) const { return _timerKeys.contains(handle); }
  // Runs `callback` on the next tick.
  Handle callLater(Callback callback) { return schedule(0, std::move(callback)); }

  Handle addFrameListener(Callback callback);
  void removeFrameListener(Handle handle);
  void setFrameRate(double framesPerSecond);
  double frameRate() const { return _frameRate; }
  std::uint64_t frameCount() const { return _frameCount; }

  // Keeps an object alive until the end of the current tick: an object dropped inside its own call
  // is freed only once that call has returned.
  void keepAlive(std::shared_ptr<void> object);

  void setRenderHook(Callback render) { _render = std::move(render); }

  // Runs one tick at the clock's current time.
  void tick();
  // The earliest time at which a tick has work: now while objects wait for disposal, else the next
  // due timer or the next frame boundary.
  Millis nextWakeTime() const;

 private:
  friend class SchedulerRef;

  struct TimerKey {
    Millis due;
    std::uint64_t sequence;
    auto operator<=>(const TimerKey&) const = default;
  };
  struct FrameListener {
    Handle handle;
    Callback callback;
    bool removed = false;
  };

  void fireDueTimers(Millis now);
  bool runFrameIfDue(Millis now);
  void releaseKeptObjects();
  // Drops every timer, frame listener and kept object; false when there was none.
  bool dropEverything();
  Millis frameTime(std::uint64_t index) const;

  static Scheduler* _current;
  // This scheduler while it runs, null once it has ended: what SchedulerRef reads.
  std::shared_ptr<Scheduler*> _self = std::make_shared<Scheduler*>(this);
  // The scheduler installed before this one, to go back to when this one ends (if it still runs).
  std::shared_ptr<Scheduler* const> _previous;

  std::unique_ptr<Clock> _clock;
  std::uint64_t _nextSequence = 1;
  std::map<TimerKey, std::pair<Handle, Callback>> _timers;
  std::unordered_map<Handle, TimerKey> _timerKeys;

  std::vector<std::shared_ptr<FrameListener>> _frameListeners;
  double _frameRate = 30.0;
  Millis _frameBase = 0;
  std::uint64_t _framesSinceBase = 0;
  std::uint64_t _frameCount = 0;

  std::vector<std::shared_ptr<void>> _kept;
  Callback _render;
};

// A scheduler on a virtual clock, installed for its lifetime: tests and headless runs.
class VirtualScheduler : public Scheduler {
 public:
  VirtualScheduler();
  ~VirtualScheduler() override { shutDown(); }
  VirtualClock& virtualClock() { return static_cast<VirtualClock&>(clock()); }
  // Moves time forward by `ms`, running every tick that falls in that span in order.
  void advance(Millis ms);
  // Runs the ticks due at the current time (0 ms timers armed by them included).
  void settle() { advance(0); }
};

}  // namespace vt
