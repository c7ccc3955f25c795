#pragma once
#include <functional>
#include <memory>
#include <string>

#include "games/mainslots/ScreenEffects.h"
#include "games/mainslots/SlotReelSet.h"
#include "platform/display/Container.h"
#include "slots/PayTable.h"

namespace vt {

class Analytics;
class IAssetAccess;
class IReelSetView;
class SlotsMaths;

// What the slot screen is built with besides the catalogue and the maths: the analytics service,
// the reel set, the effect slots, the address of the "More Games" link and the pay-table pages.
// The reel set is required; missing other parts take a silent analytics and no effect slots.
struct MainSlotsServices {
  std::shared_ptr<Analytics> analytics;
  std::function<SlotReelSetPtr(IAssetAccess&, const SlotsMaths&)> makeReels;
  EffectSlotsFactory makeEffectSlots;
  std::string moreGamesUrl;
  // The pay-table pages laid over the screen: they raise "Paytable Closing" when the player
  // closes them, and are disposed (when Disposable) once closed. None: the pay-table press does
  // nothing.
  std::function<std::shared_ptr<Container>(IAssetAccess&, PayTablePtr, std::shared_ptr<IReelSetView>)>
      makePayTablePages;
};

// Which buttons free spins hide, from the award to the end of the round. Off for this game:
// the buttons stay shown and the control states disable them.
struct FreeSpinButtonHiding {
  bool betButtons = false;   // lines, stake, max bet, collect and autoplay
  bool pageButtons = false;  // pay table, help and menu
  bool webButton = false;
};

}  // namespace vt
