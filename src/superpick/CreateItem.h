#pragma once
#include <string>

#include "superpick/PickItemSettings.h"
#include "superpick/SuperPickItem.h"

namespace vt {

class IAssetAccess;

// Builds pick items from their settings: fetches the named pictures and sounds from the asking
// screen's catalogue under its game name, fills in the defaults and makes the item. A class of
// static operations; an instance has nothing to do.
class CreateItem {
 public:
  static constexpr Millis RESULT_DELAY_DEFAULT = 200;
  static constexpr Millis IDLELOOP_DELAY_DEFAULT = 0;

  CreateItem();

  // A new item, not yet on any display and not yet activated. A picture the catalogue lacks is a
  // fatal failure of the catalogue; a sound it lacks (or silences) is simply left out.
  static SuperPickItemPtr NewItem(IAssetAccess& assets, const std::string& gameName, int itemNum,
                                  const PickItemSettings& settings);
};

}  // namespace vt
