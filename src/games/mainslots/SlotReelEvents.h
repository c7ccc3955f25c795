#pragma once
#include <cmath>
#include <string>

#include "app/events/ClonableEvent.h"
#include "app/money/Money.h"
#include "platform/core/Clock.h"

namespace vt {

// One reel has landed ("FINISHED_BOUNCE"). The reel set raises it before it starts waiting for
// the next reel, so a listener may still change that wait.
class ReelLandedEvent : public ClonableEvent<ReelLandedEvent> {
 public:
  static inline const std::string FINISHED_BOUNCE = "FINISHED_BOUNCE";
  explicit ReelLandedEvent(int reel) : ClonableEvent(FINISHED_BOUNCE), _reel(reel) {}
  int reel() const { return _reel; }

 private:
  int _reel;
};

// One part of the win presentation is shown: a line's win (lineNum 0-based) or the scatter total
// (lineNum NaN), shown for displayTime ms.
class PartWinDisplayedEvent : public ClonableEvent<PartWinDisplayedEvent> {
 public:
  static inline const std::string PART_WIN_DISPLAYED = "Part Win Displayed";
  PartWinDisplayedEvent(Money amount, double lineNum, Millis displayTime)
      : ClonableEvent(PART_WIN_DISPLAYED), _amount(amount), _lineNum(lineNum), _displayTime(displayTime) {}
  Money amount() const { return _amount; }
  double lineNum() const { return _lineNum; }
  bool isScatterPart() const { return std::isnan(_lineNum); }
  Millis displayTime() const { return _displayTime; }

 private:
  Money _amount;
  double _lineNum;
  Millis _displayTime;
};

}  // namespace vt
