#pragma once
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "slots/reels/ISymbolInfo.h"

namespace vt {

class IAssetAccess;

// One row of a machine's symbol table.
struct SymbolAnimationEntry {
  std::string name;  // frame sheet; also the base name of the media clips
  int frames = 0;
  std::string sound;  // empty: no win sound
  int winLength = 0;
  double width = 0, height = 0;  // media clip size; 0 = the clip's own
  bool mediaCenterOrigin = false;
  bool scaleNominalSize = false;
};

// One effect of a symbol's win chain; records of one symbol are appended to one list in order.
// An absent optional text, or a NaN colour, leaves the field out so that the effect's defaults apply.
struct SymbolChainRecord {
  int symbol = 0;
  std::string effect;
  double strength = 0;
  double duration = 0;
  std::optional<std::string> easing, during, after;
  double color = std::nan("");
  bool reverse = false;
};

// The symbol information every machine shares: presence tests and fetches against one catalogue
// group, chains expanded once and shared between symbols, and the scan for clips of the older
// runtime. A machine subclass supplies its tables and the fields common to its chain records.
class SymbolInfoTable : public ISymbolInfo {
 public:
  bool hasAnimation(int symbol) const override;
  bool hasTween(int symbol) const override;
  std::shared_ptr<BitmapData> getAsset(int symbol) const override;
  int getFrameCount(int symbol) const override;
  TweenStageListPtr getTweenParams(int symbol) const override;
  std::shared_ptr<DisplayObject> getMedia(int symbol, int screenIndex) const override;
  bool hasMedia(int symbol) const override;
  bool hasSound(int symbol) const override;
  std::shared_ptr<Sound> getSound(int symbol) const override;
  int getWinLength(int symbol) const override;
  Point getMediaSize(int symbol) const override;
  bool getMediaCenterIsOrigin(int symbol) const override;
  bool getScalingNominalSize(int symbol) const override;
  bool usingAVM1Media(bool failIfAVM1) override;
  void dispose() override;

  const std::string& group() const { return _group; }

 protected:
  // `chainSlots` is the number of chain slots (one per symbol id the reels may show); `scanCount`
  // the ids the older-runtime scan covers; `symbolWord` opens the symbol's name in its fatal text.
  SymbolInfoTable(IAssetAccess& loader, std::string group, std::vector<SymbolAnimationEntry> entries,
                  int chainSlots, int scanCount, std::string symbolWord);

  // Expands the records symbol by symbol, in record order, each symbol's records into one list.
  // `common` gives the fields every record of that symbol carries besides its own.
  template <class Common>
  void buildChains(const std::vector<SymbolChainRecord>& records, Common&& common) {
    for (std::size_t i = 0; i < records.size();) {
      const int symbol = records[i].symbol;
      TweenStageListPtr list;
      for (; i < records.size() && records[i].symbol == symbol; ++i)
        list = expand(records[i], common(symbol), list);
      setChain(symbol, list);
    }
  }
  // Slot `to` holds the very list of slot `from`.
  void shareChain(int from, int to) { setChain(to, chainAt(from)); }
  // The authored size of the symbol's clip for position 0 when it has media, else `fallback`.
  Point chainSize(int symbol, Point fallback) const;

 private:
  static TweenStageListPtr expand(const SymbolChainRecord& record, EffectSettingsPtr settings,
                                  TweenStageListPtr list);
  const SymbolAnimationEntry* entry(int symbol) const;
  TweenStageListPtr chainAt(int symbol) const;
  void setChain(int symbol, TweenStageListPtr list);
  bool present(const std::string& name, bool (IAssetAccess::*test)(const std::string&, const std::string&)) const;

  IAssetAccess* _loader;
  std::string _group;
  std::vector<SymbolAnimationEntry> _animationMap;
  std::vector<TweenStageListPtr> _tweenParams;
  int _scanCount;
  std::string _symbolWord;
  bool _disposed = false;
};

}  // namespace vt
