#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/IAssetAccess.h"
#include "effects/MTween.h"
#include "games/picklayers/PickFxTrigger.h"
#include "games/picklayers/PickLayer.h"
#include "games/picklayers/PickLayerRules.h"
#include "platform/sound/Sound.h"

namespace vt {

// The twenty backdrop or twenty foreground effect layers of a pick screen. A layer exists when the
// catalogue holds its picture ("BackDrops" or "Foreground" and its number; an animated clip of that
// name wins over a picture). A layer without a chain is a picture shown all the time; a layer with
// one gets a player, starts by the build-time rule of its trigger code and then plays, pauses or
// stops at the pick moments. What differs between screens (which layers take part in play, how a
// moment treats a layer, whether animated layers start hidden) comes in the screen's rules.
class PickLayers {
 public:
  static constexpr int NUM_LAYERS = PickLayerRules::NUM_LAYERS;
  using Kind = PickLayerRules::Kind;
  using Place = std::function<void(const DisplayObjectPtr&)>;

  PickLayers(const PickLayerRules& rules, std::vector<PickLayer> rows);
  ~PickLayers();
  PickLayers(const PickLayers&) = delete;
  PickLayers& operator=(const PickLayers&) = delete;

  // Makes every layer the catalogue holds, in layer order, handing each to `place` once it stands at
  // its position; `labelFont` styles the captions of rows without a font of their own.
  void build(IAssetAccess& assets, const std::string& game, const FontFxSettings& labelFont, const Place& place);
  // Shows the static layers (and the animated ones unless the rules hide them), makes the chains and
  // players, and starts those whose codes start at build time.
  void configure();
  // The build-time start rule: once, repeating, or at a random period by the code; other codes wait.
  static void startTween(const MTweenPtr& player, int trigger, const TweenStageListPtr& chain, Millis repeat,
                         Millis delay);
  // Starts again, by the build-time rule, the layers of the play range.
  void restartInPlay();
  // The layers of the play range at one moment of a pick or at the game's end; every start is made
  // without repeat and with the layer's delay.
  void dispatch(const PickFxMoment& moment);
  // Resets and stops every running player of the play range.
  void stopInPlay();
  // Animated clip layers back to their natural size, or to their row's box again.
  void naturalClipSizes();
  void rowClipSizes();
  void dispose();

  const DisplayObjectPtr& picture(int i) const { return _slots.at(i).picture; }
  const MTweenPtr& tween(int i) const { return _slots.at(i).tween; }
  int trigger(int i) const { return _slots.at(i).trigger; }
  const TweenStageListPtr& chain(int i) const { return _slots.at(i).chain; }
  const std::shared_ptr<Sound>& sound(int i) const { return _slots.at(i).sound; }
  int count() const;

 private:
  struct Slot {
    DisplayObjectPtr picture;
    bool isClip = false;
    Point nominal;
    Point offset;
    std::shared_ptr<Sound> sound;
    TweenStageListPtr chain;
    int trigger = PickFxTrigger::NO_TRIGGER;
    MTweenPtr tween;
  };

  void buildLayer(int i, IAssetAccess& assets, const std::string& game, const FontFxSettings& labelFont);
  void configureLayer(int i);
  void smooth(const DisplayObjectPtr& picture) const;
  void stopThenStart(Slot& slot, const PickFxMoment& moment, Millis delay);
  void pauseStartOrStop(Slot& slot, const PickFxMoment& moment, Millis delay);

  PickLayerRules _rules;
  std::vector<PickLayer> _rows;
  std::array<Slot, NUM_LAYERS> _slots;
};

}  // namespace vt
