#pragma once
#include <string>

#include "app/events/ClonableEvent.h"

namespace vt {

// The player picked a cell of the pick overlay: `itemPicked` is its index in the overlay's cell list.
class BonusPickerEvent : public ClonableEvent<BonusPickerEvent> {
 public:
  static inline const std::string BONUS_PICKED = "USER_PICKED_BONUS";

  explicit BonusPickerEvent(double itemPicked) : ClonableEvent(BONUS_PICKED), _itemPicked(itemPicked) {}
  double itemPicked() const { return _itemPicked; }

 private:
  double _itemPicked;
};

}  // namespace vt
