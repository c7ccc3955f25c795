// Building the effect slots: pictures in slot order, then chains and players, then the clones of
// the symbol-bound slots (which therefore lie above every slot picture).
#include "app/game/GameSettings.h"
#include "app/strings/MSTable.h"
#include "app/util/Utility.h"
#include "effects/EffectParams.h"
#include "effects/M2GraphicUtils.h"
#include "games/effectslots/MainSlotsEffectSlots.h"
#include "platform/display/Bitmap.h"

namespace vt {
namespace {

const std::string BACK_PREFIX = "BackDrops";
const std::string FORE_PREFIX = "Foreground";
const std::string BACK_SOUND = "BackSound";
const std::string FORE_SOUND = "ForeSound";

// Foreground slot 12 gives "Foreground12". makeClones adds the cell to it, so cell 3 of that slot
// looks for "Foreground12-3".
std::string assetName(const EffectSlot& slot) { return (slot.backdrop ? BACK_PREFIX : FORE_PREFIX) + std::to_string(slot.index); }

// Copies the stages themselves, not just the list of pointers. placeClone writes positions into a
// clone's chain, and shared stages would carry them over to the other cells.
TweenStageListPtr deepCopy(const TweenStageList& chain) {
  auto copy = std::make_shared<TweenStageList>();
  copy->reserve(chain.size());
  for (const TweenStagePtr& stage : chain) copy->push_back(std::make_shared<TweenStageParams>(*stage));
  return copy;
}

}  // namespace

void MainSlotsEffectSlots::buildBackdrops() { build(_back, true); }

void MainSlotsEffectSlots::buildForeground() { build(_fore, false); }

void MainSlotsEffectSlots::build(std::vector<EffectSlot>& slots, bool backdrop) {
  const auto& rows = backdrop ? _backRows : _foreRows;
  slots.clear();
  // The vector gets its full size before any slot is filled, so slot addresses hold during the
  // build. Each slot keeps a pointer to its row, so the row tables must outlive the slots.
  slots.resize(rows.size());
  const int spinIndex = !backdrop && _host.spinButtonIndex ? _host.spinButtonIndex() : -1;
  int belowButtonsPlaced = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EffectSlot& slot = slots[i];
    slot.settings = &rows[i];
    slot.index = static_cast<int>(i);
    slot.backdrop = backdrop;
    makePicture(slot, belowButtonsPlaced, spinIndex);
  }
  // Chains wait until all pictures are placed, because makeChain may add clones to the same
  // layers.
  for (EffectSlot& slot : slots) makeChain(slot);
}

// Gives a slot its resting picture and its sound. Symbol-bound slots and rows for another play
// mode get no picture here, but the sound is loaded for them as well.
void MainSlotsEffectSlots::makePicture(EffectSlot& slot, int& belowButtonsPlaced, int spinIndex) {
  const EffectSlotSettings& row = *slot.settings;
  const bool inMode = row.playMode == "ALL" || row.playMode == GameSettings::playMode();
  if (!slot.symbolBound() && inMode) {
    // A clip's authored size is taken before its row sizes it: the round-end reset goes back to it.
    slot.picture = makeVisual(slot, assetName(slot), slot.clipOffset, slot.isClip, &slot.nominalSize);
    if (slot.picture) {
      slot.picture = asValueWindow(slot, slot.picture);
      slot.picture->setX(row.position.xPos + slot.clipOffset.x);
      slot.picture->setY(row.position.yPos + slot.clipOffset.y);
      // Backdrops, reel-layer slots and slots not meant to lie below the buttons go on top of
      // their layer. So does a below-buttons slot when the button index is unknown (-1).
      if (slot.backdrop || row.insideReelLayer || !row.belowButtons || spinIndex < 0) {
        layerFor(slot).addChild(slot.picture);
      } else {
        // Each insertion pushes the buttons up by one, so the count is added to the original
        // index. With the index at 10, three such slots land at 10, 11 and 12 in slot order, and
        // what stood at 10 moves to 13.
        _host.screen->addChildAt(slot.picture, spinIndex + belowButtonsPlaced);
        ++belowButtonsPlaced;
      }
    }
  }
  const std::string soundName = (slot.backdrop ? BACK_SOUND : FORE_SOUND) + std::to_string(slot.index);
  slot.sound = SlotSounds::loadSound(*_host.assets, _host.gameName, soundName);
}

// Looks for a clip first and falls back to a bitmap with an optional label; null means neither
// asset exists. Only a clip sets isClip and an offset, and the caller has to add that offset to
// the position.
DisplayObjectPtr MainSlotsEffectSlots::makeVisual(const EffectSlot& slot, const std::string& name, Point& offset,
                                                  bool& isClip, Point* authoredSize) {
  const EffectSlotPosition& pos = slot.settings->position;
  IAssetAccess& assets = *_host.assets;
  offset = {};
  isClip = false;
  if (assets.containsMedia(_host.gameName, name)) {
    DisplayObjectPtr clip = assets.getDisplayObject(_host.gameName, name);
    if (clip) {
      // Must be read before the next call, which changes the clip's size.
      if (authoredSize) *authoredSize = {clip->width(), clip->height()};
      offset = Utility::setClipOffsetAndSize(*clip, Point{clip->width(), clip->height()}, pos.width, pos.height,
                                             pos.nominalScaling, pos.centerOrigin);
      isClip = true;
      return clip;
    }
  }
  if (!assets.containsBitmap(_host.gameName, name)) return nullptr;
  std::optional<MString> label;
  if (!pos.labelText.empty()) label = MSTable::translate(TString(pos.labelText));
  const FontFxSettings& font = _host.fonts[static_cast<std::size_t>(pos.labelFont)];
  return M2GraphicUtils::TextOverlay(assets.getBitmap(_host.gameName, name), &font, label, pos.labelFontSize,
                                     pos.labelCenter, pos.labelTextOffsetX, pos.labelTextOffsetY,
                                     pos.labelMaxTextScaleX, pos.labelMaxTextScaleY);
}

DisplayObjectPtr MainSlotsEffectSlots::asValueWindow(const EffectSlot& slot, DisplayObjectPtr picture) {
  const EffectSlotPosition& pos = slot.settings->position;
  if (!slot.settings->valueShowType) return picture;
  // Works on a copy, so a row's own font size does not change the host's font for other slots.
  FontFxSettings dvFont = _host.fonts[static_cast<std::size_t>(pos.dvFont)];
  if (pos.dvFontSize != 0) dvFont.set("fontSize", pos.dvFontSize);
  return M2GraphicUtils::createWindow(picture, Point{pos.dvTextOffsetX, pos.dvTextOffsetY},
                                      Point{pos.dvTextSizeX, pos.dvTextSizeY}, &dvFont);
}

Container& MainSlotsEffectSlots::layerFor(const EffectSlot& slot) {
  // A reel-layer slot falls back to the screen when the host has no such layer to give; backdrops
  // always go on the screen.
  if (!slot.backdrop && slot.settings->insideReelLayer && _host.animationLayer) {
    if (Container* layer = _host.animationLayer()) return *layer;
  }
  return *_host.screen;
}

void MainSlotsEffectSlots::makeChain(EffectSlot& slot) {
  const EffectSlotSettings& row = *slot.settings;
  // Set before the early returns, so a picture without a chain also gets its resting visibility.
  if (slot.picture) slot.picture->setVisible(row.visibleAtRest);
  if (row.chain.empty()) return;
  TweenStageListPtr chain;
  // Each record is handed the chain built so far, so the order of the records in the row matters.
  for (const EffectRecord& record : row.chain) chain = EffectParams::Get(record.toSettings(), chain);
  if (!chain) return;
  slot.chain = chain;
  // The picture was placed with its clip offset added, so the chain's positions need the same
  // shift, or the clip would jump when the effect starts. Chains with a pan have their pan
  // position adjusted instead.
  if (slot.isClip) {
    if (EffectParams::panEffectSpecified(*chain))
      EffectParams::updatePanPosition(*chain, slot.clipOffset);
    else
      EffectParams::updatePositions(*chain, slot.clipOffset);
  }
  // Symbol-bound slots play only through their clones and get no player of their own. Other slots
  // need a picture to get one.
  if (slot.symbolBound()) {
    makeClones(slot);
  } else if (slot.picture) {
    slot.tween = std::make_shared<MTween>(slot.picture, slot.sound);
    gameStartTween(slot);
  }
}

// Prepares one hidden picture, player and chain per cell, to be placed and started when needed. It
// reads slot.chain, so makeChain must have set that first.
void MainSlotsEffectSlots::makeClones(EffectSlot& slot) {
  const EffectSlotPosition& pos = slot.settings->position;
  const std::string name = assetName(slot);
  Point unused;
  bool baseIsClip = false;
  DisplayObjectPtr base = makeVisual(slot, name, unused, baseIsClip);
  for (int cell = 0; cell < EffectSlot::CELLS; ++cell) {
    EffectSlotClone& clone = slot.clones[static_cast<std::size_t>(cell)];
    bool isClip = false;
    clone.picture = makeVisual(slot, name + "-" + std::to_string(cell), clone.offset, isClip);
    if (!clone.picture) {
      // A cell without a picture of its own uses the one base object, which is shared and not
      // copied.
      clone.picture = base;
      clone.offset = {};
    }
    // With no picture at all the cell keeps an empty player and chain, so code going over the
    // clones must test for them.
    if (!clone.picture) continue;
    clone.picture = asValueWindow(slot, clone.picture);
    clone.picture->setVisible(false);
    clone.picture->setX(pos.xPos + clone.offset.x);
    clone.picture->setY(pos.yPos + clone.offset.y);
    layerFor(slot).addChild(clone.picture);
    // Unlike the slot's main player, a clone's player is created without the slot's sound.
    clone.tween = std::make_shared<MTween>(clone.picture);
    clone.chain = deepCopy(*slot.chain);
  }
}

// Writes the position of a reel cell into the clone's chain; the picture itself is not moved here.
// The clone must already have both picture and chain.
void MainSlotsEffectSlots::placeClone(EffectSlot& slot, int cell, int reel, int row) {
  EffectSlotClone& clone = slot.clones[static_cast<std::size_t>(cell)];
  const EffectSlotSettings& settings = *slot.settings;
  Point p = _host.reelPosition ? _host.reelPosition(reel) : Point{};
  // Pictures in the reel layer are positioned relative to the reel set, so the reel set's own
  // position is taken out again.
  if (settings.insideReelLayer && _host.reelSetPosition) {
    const Point reelSet = _host.reelSetPosition();
    p.x -= reelSet.x;
    p.y -= reelSet.y;
  }
  const double w = clone.picture->width();
  const double h = clone.picture->height();
  // Centres the picture in its symbol cell. With symbols of 130 by 120, a 100 by 100 picture, row
  // 2 and a reel at (285, 57), x is 285 + 15 = 300 and y is 57 + 240 + 10 = 307. A picture with
  // its origin in the centre then moves by half its size, to (350, 357).
  p.x += (_host.symbolSize.x - w) / 2;
  p.y += _host.symbolSize.y * row + (_host.symbolSize.y - h) / 2;
  if (settings.position.centerOrigin) {
    p.x += w / 2;
    p.y += h / 2;
  }
  const SymbolFxSet& fx = settings.symbolFx;
  // When the row uses the symbol position for neither start nor end, the chain keeps its own
  // positions.
  if (!fx.useSymbolPos4Start && !fx.useSymbolPos4End) return;
  // The two flags are passed inverted, the one for the end before the one for the start.
  EffectParams::setPositions(*clone.chain, p, std::nullopt, !fx.useSymbolPos4End, !fx.useSymbolPos4Start);
}

}  // namespace vt
