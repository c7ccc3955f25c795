/*
 * Turns the rows of a layer table into pictures on the screen and plays a layer's effect when its
 * trigger code comes up. One index ties a layer together: _rows[i], _slots[i] and the asset names
 * ending in i. build must run first, since it fills the slots; dispatch and gameEnd then start,
 * pause or stop the tweens, while the two clip-size methods only resize. After dispose the slots
 * are empty and these later calls find nothing to act on.
 */
#include "games/pick3/GambleLayers.h"

#include <algorithm>

#include "app/strings/MSTable.h"
#include "app/util/Utility.h"
#include "assets/IAssetAccess.h"
#include "effects/EffectParams.h"
#include "effects/M2GraphicUtils.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

namespace vt {

namespace {

bool periodic(int trigger) {
  return trigger == GambleFxTrigger::FIXED_PERIOD || trigger == GambleFxTrigger::RANDOM_PERIOD;
}

// Smoothing for the picture of a layer (the picture itself or the one inside its caption overlay).
void smooth(const DisplayObjectPtr& display) {
  if (auto bitmap = std::dynamic_pointer_cast<Bitmap>(display)) {
    bitmap->setSmoothing(true);
    return;
  }
  if (auto holder = std::dynamic_pointer_cast<Container>(display)) {
    for (int i = 0; i < holder->numChildren(); ++i) {
      if (auto inner = std::dynamic_pointer_cast<Bitmap>(holder->getChildAt(i))) inner->setSmoothing(true);
    }
  }
}

}  // namespace

GambleLayers::GambleLayers(std::string picturePrefix, std::string soundPrefix, std::vector<GambleLayerRow> rows)
    : _picturePrefix(std::move(picturePrefix)), _soundPrefix(std::move(soundPrefix)), _rows(std::move(rows)) {
  // Short tables are padded with default rows and long ones cut, so an index valid for one vector
  // is valid for the other.
  _rows.resize(NUM_LAYERS);
  _slots.resize(NUM_LAYERS);
}

GambleLayers::~GambleLayers() { dispose(); }

void GambleLayers::build(IAssetAccess& assets, const std::string& game, const FontFxSettings& defaultFont,
                         const Place& place) {
  // Three passes: the pictures are placed, then shown, and only then do effects start, so the
  // visibility pass cannot overwrite what an effect has set.
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    buildLayer(i, assets, game, defaultFont);
    if (_slots[i].display) place(_slots[i].display);
  }
  for (Slot& slot : _slots) {
    if (slot.display) slot.display->setVisible(true);
  }
  for (std::size_t i = 0; i < _slots.size(); ++i) setupEffect(i);
}

void GambleLayers::buildLayer(std::size_t i, IAssetAccess& assets, const std::string& game,
                              const FontFxSettings& defaultFont) {
  const GambleLayerRow& row = _rows[i];
  Slot& slot = _slots[i];
  const std::string name = _picturePrefix + std::to_string(i);
  // A clip takes precedence over a bitmap of the same name. With neither, the slot has no display
  // and setupEffect makes no tween for it.
  if (assets.containsMedia(game, name)) {
    slot.display = assets.getDisplayObject(game, name);
    slot.isClip = true;
    // Measured before the next call fits the clip to its row; the clip-size methods need this
    // first size again later.
    slot.nominal = {slot.display->width(), slot.display->height()};
    slot.offset = Utility::setClipOffsetAndSize(*slot.display, slot.nominal, row.width, row.height, row.nominalScaling,
                                                row.centerOrigin);
  } else if (assets.containsBitmap(game, name)) {
    const FontFxSettings& font = row.labelFont ? *row.labelFont : defaultFont;
    std::optional<MString> label;
    if (!row.labelText.string().empty()) label = MSTable::translate(row.labelText);
    slot.display = M2GraphicUtils::TextOverlay(assets.getBitmap(game, name), &font, label, row.labelFontSize,
                                               row.labelCenter, row.labelTextOffsetX, row.labelTextOffsetY);
  }
  if (slot.display) {
    slot.display->setX(row.xPos + slot.offset.x);
    slot.display->setY(row.yPos + slot.offset.y);
  }
  const std::string soundName = _soundPrefix + std::to_string(i);
  if (assets.containsSound(game, soundName)) slot.sound = assets.getSound(game, soundName);
}

void GambleLayers::setupEffect(std::size_t i) {
  const GambleLayerRow& row = _rows[i];
  Slot& slot = _slots[i];
  if (!row.effect) return;
  if (slot.display && !slot.isClip) smooth(slot.display);
  // The expansion writes its defaults back into the settings, so it gets a copy of the row's.
  slot.chain = EffectParams::Get(std::make_shared<EffectSettings>(*row.effect));
  if (!slot.chain) return;
  // The row's effect coordinates do not include the offset that sizing gave the clip, so the chain
  // is shifted by it to match the display's position.
  if (slot.isClip) {
    if (EffectParams::panEffectSpecified(*slot.chain))
      EffectParams::updatePanPosition(*slot.chain, slot.offset);
    else
      EffectParams::updatePositions(*slot.chain, slot.offset);
  }
  if (!slot.display) return;
  slot.tween = std::make_shared<MTween>(slot.display, slot.sound);
  startTween(slot.tween, row.trigger, slot.chain, row.repeat, row.delay);
}

void GambleLayers::startTween(const MTweenPtr& player, int trigger, const TweenStageListPtr& chain, Millis repeat,
                              Millis delay) {
  switch (trigger) {
    case GambleFxTrigger::GAMESTART:
      player->start(chain, 0, delay);
      return;
    case GambleFxTrigger::GAMESTART_NONSTOP:
    case GambleFxTrigger::FIXED_PERIOD:
      player->start(chain, repeat, delay);
      return;
    case GambleFxTrigger::RANDOM_PERIOD: {
      // Named variables fix the order of the two draws, which function arguments would not. With
      // repeat 4000, delay 100 and draws of 0.25 and 0.75, the repeat passed on is 4000 * 0.75 =
      // 3000 and the delay 100 + 4000 * 1.25 = 5100.
      const double u1 = Random::shared().next(), u2 = Random::shared().next();
      player->start(chain, static_cast<Millis>(static_cast<double>(repeat) * (0.5 + u1)),
                    delay + static_cast<Millis>(static_cast<double>(repeat) * (0.5 + u2)));
      return;
    }
    default:
      return;
  }
}

void GambleLayers::stopTween(const MTweenPtr& player) {
  if (!player) return;
  if (player->isRunning()) player->reset();
  player->stop();
}

void GambleLayers::startOnce(std::size_t i) {
  if (_slots[i].tween) _slots[i].tween->start(_slots[i].chain);
}

void GambleLayers::dispatch(const GambleFxMoment& moment) {
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    const MTweenPtr tween = _slots[i].tween;
    if (!tween) continue;
    const int code = _rows[i].trigger;
    const bool running = tween->isRunning();
    // The order of the tests matters: a running periodic layer is paused whatever keep says, a
    // layer whose code is moment.start is started even if it is already running, and only then
    // does keep decide whether another running layer is stopped.
    if (running && periodic(code)) {
      tween->pause();
    } else if (code == moment.start) {
      startOnce(i);
    } else if (running && std::find(moment.keep.begin(), moment.keep.end(), code) == moment.keep.end()) {
      stopTween(tween);
    }
  }
}

void GambleLayers::gameEnd() {
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    const MTweenPtr tween = _slots[i].tween;
    if (!tween) continue;
    const int code = _rows[i].trigger;
    if (tween->isRunning()) {
      if (periodic(code))
        tween->pause();
      else if (code != GambleFxTrigger::GAMESTART_NONSTOP)
        stopTween(tween);
    }
    // A separate test, not an else: a GAME_END layer that is still running is stopped above and
    // then started afresh.
    if (code == GambleFxTrigger::GAME_END) startOnce(i);
  }
}

void GambleLayers::naturalClipSizes() {
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    Slot& slot = _slots[i];
    // Bitmaps are left alone, since buildLayer fits only clips to a row size.
    if (slot.isClip && slot.display) Utility::resetClipSize(*slot.display, slot.nominal, 0, 0, _rows[i].nominalScaling);
  }
}

void GambleLayers::rowClipSizes() {
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    Slot& slot = _slots[i];
    const GambleLayerRow& row = _rows[i];
    if (slot.isClip && slot.display)
      Utility::setClipSize(*slot.display, slot.nominal, row.width, row.height, row.nominalScaling);
  }
}

int GambleLayers::count() const {
  return static_cast<int>(std::count_if(_slots.begin(), _slots.end(), [](const Slot& s) { return s.display; }));
}

void GambleLayers::dispose() {
  for (Slot& slot : _slots) {
    if (slot.tween) slot.tween->dispose();
    // The slot is emptied but the vector keeps its length, so a second dispose, such as the
    // destructor's, finds nothing to do.
    slot = Slot{};
  }
}

}  // namespace vt
