#pragma once
#include <array>
#include <vector>

#include "effects/TweenStageParams.h"
#include "games/pick3/GambleLayers.h"
#include "platform/core/Clock.h"
#include "widgets/SettingsRecord.h"

namespace vt {

// The literal data of the gamble screen: text styles, layer rows, the cards and their effects, the
// windows, and the moments at which its layers are walked.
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

  static std::vector<GambleLayerRow> backDropRows();
  static std::vector<GambleLayerRow> foreGroundRows();

  static const std::array<Card, 4>& cards();
  static std::vector<EffectSettingsPtr> idleChain(const Card& card);
  static std::vector<EffectSettingsPtr> turnChain(const Card& card, int sizeY);

  static WindowSettings bonusWinWindow(const DisplayObjectPtr& asset);
  static WindowSettings finalWinWindow(const DisplayObjectPtr& asset);
  static std::vector<EffectSettingsPtr> finalWinChain();
  // The credits, level and picks-left windows share one record; the level window has a bar.
  static WindowSettings infoWindow(const DisplayObjectPtr& asset);
  static SettingsRecord levelBar();

  static const GambleFxMoment& itemSelectedMoment();
  static const GambleFxMoment& beforeResultMoment();
  static const GambleFxMoment& winLoseStartedMoment(bool win);
  static const GambleFxMoment& winLoseEndedMoment(bool win);
};

}  // namespace vt
