#pragma once
#include <cstdint>
#include <limits>

namespace vt {

// All times in the game are 64-bit milliseconds: some effects run for longer than 2^32 ms.
using Millis = std::int64_t;

// The latest time there is: a time or delay past it means "never" and stays there.
inline constexpr Millis END_OF_TIME = std::numeric_limits<Millis>::max();

// `time` plus a delay of zero or more, held at END_OF_TIME instead of overflowing.
constexpr Millis later(Millis time, Millis delay) {
  if (delay <= 0) return time;
  return time > END_OF_TIME - delay ? END_OF_TIME : time + delay;
}

// A source of the current time in milliseconds.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Millis now() const = 0;
};

// Monotonic wall time, counted from the clock's creation.
class RealClock final : public Clock {
 public:
  RealClock();
  Millis now() const override;

 private:
  std::int64_t _startNs;
};

// Time that moves only when told to: tests and headless runs.
class VirtualClock final : public Clock {
 public:
  Millis now() const override { return _now; }
  void advance(Millis ms) { _now += ms; }
  void set(Millis ms) { _now = ms; }

 private:
  Millis _now = 0;
};

}  // namespace vt
