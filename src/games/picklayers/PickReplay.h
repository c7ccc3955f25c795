#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "superpick/AdvPickMaths.h"
#include "superpick/SuperPickItem.h"

namespace vt {

// The replay of a saved game's picks: the saved items are touched in order, one turn after another,
// as the player touched them. A touch made while another item's turn runs would be ignored by the
// item and the pick lost, so the screen asks for the next touch when play starts and again at the
// end of each turn that leaves the game open.
class PickReplay {
 public:
  // Takes the maths's saved picks.
  void start(const AdvPickMaths& maths);
  // Touches the next saved item that is still idle, while the game is not over; saved items that
  // are taken already or outside the screen's items are passed over.
  void next(const std::vector<SuperPickItemPtr>& items, const AdvPickMaths& maths);
  bool pending() const { return !_picks.empty(); }

 private:
  std::deque<std::int32_t> _picks;
};

}  // namespace vt
