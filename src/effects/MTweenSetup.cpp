// Stage set-up of the effect player and the saving and restoring of the item's state.
#include <cmath>

#include "app/log/Loging.h"
#include "effects/EffectFunctionCallback.h"
#include "effects/MTween.h"
#include "platform/core/Random.h"
#include "widgets/MSound.h"

namespace vt {
namespace {

// Prepares a stage for playing and keeps the item's original state so that it can be given back.
// setupNextEffectCycle reads the stage into the working values, then settles start values, tokens,
// clip and sound in that order, because later parts use what earlier ones filled in. NaN in a
// working value means that the stage did not give it. saveOriginalSettings must have run before a
// restore, and before set-up of a random move, which measures from the saved position.
double orZero(double value) { return std::isnan(value) ? 0 : value; }
double roundHalfUp(double value) { return std::floor(value + 0.5); }

}  // namespace

// Needs a list and a stage number inside it. False means that the player must not be used further
// in this frame, as a callback or listener has disposed it.
bool MTween::setupNextEffectCycle() {
  _tweenParams = (*_paramsArray)[_tweenSetNum];
  if (auto badKey = _w.read(*_tweenParams)) {
    // Loging::fail does not return, so the frame listener is taken off first; otherwise the bad
    // stage would be stepped again.
    frameLoop(false);
    Loging::fail(" unrecognised Tween parameter : " + *badKey);
  }
  _paramsSet = true;
  _glowIsSet = _blurIsSet = false;
  trace(TESTMODE_BRIEF || TESTMODE_FULL, "start of stage " + std::to_string(_tweenSetNum));
  auto self = weak_from_this().lock();  // keeps the player alive through its own events
  const bool first = _tweenSetNum == 0;
  if (_w.effect.starts_with("specialFunctionEffect ")) {
    // The 22 characters skipped are the token with its space; what follows is the callback's name,
    // unless the stage gives one under its own key.
    const std::string callback = _tweenParams->text("effectFunction").value_or(_w.effect.substr(22));
    EffectFunctionCallback::call(callback, _w.effect, _item, *this);
    if (gone()) return false;
  }
  setupStartValues(first);
  if (!setupTokens()) return false;
  setupClip(first);
  _item->setVisible(!_w.holds("invisible "));
  _isVisible = _item->visible();
  // Runs after setupClip because playSound decides on looping from the clip command chosen there.
  if (first) playSound();
  _startTime = Scheduler::current().now();
  if (first) {
    raise(STARTED_TWEENING);
    if (gone()) return false;
  }
  // A rotating stage moves by differences from the last position, so the first difference has to
  // count from the stage's start.
  _oldPosX = _w.startX;
  _oldPosY = _w.startY;
  _diffX = _diffY = 0;
  return true;
}

// Makes the start values agree with the item. A first, sprite or pan stage places the item at the
// values given and reads the missing ones from it; other stages carry on from where the item
// stands, so that stages join without a jump.
void MTween::setupStartValues(bool first) {
  DisplayObject& item = *_item;
  const bool rev = _w.reverse;
  const double angleBack = rev ? orZero(_w.changeAngle) : 0;
  const double scaleBack = rev ? orZero(_w.scaleChange) : 0;
  if (first || _w.holds("sprite") || _w.holds("pan")) {
    if (!std::isnan(_w.startX)) item.setX(rev && !std::isnan(_w.endX) ? _w.endX : _w.startX);
    else _w.startX = item.x();
    if (!std::isnan(_w.startY)) item.setY(rev && !std::isnan(_w.endY) ? _w.endY : _w.startY);
    else _w.startY = item.y();
    if (!std::isnan(_w.startAngle)) item.setRotation(std::fmod(_w.startAngle, 360) - angleBack);
    else _w.startAngle = item.rotation() - angleBack;
    if (!std::isnan(_w.scaleStart)) {
      // scaleAroundPoint divides by the item's current scale, so a start at exactly 0 is replaced
      // by a tiny scale.
      if (_w.scaleStart == 0) _w.scaleStart = 0.001;
      item.setScaleX(rev ? item.scaleX() - scaleBack : _w.scaleStart);
      item.setScaleY(rev ? item.scaleY() - scaleBack : _w.scaleStart);
    } else {
      _w.scaleStart = item.scaleX() - scaleBack;
    }
    return;
  }
  // A reversed stage ends at its start position, so the given one is kept here.
  if (!rev) {
    _w.startX = item.x();
    _w.startY = item.y();
  }
  // Reversed play begins at start plus change. An item at 90 degrees with a change of 30 gets a
  // start of 60, so the first frame still shows 90.
  _w.startAngle = item.rotation() - angleBack;
  _w.scaleStart = item.scaleX() - scaleBack;
}

bool MTween::setupTokens() {
  if (_w.startView && !_view && !setupStartView(*_w.startView)) return false;
  const double d = _w.duration;
  if (_w.reverse && !std::isnan(_w.spriteDuration) && _w.spriteDuration != 0) {
    // Reversed strips begin in their last loop on their last frame: 2400 ms with loops of 800 ms
    // gives loop 3 - 1 = 2.
    _spriteLoopNum = roundHalfUp(d / _w.spriteDuration) - 1;
    if (_w.spriteFrames > 0) _sheetNextFrame = _w.spriteFrames - 1;
  } else {
    _spriteLoopNum = 0;
    if (_w.spriteFrames > 0) _sheetNextFrame = _w.spriteStartFrame;
  }
  if (_w.spriteFrames > 0) _sheetInterval = _w.spriteDuration / _w.spriteFrames;

  if (_w.holds("moveToRandomPoint ")) {
    const double rangeX = _w.endX - _saved.x, rangeY = _w.endY - _saved.y;
    // The point lies between the saved position and the stage's end: from 100 to 300, a draw of
    // 0.25 gives 150.
    const double pointX = _saved.x + roundHalfUp(Random::shared().next() * rangeX);
    const double pointY = _saved.y + roundHalfUp(Random::shared().next() * rangeY);
    if (_w.reverse) {
      // The ends are swapped because reversed play reaches the start values last; the item still
      // travels from its present place to the random point.
      _startXrnd = pointX, _startYrnd = pointY, _endXrnd = _posX, _endYrnd = _posY;
    } else {
      _startXrnd = _posX, _startYrnd = _posY, _endXrnd = pointX, _endYrnd = pointY;
    }
  }
  if (auto at = _w.effect.find("moveRandomPath "); at != std::string::npos) {
    // One of the seven numbered paths, anew at every set-up (0 and 6 half as often as the others).
    const int path = static_cast<int>(roundHalfUp(Random::shared().next() * 6));
    // Replaces the 14 letters but not the space after them, so the result is a complete numbered
    // token such as "moveRandomPath3 ".
    _w.effect.replace(at, 14, "moveRandomPath" + std::to_string(path));
  }
  // Split in two so that both the move step and the pan step find their token.
  if (auto at = _w.effect.find("panMove "); at != std::string::npos) _w.effect.replace(at, 7, "pan , move ");
  return true;
}

bool MTween::setupStartView(const Rectangle& startView) {
  if (startView.width <= 0 || startView.height <= 0) {
    frameLoop(false);
    _paramsSet = false;
    Loging::fail("the startView parameter cannot have width or height set to zero");
  }
  // Cells per row: the whole picture's width (without any view) over the cell width.
  _item->setScrollRect(std::nullopt);
  _sheetFramesWide = _item->width() / startView.width;
  _view = startView;
  _item->setScrollRect(_view);
  // The saved state takes the view too, so that a restore shows the first cell and not the whole
  // sheet.
  _saved.scrollRect = _view;
  Loging::log("setting sprite view");
  return true;
}

void MTween::playSound() {
  if (!_soundPlayer || !_itemSound) return;
  _soundPlayer->play();
  // A looping clip plays its sound again at each end; any other effect clears that, so that a
  // later one-shot effect of the same player does not loop its sound.
  const bool loops = _swfCommand == "loopSWFfrom" || _swfCommand == "loopSWFfastfrom";
  if (!loops) {
    _soundPlayer->set_complete_callback(nullptr);
    return;
  }
  // The shared sound player can outlive this object, so the callback holds a weak reference and
  // checks that the sound has not been let go.
  _soundPlayer->set_complete_callback([weak = weak_from_this()](Event&) {
    auto self = weak.lock();
    if (self && self->_itemSound && self->_soundPlayer) self->_soundPlayer->play();
  });
}

void MTween::saveOriginalSettings(const DisplayObjectPtr& item) {
  // The values follow the field order of SavedState, height before width; two doubles swapped here
  // would still compile.
  _saved = {item->scrollRect(), item->visible(), item->alpha(),  item->height(), item->width(),
            item->x(),          item->y(),       item->rotation(), item->scaleX(), item->scaleY(),
            item->filters()};
  _isVisible = _saved.visible;
}

void MTween::restoreOriginalSettings(const DisplayObjectPtr& item) {
  item->setScrollRect(_saved.scrollRect);
  item->setVisible(_saved.visible);
  item->setAlpha(_saved.alpha);
  // A size of 0 is not written back. The scales are set after the sizes so that the saved scales
  // have the last word.
  if (_saved.height != 0) item->setHeight(_saved.height);
  if (_saved.width != 0) item->setWidth(_saved.width);
  item->setX(_saved.x);
  item->setY(_saved.y);
  item->setScaleX(_saved.scaleX);
  item->setScaleY(_saved.scaleY);
  item->setRotation(_saved.rotation);
  item->setFilters(_saved.filters);
}

}  // namespace vt
