#pragma once
#include <vector>

#include "app/strings/TString.h"
#include "games/picklayers/PickEffectRecord.h"
#include "games/picklayers/PickFxTrigger.h"
#include "platform/core/Clock.h"
#include "widgets/SettingsRecord.h"

namespace vt {

// Where one effect layer of a pick screen stands and what it says: the top-left corner in design
// pixels, the box an animated clip is sized to (a picture keeps its own size), and the caption
// drawn on a picture. The caption's maximum scales are carried but not used: the caption always
// fits the overlay's own box. No font means the screen's layer font.
struct PickLayerPosition {
  int xPos = 0;
  int yPos = 0;
  int width = 0;
  int height = 0;
  bool nominalScaling = false;
  bool centerOrigin = false;
  TString labelText{};
  int labelFontSize = 0;
  bool labelCenter = false;
  int labelTextOffsetX = 0;
  int labelTextOffsetY = 0;
  int labelMaxTextScaleX = 0;
  int labelMaxTextScaleY = 0;
  const FontFxSettings* labelFont = nullptr;
};

// One effect layer: its place, the code that starts it, its chain (none: a picture that shows all
// the time and never moves), and the repeat interval and delay of every start.
struct PickLayer {
  PickLayerPosition position{};
  int trigger = PickFxTrigger::NO_TRIGGER;
  std::vector<PickEffectRecord> chain{};
  Millis repeat = 0;
  Millis delay = 0;
};

}  // namespace vt
