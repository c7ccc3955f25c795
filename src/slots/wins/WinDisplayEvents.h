#pragma once
#include <cmath>
#include <string>

#include "app/events/ClonableEvent.h"
#include "app/money/Money.h"

namespace vt {

// One part of a win presentation is shown: one winning line, or all scatters (lineNum NaN).
class PartWinDisplayedEvent : public ClonableEvent<PartWinDisplayedEvent> {
 public:
  static inline const std::string PART_WIN_DISPLAYED = "Part Win Displayed";

  explicit PartWinDisplayedEvent(Money amount, double lineNum = std::nan(""), int displayTime = 0)
      : ClonableEvent(PART_WIN_DISPLAYED), _amount(amount), _lineNum(lineNum), _displayTime(displayTime) {}

  Money amount() const { return _amount; }
  double lineNum() const { return _lineNum; }
  bool isScatterPart() const { return std::isnan(_lineNum); }
  int displayTime() const { return _displayTime; }

 private:
  Money _amount;
  double _lineNum;
  int _displayTime;
};

// Where the win presentation wants a layer: above the reels, below them, or at its own depth.
struct LayerPosition {
  static inline const std::string TOP = "Top";
  static inline const std::string BOTTOM = "Bottom";
  static inline const std::string DEFAULT = "Default";
};

// Asks the reel set to move the pay-line layer.
class MoveLineEvent : public ClonableEvent<MoveLineEvent>, public LayerPosition {
 public:
  static inline const std::string MOVE_LINE_Z = "Move Line Z";
  explicit MoveLineEvent(std::string newPosition) : ClonableEvent(MOVE_LINE_Z), _newPosition(std::move(newPosition)) {}
  const std::string& newPosition() const { return _newPosition; }

 private:
  std::string _newPosition;
};

// Asks the reel set to move reel overlay 0.
class MoveReelOverlayEvent : public ClonableEvent<MoveReelOverlayEvent>, public LayerPosition {
 public:
  static inline const std::string MOVE_REEL_OVERLAY_Z = "Move Reel Overlay Z";
  explicit MoveReelOverlayEvent(std::string newPosition)
      : ClonableEvent(MOVE_REEL_OVERLAY_Z), _newPosition(std::move(newPosition)) {}
  const std::string& newPosition() const { return _newPosition; }

 private:
  std::string _newPosition;
};

}  // namespace vt
