/*
 * Runs a fixed set of effect layers, where row i holds the table data and slot i the live picture,
 * sound, chain and player. The calls go in order: build finds the pictures and places them,
 * configure makes the chains and players and starts those due at once, and dispatch then starts,
 * pauses or stops players as the pick goes on. A slot without a player takes no part in dispatch.
 * The rules set which layers are in play and which of two ways a moment treats them.
 */
#include "games/picklayers/PickLayers.h"

#include "app/strings/MSTable.h"
#include "app/util/Utility.h"
#include "effects/EffectParams.h"
#include "effects/M2GraphicUtils.h"
#include "platform/clip/Clip.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

namespace vt {

namespace {
// These layers are paused by pauseStartOrStop instead of reset. GAMESTART_NONSTOP also repeats but
// is not counted here, as the moments' keep lists look after it.
bool periodic(int code) { return code == PickFxTrigger::FIXED_PERIOD || code == PickFxTrigger::RANDOM_PERIOD; }
}  // namespace

PickLayers::PickLayers(const PickLayerRules& rules, std::vector<PickLayer> rows)
    : _rules(rules), _rows(std::move(rows)) {
  // Pads a short table with default rows and cuts a long one, so that one index is valid for both
  // rows and slots. A default row has no chain and never gets a player.
  _rows.resize(NUM_LAYERS);
}

PickLayers::~PickLayers() { dispose(); }

void PickLayers::build(IAssetAccess& assets, const std::string& game, const FontFxSettings& labelFont,
                       const Place& place) {
  for (int i = 0; i < NUM_LAYERS; ++i) {
    buildLayer(i, assets, game, labelFont);
    if (_slots[i].picture) place(_slots[i].picture);
  }
}

void PickLayers::buildLayer(int i, IAssetAccess& assets, const std::string& game, const FontFxSettings& labelFont) {
  const bool back = _rules.kind == Kind::Backdrop;
  const std::string name = (back ? "BackDrops" : "Foreground") + std::to_string(i);
  const std::string soundName = (back ? "BackSound" : "ForeSound") + std::to_string(i);
  const PickLayerPosition& row = _rows[i].position;
  Slot& slot = _slots[i];
  if (assets.containsMedia(game, name)) {
    slot.picture = assets.getDisplayObject(game, name);
    if (auto* clip = dynamic_cast<Clip*>(slot.picture.get())) {
      slot.isClip = true;
      const auto& d = clip->parts().descriptor;
      slot.nominal = Point{static_cast<double>(d.frameWidth), static_cast<double>(d.frameHeight)};
      // The offset is kept because it is needed twice: for the picture's position below and for
      // the chain's positions in configureLayer.
      slot.offset = Utility::setClipOffsetAndSize(*clip, slot.nominal, row.width, row.height, row.nominalScaling,
                                                  row.centerOrigin);
    }
  } else if (assets.containsBitmap(game, name)) {
    std::optional<MString> label;
    if (!row.labelText.string().empty()) label = MSTable::translate(row.labelText);
    slot.picture = M2GraphicUtils::TextOverlay(assets.getBitmap(game, name), row.labelFont ? row.labelFont : &labelFont,
                                               label, row.labelFontSize, row.labelCenter, row.labelTextOffsetX,
                                               row.labelTextOffsetY);
    slot.picture->setMouseEnabled(false);
  }
  // A layer without a picture stays an empty slot, and its sound is not looked up either.
  if (!slot.picture) return;
  slot.picture->setX(row.xPos + slot.offset.x);
  slot.picture->setY(row.yPos + slot.offset.y);
  if (assets.containsSound(game, soundName)) slot.sound = assets.getSound(game, soundName);
}

void PickLayers::configure() {
  for (int i = 0; i < NUM_LAYERS; ++i) configureLayer(i);
}

void PickLayers::configureLayer(int i) {
  Slot& slot = _slots[i];
  const PickLayer& row = _rows[i];
  // Returning here leaves the slot's trigger at NO_TRIGGER whatever the row says, and makes no
  // player.
  if (row.chain.empty()) {
    if (slot.picture) slot.picture->setVisible(true);
    return;
  }
  if (slot.picture) slot.picture->setVisible(!_rules.hideAnimated);
  slot.trigger = row.trigger;
  if (!slot.isClip) smooth(slot.picture);
  slot.chain = PickEffectRecord::chain(row.chain);
  // The chain's positions come from the row and know nothing of the clip's offset. They get the
  // same shift as the clip, or the effect would play beside the place where the clip stands.
  if (slot.isClip) {
    if (EffectParams::panEffectSpecified(*slot.chain))
      EffectParams::updatePanPosition(*slot.chain, slot.offset);
    else
      EffectParams::updatePositions(*slot.chain, slot.offset);
  }
  if (!slot.picture) return;
  slot.tween = std::make_shared<MTween>(slot.picture, slot.sound);
  startTween(slot.tween, slot.trigger, slot.chain, row.repeat, row.delay);
}

void PickLayers::smooth(const DisplayObjectPtr& picture) const {
  if (auto* bitmap = dynamic_cast<Bitmap*>(picture.get())) {
    bitmap->setSmoothing(true);
    return;
  }
  auto* overlay = dynamic_cast<Container*>(picture.get());
  if (!overlay || !_rules.smoothOverlays) return;
  for (int i = 0; i < overlay->numChildren(); ++i) {
    if (auto inner = std::dynamic_pointer_cast<Bitmap>(overlay->getChildAt(i))) inner->setSmoothing(true);
  }
}

void PickLayers::startTween(const MTweenPtr& player, int trigger, const TweenStageListPtr& chain, Millis repeat,
                            Millis delay) {
  if (!player) return;
  // Event codes such as PICK_SELECTED fall to the default and wait for dispatch.
  switch (trigger) {
    case PickFxTrigger::GAMESTART:
      player->start(chain, 0, delay);
      break;
    case PickFxTrigger::GAMESTART_NONSTOP:
    case PickFxTrigger::FIXED_PERIOD:
      player->start(chain, repeat, delay);
      break;
    case PickFxTrigger::RANDOM_PERIOD: {
      // Both draws are made once per start, in separate statements because C++ leaves the order of
      // evaluating arguments open. With repeat 4000, draws of 0.25 and 0.75 give an interval of
      // 3000 and 5000 added to the delay.
      const double r1 = Random::shared().next();
      const double r2 = Random::shared().next();
      const auto interval = static_cast<double>(repeat);
      player->start(chain, static_cast<Millis>(interval * (0.5 + r1)),
                    delay + static_cast<Millis>(interval * (0.5 + r2)));
      break;
    }
    default:
      break;
  }
}

void PickLayers::restartInPlay() {
  // Layers without a player are passed over inside startTween.
  for (int i = _rules.firstInPlay; i < _rules.endInPlay; ++i)
    startTween(_slots[i].tween, _slots[i].trigger, _slots[i].chain, _rows[i].repeat, _rows[i].delay);
}

void PickLayers::dispatch(const PickFxMoment& moment) {
  for (int i = _rules.firstInPlay; i < _rules.endInPlay; ++i) {
    Slot& slot = _slots[i];
    if (!slot.tween) continue;
    if (_rules.onMoment == PickLayerRules::OnMoment::StopThenStart)
      stopThenStart(slot, moment, _rows[i].delay);
    else
      pauseStartOrStop(slot, moment, _rows[i].delay);
  }
}

void PickLayers::stopThenStart(Slot& slot, const PickFxMoment& moment, Millis delay) {
  // A layer that is still running from the last pick is reset first and then played again by the
  // next line, because a moment's keep list does not hold its own start code.
  if (slot.tween->isRunning() && !moment.keeps(slot.trigger)) resetAndStop(slot.tween);
  if (slot.trigger == moment.start) slot.tween->start(slot.chain, 0, delay);
}

void PickLayers::pauseStartOrStop(Slot& slot, const PickFxMoment& moment, Millis delay) {
  const bool running = slot.tween->isRunning();
  // At the game end the start is tested apart from the pause or stop, so one layer can go through
  // both.
  if (moment.gameEnd) {
    if (running && periodic(slot.trigger))
      slot.tween->pause();
    else if (running && !moment.keeps(slot.trigger))
      resetAndStop(slot.tween);
    if (slot.trigger == moment.start) slot.tween->start(slot.chain, 0, delay);
    return;
  }
  // The order of the tests matters. The pause comes first, so a running periodic layer is paused
  // whether or not the moment keeps it. The start comes before the keep test, since a start code
  // is missing from its own moment's keep list and a running layer would otherwise be stopped, not
  // replayed.
  if (running && periodic(slot.trigger))
    slot.tween->pause();
  else if (slot.trigger == moment.start)
    slot.tween->start(slot.chain, 0, delay);
  else if (running && !moment.keeps(slot.trigger))
    resetAndStop(slot.tween);
}

void PickLayers::stopInPlay() {
  for (int i = _rules.firstInPlay; i < _rules.endInPlay; ++i) resetAndStop(_slots[i].tween);
}

void PickLayers::naturalClipSizes() {
  for (int i = 0; i < NUM_LAYERS; ++i) {
    Slot& slot = _slots[i];
    // isClip is set only together with a picture, so the dereference below needs no check of its
    // own. The nominal size was taken from the descriptor in build, so it does not depend on the
    // clip's present scaling.
    if (!slot.isClip) continue;
    Utility::resetClipSize(*slot.picture, slot.nominal, 0, 0, _rows[i].position.nominalScaling);
  }
}

void PickLayers::rowClipSizes() {
  for (int i = 0; i < NUM_LAYERS; ++i) {
    Slot& slot = _slots[i];
    if (!slot.isClip) continue;
    const PickLayerPosition& row = _rows[i].position;
    Utility::setClipSize(*slot.picture, slot.nominal, row.width, row.height, row.nominalScaling);
  }
}

int PickLayers::count() const {
  int n = 0;
  for (const Slot& slot : _slots) n += slot.picture ? 1 : 0;
  return n;
}

void PickLayers::dispose() {
  for (Slot& slot : _slots) {
    if (slot.tween) slot.tween->dispose();
    // A fresh slot also clears the trigger and the clip flag, so a second dispose finds nothing to
    // do. The rows stay.
    slot = Slot{};
  }
}

}  // namespace vt
