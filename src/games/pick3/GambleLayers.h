#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/strings/TString.h"
#include "effects/MTween.h"
#include "effects/TweenStageParams.h"
#include "games/pick2/PickFxTrigger.h"
#include "platform/display/Geometry.h"
#include "platform/sound/Sound.h"
#include "widgets/SettingsRecord.h"

namespace vt {

class IAssetAccess;

// The gamble's layers start on the trigger codes that every pick screen uses.
using GambleFxTrigger = PickFxTrigger;

// One layer row: where the layer stands, the caption drawn on its picture, and (for a layer with
// an effect) its trigger, its one effect and the repeat interval and delay of its build-time start.
// A row left at its defaults has no caption and no effect: its picture would stand still at (0, 0).
struct GambleLayerRow {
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
  // Carried with the row; the gamble draws its labels without these limits.
  int labelMaxTextScaleX = 0;
  int labelMaxTextScaleY = 0;
  const FontFxSettings* labelFont = nullptr;
  int trigger = GambleFxTrigger::NO_TRIGGER;
  // The layer's effect; none for a layer without one.
  std::shared_ptr<const EffectSettings> effect;
  Millis repeat = 0;
  Millis delay = 0;
};

// A moment of play at which the layers are walked: the code that starts a layer, and the codes of
// running layers that play on through it.
struct GambleFxMoment {
  int start;
  std::vector<int> keep;
};

// The twenty backdrop or twenty foreground layers of the gamble screen. A layer exists when the
// catalogue holds its clip or picture (the prefix and the layer number); its sound is the sound
// prefix and the number. Layers with an effect get a player and start by their trigger.
class GambleLayers {
 public:
  static constexpr int NUM_LAYERS = 20;
  using Place = std::function<void(const DisplayObjectPtr&)>;

  GambleLayers(std::string picturePrefix, std::string soundPrefix, std::vector<GambleLayerRow> rows);
  ~GambleLayers();
  GambleLayers(const GambleLayers&) = delete;
  GambleLayers& operator=(const GambleLayers&) = delete;

  // Makes each layer the catalogue holds, in row order, and hands it to `place` at its position;
  // then shows them all and sets up and starts the layers with an effect.
  void build(IAssetAccess& assets, const std::string& game, const FontFxSettings& defaultFont, const Place& place);
  // A pick moment: a running layer with a periodic code pauses; else a layer with the moment's code
  // starts; else a running layer whose code the moment does not keep is reset and stopped.
  void dispatch(const GambleFxMoment& moment);
  // The game end: periodic layers pause, the others are reset and stopped (unless non-stop), then
  // the game-end layers start.
  void gameEnd();
  // Animated clip layers back to their natural size, or to their row's size again.
  void naturalClipSizes();
  void rowClipSizes();
  void dispose();

  const DisplayObjectPtr& display(int i) const { return _slots.at(static_cast<std::size_t>(i)).display; }
  const MTweenPtr& tween(int i) const { return _slots.at(static_cast<std::size_t>(i)).tween; }
  int count() const;

  // Starts a layer's effect by its trigger at build: once, repeating, at a random period, or not.
  static void startTween(const MTweenPtr& player, int trigger, const TweenStageListPtr& chain, Millis repeat,
                         Millis delay);
  // A running player is reset (its item back to its state before the effect), then stopped.
  static void stopTween(const MTweenPtr& player);

 private:
  struct Slot {
    DisplayObjectPtr display;
    bool isClip = false;
    Point nominal;
    Point offset;
    std::shared_ptr<Sound> sound;
    TweenStageListPtr chain;
    MTweenPtr tween;
  };
  void buildLayer(std::size_t i, IAssetAccess& assets, const std::string& game, const FontFxSettings& defaultFont);
  void setupEffect(std::size_t i);
  void startOnce(std::size_t i);

  std::string _picturePrefix;
  std::string _soundPrefix;
  std::vector<GambleLayerRow> _rows;
  std::vector<Slot> _slots;
};

}  // namespace vt
