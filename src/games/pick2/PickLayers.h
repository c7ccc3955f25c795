#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/IAssetAccess.h"
#include "effects/MTween.h"
#include "games/pick2/PickFxTrigger.h"
#include "games/pick2/PickLayer.h"
#include "platform/sound/Sound.h"

namespace vt {

// The twenty backdrop or twenty foreground effect layers of a pick screen. A layer exists when the
// catalogue holds its picture ("BackDrops" or "Foreground" and its number; an animated clip of that
// name wins over a picture). A layer without a chain is a picture shown all the time; a layer with
// one starts hidden, gets a player and plays when its trigger code comes up. Only the layers of the
// play range take part in the pick events and in stopping.
class PickLayers {
 public:
  static constexpr int NUM_LAYERS = 20;
  enum class Kind { Backdrop, Foreground };
  using Place = std::function<void(const DisplayObjectPtr&)>;

  PickLayers(Kind kind, std::vector<PickLayer> rows, int firstInPlay, int endInPlay);
  ~PickLayers();
  PickLayers(const PickLayers&) = delete;
  PickLayers& operator=(const PickLayers&) = delete;

  // Makes every layer the catalogue holds, in layer order, handing each to `place` once it stands at
  // its position; `labelFont` styles the captions of rows without a font of their own.
  void build(IAssetAccess& assets, const std::string& game, const FontFxSettings& labelFont, const Place& place);
  // Shows the static layers, hides the animated ones, makes their chains and players, and starts
  // those whose codes start at build time.
  void configure();
  // The build-time start rule: once, repeating, or at a random period by the code; other codes wait.
  static void startTween(const MTweenPtr& player, int trigger, const TweenStageListPtr& chain, Millis repeat,
                         Millis delay);
  // Starts again, by the build-time rule, the layers of the play range.
  void restartInPlay();
  // The layers of the play range at one moment of a pick or at the game's end.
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

  // Resets a running player, then stops it; nothing without a player.
  static void stopTween(const MTweenPtr& player);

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
  void dispatchForeground(Slot& slot, const PickFxMoment& moment, Millis delay);
  void dispatchBackdrop(Slot& slot, const PickFxMoment& moment, Millis delay);

  Kind _kind;
  std::vector<PickLayer> _rows;
  int _firstInPlay;
  int _endInPlay;
  std::array<Slot, NUM_LAYERS> _slots;
};

}  // namespace vt
