#pragma once
#include <string>

#include "app/events/ClonableEvent.h"
#include "app/money/Money.h"

namespace vt {

// The slot maths asks for a spin's stops (answered locally after a short delay).
class ServerSpinRequestEvent : public ClonableEvent<ServerSpinRequestEvent> {
 public:
  static inline const std::string REQUEST_SPIN = "REQUEST_SPIN";

  ServerSpinRequestEvent(int lines, Money betPerLine, Money totalBet)
      : ClonableEvent(REQUEST_SPIN), _lines(lines), _betPerLine(betPerLine), _totalBet(totalBet) {}

  int lines() const { return _lines; }
  Money betPerLine() const { return _betPerLine; }
  Money totalBet() const { return _totalBet; }

 private:
  int _lines;
  Money _betPerLine;
  Money _totalBet;
};

// The stops of a spin are drawn ("LOADED"), or could not be ("ERROR", never sent by this game).
class ReelStopsLoadedEvent : public ClonableEvent<ReelStopsLoadedEvent> {
 public:
  static inline const std::string LOADED = "LOADED";
  static inline const std::string ERROR = "ERROR";

  explicit ReelStopsLoadedEvent(const std::string& type = LOADED) : ClonableEvent(type) {}
};

}  // namespace vt
