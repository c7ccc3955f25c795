/*
 * Carries a jackpot's index, an alert type and a start flag, all fixed at construction. Starting
 * and stopping share one event type, so a listener must read start() to tell them apart.
 */
#pragma once
#include <cstdint>
#include <string>

#include "app/events/ClonableEvent.h"

namespace vt {

// Starts or stops the blinking of one jackpot window.
class ProgressiveAlert : public ClonableEvent<ProgressiveAlert> {
 public:
  static inline const std::string PROGRESSIVE_ALERT = "PROGRESSIVE ALERT";

  // Stopping needs an explicit false.
  ProgressiveAlert(std::int32_t jackpotIndex, std::string alertType, bool start = true)
      : ClonableEvent(PROGRESSIVE_ALERT), _jackpotIndex(jackpotIndex), _alertType(std::move(alertType)), _start(start) {}

  std::int32_t jackpotIndex() const { return _jackpotIndex; }
  const std::string& alertType() const { return _alertType; }
  bool start() const { return _start; }

 private:
  std::int32_t _jackpotIndex;
  std::string _alertType;
  bool _start;
};

}  // namespace vt
