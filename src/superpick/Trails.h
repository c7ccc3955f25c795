#pragma once
#include <cstdint>
#include <vector>

namespace vt {

// One trail of a board: its first and last square, and whether it ends in a choice of further
// trails (a fork) rather than the end of the game.
struct TrailSetting {
  std::int32_t start = 0;
  std::int32_t end = 0;
  bool more = false;
};

// The layout of a board's trails and the piece's place on them. The piece starts one square before
// the first trail. A move that runs past the end of the current trail stops on its last square and
// keeps the rest as waiting steps, which the next setTrail carries into the chosen branch.
class Trails {
 public:
  // An empty list fails.
  explicit Trails(std::vector<TrailSetting> trails);

  // Makes the trail current, puts the piece one before its first square and moves it by the
  // waiting steps, which are then used up. A trail number out of range fails.
  void setTrail(std::int32_t trailID);
  void move(std::int32_t numSteps);
  std::int32_t previousItem(std::int32_t item) const { return forceIntoTrail(item - 1); }
  std::int32_t nextItem(std::int32_t item) const { return forceIntoTrail(item + 1); }
  // Steps from the piece to the square, through the end of the current trail when the square lies
  // on another one. A square on no trail fails.
  std::int32_t stepsTo(std::int32_t item) const;
  // The square moved into the current trail's range.
  std::int32_t forceIntoTrail(std::int32_t item) const;
  // The last trail in list order that holds the square, or -1.
  std::int32_t findTrail(std::int32_t item) const;

  // A move ran past the end of a trail that forks.
  bool showChoice() const { return _waitingSteps != 0 && current().more; }
  std::int32_t picked() const { return _item; }
  // The piece stands on the last square of a trail that does not fork.
  bool endGame() const { return _item == current().end && !current().more; }
  std::int32_t currentTrail() const { return _trail; }
  std::int32_t currentTrailStart() const { return current().start; }
  std::int32_t currentTrailEnd() const { return current().end; }
  std::int32_t waitingSteps() const { return _waitingSteps; }

 private:
  const TrailSetting& current() const { return _trails[static_cast<std::size_t>(_trail)]; }
  static bool holds(const TrailSetting& trail, std::int32_t item) { return item >= trail.start && item <= trail.end; }

  std::vector<TrailSetting> _trails;
  std::int32_t _trail = 0;
  std::int32_t _item = 0;
  std::int32_t _waitingSteps = 0;
};

}  // namespace vt
