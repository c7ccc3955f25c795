/*
 * Answers what a symbol shows and plays when it wins, from a table indexed by symbol id whose
 * asset names are looked up in one catalogue group. Nearly every query goes through entry or
 * chainAt, which turn a bad id or a disposed table into null, and callers then get null, false,
 * zero or their fallback. Effect chains sit in a second list with its own length, filled through
 * setChain. expand turns one compact record into the settings from which EffectParams makes a
 * stage list.
 */
#include "slots/reels/SymbolInfoTable.h"

#include "app/log/Loging.h"
#include "assets/IAssetAccess.h"
#include "effects/EffectParams.h"
#include "platform/display/Bitmap.h"

namespace vt {

// The loader is kept as a plain pointer and must outlive the table. chainSlots fixes how many
// symbols can have a chain and must not be negative.
SymbolInfoTable::SymbolInfoTable(IAssetAccess& loader, std::string group, std::vector<SymbolAnimationEntry> entries,
                                 int chainSlots, int scanCount, std::string symbolWord)
    : _loader(&loader),
      _group(std::move(group)),
      _animationMap(std::move(entries)),
      _tweenParams(static_cast<std::size_t>(chainSlots)),
      _scanCount(scanCount),
      _symbolWord(std::move(symbolWord)) {}

// The negative test comes before the cast, which would turn -1 into a huge index. The pointer
// returned is valid only until dispose empties the table.
const SymbolAnimationEntry* SymbolInfoTable::entry(int symbol) const {
  if (_disposed || symbol < 0 || static_cast<std::size_t>(symbol) >= _animationMap.size()) return nullptr;
  return &_animationMap[static_cast<std::size_t>(symbol)];
}

// The limit here is the chain list's own length, so a symbol may have a chain without an entry, or
// the reverse.
TweenStageListPtr SymbolInfoTable::chainAt(int symbol) const {
  if (_disposed || symbol < 0 || static_cast<std::size_t>(symbol) >= _tweenParams.size()) return nullptr;
  return _tweenParams[static_cast<std::size_t>(symbol)];
}

// An id outside the slots is dropped silently, as is any id after dispose, when no slots are left.
// Storing null removes a chain, and hasTween then returns false.
void SymbolInfoTable::setChain(int symbol, TweenStageListPtr list) {
  if (symbol >= 0 && static_cast<std::size_t>(symbol) < _tweenParams.size())
    _tweenParams[static_cast<std::size_t>(symbol)] = std::move(list);
}

bool SymbolInfoTable::present(const std::string& name,
                              bool (IAssetAccess::*test)(const std::string&, const std::string&)) const {
  // An empty name means the entry has no such asset, so the catalogue is not asked. The caller
  // picks the test, which lets pictures, clips and sounds share this check.
  return !name.empty() && (_loader->*test)(_group, name);
}

bool SymbolInfoTable::hasAnimation(int symbol) const {
  const SymbolAnimationEntry* e = entry(symbol);
  return e && present(e->name, &IAssetAccess::containsBitmap);
}

bool SymbolInfoTable::hasMedia(int symbol) const {
  const SymbolAnimationEntry* e = entry(symbol);
  return e && present(e->name, &IAssetAccess::containsMedia);
}

bool SymbolInfoTable::hasSound(int symbol) const {
  const SymbolAnimationEntry* e = entry(symbol);
  return e && present(e->sound, &IAssetAccess::containsSound);
}

bool SymbolInfoTable::hasTween(int symbol) const { return chainAt(symbol) != nullptr; }

TweenStageListPtr SymbolInfoTable::getTweenParams(int symbol) const { return chainAt(symbol); }

// Only the id is checked here, not whether the picture exists, so ask hasAnimation first when an
// entry may lack one. The loader's result may still be null and is tested.
std::shared_ptr<BitmapData> SymbolInfoTable::getAsset(int symbol) const {
  const SymbolAnimationEntry* e = entry(symbol);
  if (!e) return nullptr;
  auto picture = _loader->getBitmap(_group, e->name);
  return picture ? picture->bitmapData() : nullptr;
}

std::shared_ptr<Sound> SymbolInfoTable::getSound(int symbol) const {
  const SymbolAnimationEntry* e = entry(symbol);
  // As with pictures, the name is passed on untested; hasSound tells whether there is one.
  return e ? _loader->getSound(_group, e->sound) : nullptr;
}

std::shared_ptr<DisplayObject> SymbolInfoTable::getMedia(int symbol, int screenIndex) const {
  const SymbolAnimationEntry* e = entry(symbol);
  // The screen index becomes part of the asset name: an entry named "wild" on screen 2 loads
  // "wild-2".
  return e ? _loader->getDisplayObject(_group, e->name + "-" + std::to_string(screenIndex)) : nullptr;
}

int SymbolInfoTable::getFrameCount(int symbol) const {
  const SymbolAnimationEntry* e = entry(symbol);
  return e ? e->frames : 0;
}

int SymbolInfoTable::getWinLength(int symbol) const {
  const SymbolAnimationEntry* e = entry(symbol);
  return e ? e->winLength : 0;
}

Point SymbolInfoTable::getMediaSize(int symbol) const {
  const SymbolAnimationEntry* e = entry(symbol);
  return e ? Point{e->width, e->height} : Point{};
}

bool SymbolInfoTable::getMediaCenterIsOrigin(int symbol) const {
  const SymbolAnimationEntry* e = entry(symbol);
  return e && e->mediaCenterOrigin;
}

bool SymbolInfoTable::getScalingNominalSize(int symbol) const {
  const SymbolAnimationEntry* e = entry(symbol);
  return e && e->scaleNominalSize;
}

// The size is measured by loading the clip of screen 0. A symbol without a clip, or whose clip
// can't be had, gets the fallback.
Point SymbolInfoTable::chainSize(int symbol, Point fallback) const {
  if (!hasMedia(symbol)) return fallback;
  auto clip = getMedia(symbol, 0);
  return clip ? Point{clip->width(), clip->height()} : fallback;
}

// This platform's clips are all of one kind, which the reels play; a clip of the older runtime
// can never be loaded, so the scan finds none.
bool SymbolInfoTable::usingAVM1Media(bool failIfAVM1) {
  bool found = false;
  for (int symbol = 0; symbol < _scanCount; ++symbol) {
    if (!hasMedia(symbol)) continue;
    const bool olderRuntime = false;
    if (!olderRuntime) continue;
    found = true;
    if (failIfAVM1)
      Loging::fail("Game Error. Content made for the older clip runtime can not be used for reel symbol animations. \n\n" +
                   _symbolWord + std::to_string(symbol) + " is set to use such a clip.");
  }
  return found;
}

void SymbolInfoTable::dispose() {
  // The flag makes later lookups return null. Chains already handed out stay alive with their
  // holders, but entry pointers do not survive the clearing.
  _disposed = true;
  _animationMap.clear();
  _tweenParams.clear();
}

// The settings object is changed in place and must not be null. Passing each result in as the next
// call's list carries one list through several records.
TweenStageListPtr SymbolInfoTable::expand(const SymbolChainRecord& record, EffectSettingsPtr settings,
                                          TweenStageListPtr list) {
  settings->set("effect", record.effect);
  settings->set("strength", record.strength);
  settings->set("duration", record.duration);
  // Optional values are written only when the record has them, and NaN stands for no colour. A key
  // left out keeps what the settings already held, so reusing one object carries earlier values
  // over.
  if (record.easing) settings->set("easing", *record.easing);
  if (record.during) settings->set("during", *record.during);
  if (record.after) settings->set("after", *record.after);
  if (!std::isnan(record.color)) settings->set("color", record.color);
  settings->set("reverse", record.reverse);
  return EffectParams::Get(settings, std::move(list));
}

}  // namespace vt
