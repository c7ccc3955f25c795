#include "superpick/SuperPickItem.h"

#include <cmath>

#include "app/util/Utility.h"
#include "effects/EffectParams.h"
#include "superpick/SuperPickEvent.h"
#include "widgets/MSoundControl.h"
#include "widgets/MTextField.h"

namespace vt {

namespace {

constexpr double SOUND_LEVEL = 0.25;
constexpr int CAPTION_FONT_SIZE = 18;

// Each item plays its own copy of a chain: the sequence shifts chains by the item's idle offset, and
// two items built from one list must not move each other's pictures.
TweenStageListPtr ownCopy(const TweenStageListPtr& chain) {
  if (!chain) return nullptr;
  auto copy = std::make_shared<TweenStageList>();
  copy->reserve(chain->size());
  for (const TweenStagePtr& stage : *chain) copy->push_back(stage ? std::make_shared<TweenStageParams>(*stage) : stage);
  return copy;
}

}  // namespace

SuperPickItem::SuperPickItem(const SuperPickItemSetup& setup)
    : _capFontSize(Utility::calculateNewSize(CAPTION_FONT_SIZE, true)),
      _itemNum(setup.itemNum),
      _idleStartPos{static_cast<double>(setup.x), static_cast<double>(setup.y)} {
  if (!std::isnan(setup.mode)) _mode = static_cast<int>(setup.mode);
  setCaptionMode(setup.captionDefault);
  _idle = makeLayer(setup.idle, setup.idleTwParams, setup.visibleAtStart);
  _mouseOver = makeLayer(setup.mouseOver, setup.mouseOverTwParams, false);
  _selected = makeLayer(setup.selected, setup.selectedTwParams, false);
  _beforeResult = makeLayer(setup.beforeResult, setup.beforeResultTwParams, false);
  _win = makeLayer(setup.win, setup.winTwParams, false);
  _lose = makeLayer(setup.lose, setup.loseTwParams, false);
  _mouseSound = setup.mouseSound;
  _selectedSound = setup.selectedSound;
  _beforeResultSound = setup.beforeResultSound;
  _winSound = setup.winSound;
  _loseSound = setup.loseSound;

  // Bottom to top; the selected picture lies under the result in superimpose mode and over it in
  // reveal mode, and is left out in any other mode.
  for (const Layer* layer : {&_idle, &_mouseOver}) {
    if (layer->exists()) addChild(layer->picture);
  }
  if (_mode == MODE_SUPERIMPOSE && _selected.exists()) addChild(_selected.picture);
  for (const Layer* layer : {&_beforeResult, &_lose, &_win}) {
    if (layer->exists()) addChild(layer->picture);
  }
  if (_mode == MODE_REVEAL && _selected.exists()) addChild(_selected.picture);

  _winLoseTimer = std::make_shared<Timer>(setup.resultSoundDelay, 1);
  _winLoseTimer->addEventListener(Timer::TIMER, [this](Event&) { resultDelayEnded(); }, {this, "resultDelay"});

  takePosition(_idle);
  if (_idle.tween) {
    _idle.tween->addEventListener(MTween::TWEENING,
                                  [this](Event&) {
                                    if (_followIdle) takePosition(_idle);
                                  },
                                  {this, "followIdle"});
    _idle.tween->start(_idle.chain, static_cast<Millis>(EffectParams::getEffectsDuration(*_idle.chain)),
                       setup.idleDelay > 0 ? setup.idleDelay : 0);
  }
}

SuperPickItem::~SuperPickItem() { dispose(); }

SuperPickItem::Layer SuperPickItem::makeLayer(const BitmapDataPtr& data, const TweenStageListPtr& chain,
                                              bool visible) const {
  Layer layer;
  if (!data) return layer;
  layer.picture = std::make_shared<Bitmap>(data, true);
  layer.picture->setX(_idleStartPos.x);
  layer.picture->setY(_idleStartPos.y);
  layer.picture->setVisible(visible);
  layer.chain = ownCopy(chain);
  if (layer.chain) layer.tween = std::make_shared<MTween>(layer.picture);
  return layer;
}

void SuperPickItem::setCaptionMode(double mode) {
  if (!std::isnan(mode)) _resultCaptionMode = static_cast<int>(mode);
}

Point SuperPickItem::defaultSize() const {
  if (!_idle.exists()) return {};
  return {_idle.picture->width(), _idle.picture->height()};
}

void SuperPickItem::takePosition(const Layer& layer) {
  if (!layer.exists()) return;
  if (_disableMoveAdjust) {
    _pos.x = _idleStartPos.x;
    _pos.y = _idleStartPos.y;
    return;
  }
  const DisplayObject& picture = *layer.picture;
  _pos = {picture.x(), picture.y(), picture.width(), picture.height()};
}

void SuperPickItem::moveByIdleOffset(const Layer& layer) {
  if (!layer.exists()) return;
  layer.picture->setX(_idleStartPos.x + _idleOffsetPos.x);
  layer.picture->setY(_idleStartPos.y + _idleOffsetPos.y);
}

void SuperPickItem::recordIdleOffset() {
  if (!_idle.exists()) return;
  _idleOffsetPos = {_idle.picture->x() - _idleStartPos.x, _idle.picture->y() - _idleStartPos.y};
}

// ---- listening ----

void SuperPickItem::listen(bool on, bool& listening, const char* type, const std::string& tag, Listener handler) {
  if (on == listening) return;
  listening = on;
  if (on)
    addEventListener(type, std::move(handler), {this, tag});
  else
    removeEventListener(type, {this, tag});
}

void SuperPickItem::listenTouches(bool on) {
  listen(on, _touchOn, MouseEvent::CLICK, "touch",
         [this](Event& e) { mouseClick(dynamic_cast<const MouseEvent*>(&e)); });
}

void SuperPickItem::listenEnter(bool on) {
  listen(on, _enterOn, MouseEvent::MOUSE_OVER, "enter", [this](Event&) { pointerEntered(); });
}

void SuperPickItem::listenLeave(bool on) {
  listen(on, _leaveOn, MouseEvent::MOUSE_OUT, "leave", [this](Event&) { pointerLeft(); });
}

void SuperPickItem::activate() {
  _itemState = STATE_IS_IDLE;
  listenTouches(true);
  if (_mouseOver.exists()) listenEnter(true);
}

void SuperPickItem::enable() {
  listenTouches(true);
  listenEnter(true);
  listenLeave(true);
}

void SuperPickItem::disable() {
  listenTouches(false);
  listenEnter(false);
  listenLeave(false);
}

// ---- touches and selection ----

void SuperPickItem::mouseClick(const MouseEvent* event) {
  if (_itemState != STATE_IS_IDLE) return;
  if (event && _canClickThrough) {
    _mouseClickedEvent = *event;
    bool solid = false;
    if (_idle.exists()) {
      const Point p = _idle.picture->globalToLocal({event->stageX(), event->stageY()});
      const BitmapData& pixels = *_idle.picture->bitmapData();
      const int px = static_cast<int>(std::floor(p.x)), py = static_cast<int>(std::floor(p.y));
      if (px >= 0 && py >= 0 && px < pixels.width() && py < pixels.height())
        solid = (pixels.getPixel32(px, py) >> 24) >= HIT_ALPHA_MIN;
    }
    if (!solid) {
      _itemState = STATE_IS_HIT_TEST_FAIL;
      raise(ITEM_TEST_HIT_FAIL);
      return;
    }
  }
  disable();
  takePosition(_idle);
  raise(ITEM_CLICKED);
}

void SuperPickItem::itemSelected() {
  if (_itemState != STATE_IS_IDLE) return;
  _followIdle = false;
  _itemState = STATE_IS_SELECTED;
  recordIdleOffset();
  if (_idle.exists()) _idle.picture->setVisible(false);
  if (_idle.tween) _idle.tween->stop();
  takePosition(_idle);
  moveByIdleOffset(_selected);
  takePosition(_selected);
  raise(ITEM_SELECTED);
}

void SuperPickItem::showSelected() {
  auto self = weak_from_this().lock();
  if (_idle.exists()) _idle.picture->setVisible(false);
  if (_mouseOver.exists()) _mouseOver.picture->setVisible(false);
  if (_mouseOver.tween) _mouseOver.tween->stop();
  if (_selected.exists()) playSound(_selectedSound);
  if (_selected.chainIdle()) {
    EffectParams::updatePositions(*_selected.chain, _idleOffsetPos);
    if (_mode == MODE_REVEAL) {
      _selected.tween->start(_selected.chain);
      beforeResultStep();
      return;
    }
    waitForChain(_selected, &SuperPickItem::beforeResultStep);
    _selected.tween->start(_selected.chain);
    return;
  }
  if (_selected.exists()) _selected.picture->setVisible(true);
  beforeResultStep();
}

void SuperPickItem::idleFreeze() {
  if (_mouseOver.tween) _mouseOver.tween->stop();
  if (_idle.tween) _idle.tween->stop();
  if (_itemState != STATE_IS_IDLE) return;
  takePosition(_idle);
  recordIdleOffset();
}

void SuperPickItem::idleHide() {
  if (_mouseOver.exists()) _mouseOver.picture->setVisible(false);
  if (_idle.exists()) _idle.picture->setVisible(false);
}

void SuperPickItem::idleShow() {
  if (_idle.exists()) _idle.picture->setVisible(true);
}

void SuperPickItem::winLoseHide() {
  if (_win.exists()) _win.picture->setVisible(false);
  if (_lose.exists()) _lose.picture->setVisible(false);
}

// ---- helpers ----

void SuperPickItem::waitForChain(const Layer& layer, void (SuperPickItem::*next)()) {
  stopWaiting();
  _waitingOn = layer.tween;
  _afterWait = next;
  _waitingOn->addEventListener(MTween::FINISH_TWEENING,
                               [this](Event&) {
                                 auto step = _afterWait;
                                 stopWaiting();
                                 if (step) (this->*step)();
                               },
                               {this, "wait"});
}

void SuperPickItem::stopWaiting() {
  if (_waitingOn) _waitingOn->removeEventListener(MTween::FINISH_TWEENING, {this, "wait"});
  _waitingOn.reset();
  _afterWait = nullptr;
}

void SuperPickItem::detach(const DisplayObjectPtr& child) {
  // The application may have emptied the item's display tree already.
  if (child && getChildIndex(child) >= 0) removeChild(child);
}

void SuperPickItem::raise(const std::string& type) {
  auto self = weak_from_this().lock();  // a listener may drop the screen's hold on the item
  SuperPickEvent event(type, _isWin, _itemNum, _pos);
  dispatchEvent(event);
}

void SuperPickItem::playSound(const std::shared_ptr<Sound>& sound) {
  if (sound) MSoundControl::set_sound(sound, SOUND_LEVEL)->play();
}

void SuperPickItem::dispose() {
  if (_disposed) return;
  _disposed = true;
  _itemState = STATE_IS_RESET;
  stopWaiting();
  removeCaption();
  if (_winLoseTimer) {
    _winLoseTimer->stop();
    _winLoseTimer->removeListenersOf(this);
  }
  _resultDelayPending = false;
  for (Layer* layer : {&_win, &_mouseOver, &_selected, &_beforeResult, &_lose, &_idle}) {
    if (layer->tween) {
      layer->tween->removeListenersOf(this);
      layer->tween->dispose();
    }
    if (layer->exists()) detach(layer->picture);
    *layer = Layer{};
  }
  disable();
  _mouseSound.reset();
  _selectedSound.reset();
  _beforeResultSound.reset();
  _winSound.reset();
  _loseSound.reset();
}

}  // namespace vt
