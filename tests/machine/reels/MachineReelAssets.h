#pragma once
#include <string>

#include "../../slots/reels/CodedStrip.h"
#include "TestCatalogue.h"

namespace vt {

// This machine's catalogue as the reels see it: the frame, the symbol strip (ten coded cells), the
// eighteen line pictures, the reel sounds and the win sounds of symbols 0 to 9.
inline void addMachineReelAssets(test::TestCatalogue& assets) {
  assets.pictures["MainSlots:Symbols"] = makeCodedStrip(10);
  assets.pictures["MainSlots:Frame"] = std::make_shared<BitmapData>(680, 380, true, 0xFF202040);
  for (int k = 1; k <= 18; ++k)
    assets.pictures["MainSlots:Line" + std::to_string(k)] = std::make_shared<BitmapData>(660, 9, true, 0xFFFF0000);
  for (const char* sound : {"ReelStopSound", "WinSound"}) assets.sound(std::string("MainSlots:") + sound);
  for (int id = 0; id < 10; ++id) assets.sound("MainSlots:SymbolSound" + std::to_string(id));
}

}  // namespace vt
