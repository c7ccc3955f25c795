#pragma once
// A slot screen stand-in for the effect-slot tests: a display list with a spin button, a reel set
// with its animation layer at (142, 57), a catalogue of pictures, clips and sounds of the slot
// sizes, a recording sound mixer, the virtual clock, and a round state the test edits.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game/GameSettings.h"
#include "effects/EffectFunctionCallback.h"
#include "effects/EffectParams.h"
#include "games/effectslots/EffectRecordRows.h"
#include "games/effectslots/MainSlotsEffectSlots.h"
#include "platform/clip/Clip.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/sound/SoundMixer.h"
#include "widgets/MSoundControl.h"

namespace vt::effectslots_test {

// Counts every start of a sound, by sound.
class RecordingMixer final : public SoundMixer {
 public:
  RecordingMixer() : SoundMixer(8) {}
  std::map<const Sound*, int> starts;

 protected:
  void startOutput(int, const Sound& sound, Millis, int, bool, double) override { ++starts[&sound]; }
  void setOutputGain(int, double) override {}
  void stopOutput(int) override {}
};

// Pictures by name and size, clips by name and size, sounds by name; anything else is absent.
class SlotAssets : public IAssetAccess {
 public:
  std::map<std::string, Point> pictures;
  std::map<std::string, Point> clips;
  std::set<std::string> soundNames;

  std::shared_ptr<DisplayObject> getDisplayObject(const std::string& game, const std::string& name) override {
    if (pictures.contains(name)) return getBitmap(game, name);
    auto& clip = _clipInstances[name];
    if (!clip) {
      const Point size = clips.at(name);
      ClipParts parts;
      parts.descriptor.sheet = name + ".png";
      parts.descriptor.frameWidth = static_cast<int>(size.x);
      parts.descriptor.frameHeight = static_cast<int>(size.y);
      parts.descriptor.frameCount = 4;
      parts.descriptor.frameRate = 24;
      parts.sheet = std::make_shared<BitmapData>(static_cast<int>(size.x) * 4, static_cast<int>(size.y));
      clip = std::make_shared<Clip>(std::move(parts));
    }
    return clip;
  }
  std::shared_ptr<Bitmap> getBitmap(const std::string&, const std::string& name) override {
    const Point size = pictures.at(name);
    return std::make_shared<Bitmap>(
        std::make_shared<BitmapData>(static_cast<int>(size.x), static_cast<int>(size.y), true, 0x80FFFFFF));
  }
  std::shared_ptr<Sound> getSound(const std::string&, const std::string& name) override {
    auto& sound = _sounds[name];
    if (!sound) sound = Sound::ofLength(200);
    return sound;
  }
  bool containsBitmap(const std::string&, const std::string& name) override { return pictures.contains(name); }
  bool containsMedia(const std::string&, const std::string& name) override { return clips.contains(name); }
  bool containsSound(const std::string&, const std::string& name) override { return soundNames.contains(name); }
  void load() override {}
  void dispose() override {}
  ListenerToken addEventListener(const std::string&, EventDispatcher::Listener, ListenerKey, bool, int) override {
    return 0;
  }

  // The catalogue of this machine's slot assets, at the sizes of the slot tables.
  static SlotAssets machine();

 private:
  std::map<std::string, std::shared_ptr<Clip>> _clipInstances;
  std::map<std::string, std::shared_ptr<Sound>> _sounds;
};

// Calls to the journey map's functions, by name; registered once per process.
struct SupportCalls {
  static std::map<std::string, int>& counts();
  static void install();
};

class EffectSlotsFixture : public ::testing::Test {
 public:
  static constexpr double REEL_X[5] = {7, 144, 278, 414, 550};

  EffectSlotsFixture();
  // A chain record that holds its picture for `ms`.
  static EffectRecord hold(double ms, const std::string& after = "") {
    return slotrows::rec("delay_SF ", ms, 0, "", "", after, {}, {}, {}, 0);
  }
  ~EffectSlotsFixture() override;

  // Builds the slots over the given rows (the machine's by default) the way the screen does.
  void build(const std::vector<EffectSlotSettings>& back = backDropSlotRows(),
             const std::vector<EffectSlotSettings>& fore = foreGroundSlotRows());
  // What the screen gives the slots: its display list, catalogue, fonts, reel places and round.
  EffectSlotHost makeHost();
  MainSlotsEffectSlots& slots() { return *_slots; }
  const EffectSlot& fg(int i) const { return _slots->foreground(i); }
  const EffectSlot& bd(int i) const { return _slots->backdrop(i); }
  bool running(int i) const { return fg(i).tween && fg(i).tween->isRunning(); }
  bool shown(const DisplayObjectPtr& picture) const { return picture && picture->visible(); }
  int soundStarts(const std::string& name);
  // Advances the clock in frame-sized steps, so chains and timers interleave as they would live.
  void advance(Millis ms) { sched.advance(ms); }

  VirtualScheduler sched;
  RecordingMixer mixer;
  SlotAssets assets = SlotAssets::machine();
  std::shared_ptr<Container> screen = std::make_shared<Container>();
  std::shared_ptr<Container> reelSet = std::make_shared<Container>();
  std::shared_ptr<Container> animationLayer = std::make_shared<Container>();
  std::shared_ptr<Shape> spinButton = std::make_shared<Shape>();
  EffectSlotRound state;
  // The spin's screen as the slots' symbol queries see it: symbols [row][reel] (row 0 the top),
  // symbols that take no part in the spin (found only when all are asked for), hidden-symbol
  // cells, and the symbols shown sticky.
  std::vector<std::vector<int>> screenSymbols = std::vector<std::vector<int>>(3, std::vector<int>(5, -1));
  std::set<int> idleSymbols;
  std::set<int> hiddenCells;
  std::set<int> stickySymbols;

 private:
  GameSettings::Size _savedSize = GameSettings::GameSize;
  std::string _savedCurrency;
  std::unique_ptr<MainSlotsEffectSlots> _slots;
};

}  // namespace vt::effectslots_test
