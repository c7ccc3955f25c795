#pragma once
#include <cstdint>

namespace vt {

// All times in the game are 64-bit milliseconds: some effects run for longer than 2^32 ms.
using Millis = std::int64_t;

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
