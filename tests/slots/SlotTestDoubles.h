#pragma once
// Stand-ins for the reel side of the slot engine: symbol information with chosen win lengths,
// sounds and effect chains; a mixer that records what starts; a reel set that cuts symbol pictures
// whose width tells the symbol.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectParams.h"
#include "platform/display/Bitmap.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundMixer.h"
#include "slots/IReelSetView.h"
#include "slots/reels/ISymbolInfo.h"

namespace vt::test {

// The length of the sound of `symbol`: a sound is recognised by its length.
inline Millis soundLengthOf(int symbol) { return 10000 + symbol; }

// Symbol information for symbols 0..29: every symbol has a rotation chain of `chainMs[symbol]`
// (750 unless set), a win length (1500 unless set) and a sound unless listed silent.
class FakeSymbolInfo : public ISymbolInfo {
 public:
  std::map<int, int> winLengths;
  std::map<int, double> chainMs;
  std::vector<int> silent;

  bool hasAnimation(int) const override { return false; }
  bool hasTween(int) const override { return true; }
  std::shared_ptr<BitmapData> getAsset(int) const override { return std::make_shared<BitmapData>(121, 121); }
  int getFrameCount(int) const override { return 0; }
  TweenStageListPtr getTweenParams(int symbol) const override {
    auto& chain = _chains[symbol];
    if (!chain) {
      const auto ms = chainMs.contains(symbol) ? chainMs.at(symbol) : 750.0;
      chain = EffectParams::AddEffect("rotate ", {0, 0, 121, 121}, {0, 0, 0, 0}, 360, ms);
    }
    return chain;
  }
  std::shared_ptr<DisplayObject> getMedia(int, int) const override { return nullptr; }
  bool hasMedia(int) const override { return false; }
  bool hasSound(int symbol) const override {
    for (int s : silent)
      if (s == symbol) return false;
    return true;
  }
  std::shared_ptr<Sound> getSound(int symbol) const override {
    return hasSound(symbol) ? Sound::ofLength(soundLengthOf(symbol)) : nullptr;
  }
  int getWinLength(int symbol) const override { return winLengths.contains(symbol) ? winLengths.at(symbol) : 1500; }
  Point getMediaSize(int) const override { return {}; }
  bool getMediaCenterIsOrigin(int) const override { return false; }
  bool getScalingNominalSize(int) const override { return false; }
  bool usingAVM1Media(bool) override { return false; }
  void dispose() override {}

 private:
  mutable std::map<int, TweenStageListPtr> _chains;
};

// A silent mixer that writes down every sound started and stopped, by the sound's length.
class RecordingMixer : public SoundMixer {
 public:
  std::vector<Millis> started;
  int stops = 0;

 protected:
  void startOutput(int, const Sound& sound, Millis, int, bool, double) override { started.push_back(sound.lengthMs()); }
  void setOutputGain(int, double) override {}
  void stopOutput(int) override { ++stops; }
};

// A reel set whose reels stand 121 apart from (100, 50) on the root; its pictures are symbol + 1 wide.
class FakeReelSetView : public IReelSetView {
 public:
  std::shared_ptr<FakeSymbolInfo> info = std::make_shared<FakeSymbolInfo>();
  std::shared_ptr<DisplayObject> display;

  BitmapPtr getSymbolImage(int symbol) const override {
    return std::make_shared<Bitmap>(std::make_shared<BitmapData>(symbol + 1, 121));
  }
  const Rectangle& getSymbolSize() const override { return _cell; }
  Point getReelPositionCoOrds(int reel) const override { return {100.0 + 121 * reel, 50}; }
  std::shared_ptr<ISymbolInfo> firstReelSymbolInfo() const override { return info; }
  const DisplayObject* reelSetDisplay() const override { return display.get(); }

  // The symbol a picture cut by this reel set shows.
  static int symbolOf(const DisplayObjectPtr& item) {
    auto picture = std::dynamic_pointer_cast<Bitmap>(item);
    return picture && picture->bitmapData() ? picture->bitmapData()->width() - 1 : -1;
  }

 private:
  Rectangle _cell{0, 0, 121, 121};
};

}  // namespace vt::test
