#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "assets/IAssetAccess.h"
#include "games/effectslots/EffectSlotRound.h"
#include "platform/display/Container.h"
#include "platform/display/Geometry.h"
#include "widgets/SettingsRecord.h"

namespace vt {

// What the effect slots need of the slot screen that owns them: where their pictures go, the reel
// set's geometry, the screen's text styles and a view of the round. The screen fills it once.
struct EffectSlotHost {
  IAssetAccess* assets = nullptr;
  std::string gameName = "MainSlots";
  // The screen's display list: backdrop and top-layer pictures are added here.
  Container* screen = nullptr;
  // The screen's six text styles (the label and value fonts of the slots).
  std::array<FontFxSettings, 6> fonts;
  // The spin button's index on the screen when the foreground slots are built (-1: none).
  std::function<int()> spinButtonIndex;
  // The reel set's animation layer (none: such pictures go on top of the screen).
  std::function<Container*()> animationLayer;
  // The reel set's position on the screen, and a reel's top-left corner in screen coordinates.
  std::function<Point()> reelSetPosition;
  std::function<Point(int reel)> reelPosition;
  Point symbolSize{121, 121};
  // The cells (reel + row x 5, row 0 the top) of reels min to max - 1 that show `symbol` in the
  // current spin; only a symbol taking part in the spin is found unless `allSymbols` is set.
  std::function<std::vector<int>(int symbol, int reelsMin, int reelsMax, bool allSymbols)> symbolCells;
  // The cells of reels min to max - 1 that hold a hidden symbol.
  std::function<std::vector<int>(int reelsMin, int reelsMax)> hiddenCells;
  // Whether `symbol` is sticky and sticky symbols are being shown.
  std::function<bool(int symbol)> stickySymOn;
  // The round as it is now.
  std::function<EffectSlotRound()> round;
};

}  // namespace vt
