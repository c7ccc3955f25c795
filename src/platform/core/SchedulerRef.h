#pragma once
#include <memory>
#include <stdexcept>

#include "platform/core/Scheduler.h"

namespace vt {

// How an object keeps the scheduler it armed timers or frame listeners on. The reference knows when
// that scheduler has shut down (see Scheduler's teardown order), so an object that outlives it never
// reaches a destroyed scheduler: what undoes an arming (cancel, removeFrameListener) does nothing
// once the scheduler has ended, and any other use then throws std::logic_error instead of running
// on freed memory.
class SchedulerRef {
 public:
  // Refers to no scheduler.
  SchedulerRef() = default;

  // The installed scheduler; throws std::logic_error when there is none.
  static SchedulerRef current() { return SchedulerRef(Scheduler::current()._self); }
  // The installed scheduler, or none.
  static SchedulerRef installed() {
    Scheduler* scheduler = Scheduler::installed();
    return scheduler ? SchedulerRef(scheduler->_self) : SchedulerRef();
  }

  // The scheduler while it runs; null when none was taken or after it has shut down.
  Scheduler* get() const { return _target ? *_target : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  // The running scheduler; throws std::logic_error when there is none.
  Scheduler& operator*() const {
    if (Scheduler* scheduler = get()) return *scheduler;
    throw std::logic_error(_target ? "the scheduler has ended" : "no scheduler was taken");
  }
  Scheduler* operator->() const { return &**this; }

  // Undoing an arming is harmless when the scheduler has ended: it dropped everything already.
  void cancel(Scheduler::Handle handle) const {
    if (Scheduler* scheduler = get(); scheduler && handle) scheduler->cancel(handle);
  }
  void removeFrameListener(Scheduler::Handle handle) const {
    if (Scheduler* scheduler = get(); scheduler && handle) scheduler->removeFrameListener(handle);
  }
  // Keeps the object until the end of the tick; after the end of the scheduler it goes at once.
  void keepAlive(std::shared_ptr<void> object) const {
    if (Scheduler* scheduler = get()) scheduler->keepAlive(std::move(object));
  }

 private:
  explicit SchedulerRef(std::shared_ptr<Scheduler* const> target) : _target(std::move(target)) {}

  std::shared_ptr<Scheduler* const> _target;
};

}  // namespace vt
