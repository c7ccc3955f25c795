// Modes of the gamble that its switches, pictures and rule sets turn on, all off in this game: the
// auto-reveal time-out, the caption windows, the reveal of the cards not taken at the result, and the
// level announcement in the final-win window.
#include <algorithm>

#include "games/pick3/SubAdvancedPick3.h"
#include "games/pick3/SubAdvancedPick3Tables.h"
#include "games/picklayers/PickLevelDisplay.h"
#include "widgets/ProgressWindow.h"

namespace vt {

// ---- the auto-reveal time-out ----

void SubAdvancedPick3::startAutoTimeOut() {
  if (_autoPlayTime == 0) return;
  stopAutoTimeOut();
  _autoTimeOut = std::make_shared<Timer>(_autoPlayTime);
  _autoTimeOut->addEventListener(Timer::TIMER, [this](Event&) { revealAll(); }, {this, "revealAll"});
  _autoTimeOut->start();
}

void SubAdvancedPick3::restartAutoTimeOut() {
  if (!_autoTimeOut) return;
  _autoTimeOut->reset();
  _autoTimeOut->start();
}

void SubAdvancedPick3::stopAutoTimeOut() {
  if (!_autoTimeOut) return;
  _autoTimeOut->stop();
  _autoTimeOut->removeListenersOf(this);
}

// ---- caption windows ----

void SubAdvancedPick3::buildCaptionWindows() {
  _captions.build(
      *_assets, GAMENAME, _items.size(),
      [](const BitmapPtr& face) {
        return std::make_shared<MWindow>(SubAdvancedPick3Tables::captionWindow(face),
                                         &SubAdvancedPick3Tables::fs1FxSettings());
      },
      [](double width, double height) {
        return PickEffectRecord::chain(SubAdvancedPick3Tables::captionChain(width, height));
      });
}

MWindowPtr SubAdvancedPick3::placeCaption(SuperPickItem& card, std::uint32_t colour) {
  const MWindowPtr window = _captions.window(card.itemNum());
  if (!window) return nullptr;
  PickCaptionWindows::dress(*window, PickCaptionWindows::centredOn(card.Pos(), *window),
                            card.itemMessage().value_or(MString()), colour);
  if (window->parent() == this) removeChild(window);
  addChildAt(window, std::max(0, getChildIndex(_winMessage) - 1));
  return window;
}

// ---- the reveal of the cards not taken ----

void SubAdvancedPick3::setRevealAtGameEnd(bool on, bool beforeResultReveals) {
  const bool freePlays = _pickMaths->isFreePlayWin();
  _revealAtGameEnd = on && !freePlays;
  _useB4Result4Reveals = beforeResultReveals && !freePlays;
}

void SubAdvancedPick3::setItemShow(int itemNum) {
  setItemState(*_items.at(static_cast<std::size_t>(itemNum)), _pickMaths->itemShown(itemNum));
}

void SubAdvancedPick3::revealAtGameEnd() {
  PickReveal::Show show{[this](SuperPickItem& card) { setItemShow(card.itemNum()); },
                        [this](SuperPickItem& card) {
                          if (const MWindowPtr window = placeCaption(card, REVEALED_CAPTION_COLOUR))
                            PickCaptionWindows::showAtOnce(*window);
                        }};
  PickReveal::revealAtGameEnd(_items, _useB4Result4Reveals, show);
}

// ---- the level announcement ----

Millis SubAdvancedPick3::gameLevelDisplay() {
  return PickLevelDisplay::show(*maths(), dynamic_cast<ProgressWindow*>(_levelWindow.get()),
                                {_finalWinWindow.get(), _finalWinTween, _finalWinChain}, _animateLevelChange);
}

}  // namespace vt
