#pragma once
#include <array>
#include <vector>

#include "effects/TweenStageParams.h"
#include "games/picklayers/PickEffectRecord.h"
#include "games/picklayers/PickLayer.h"
#include "games/picklayers/PickLayerRules.h"
#include "platform/core/Clock.h"
#include "widgets/SettingsRecord.h"

namespace vt {

// The literal data of the gamble screen: text styles, layer rows, the cards and their effects, the
// windows.
struct SubAdvancedPick3Tables {
  // One card: its place, the swell of its idle effect, the delay before it first plays, and the end
  // point and lose-picture height its stages carry.
  struct Card {
    int x, y;
    double swellStrength;
    double swellColour;
    double swellDuration;
    Millis idleDelay;
    int endX, endY;
    int loseSizeY;
  };

  static const FontFxSettings& gameFontFX0();
  static const FontFxSettings& gameFontFX1();
  static const FontFxSettings& gameFontFX2();
  static const FontFxSettings& fs1FxSettings();
  static const FontFxSettings& fs2FxSettings();

  // Every layer of either kind takes part in play; a pick moment pauses, starts or stops it; every
  // layer shows from the start, and a captioned picture with an effect is smoothed.
  static PickLayerRules layerRules(PickLayerRules::Kind kind);
  static std::vector<PickLayer> backDropRows();
  static std::vector<PickLayer> foreGroundRows();

  static const std::array<Card, 4>& cards();
  static std::vector<EffectSettingsPtr> idleChain(const Card& card);
  static std::vector<EffectSettingsPtr> turnChain(const Card& card, int sizeY);

  static WindowSettings bonusWinWindow(const DisplayObjectPtr& asset);
  static WindowSettings finalWinWindow(const DisplayObjectPtr& asset);
  static std::vector<EffectSettingsPtr> finalWinChain();
  // The credits, level and picks-left windows share one record; the level window has a bar.
  static WindowSettings infoWindow(const DisplayObjectPtr& asset);
  static SettingsRecord levelBar();
  // A card's caption window, and the chain that fades it in, for a caption picture of that size.
  static WindowSettings captionWindow(const DisplayObjectPtr& asset);
  static std::vector<PickEffectRecord> captionChain(double width, double height);
};

}  // namespace vt
