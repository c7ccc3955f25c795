// A pick screen's caption windows and its reveal of the items not taken when the result shows.
#include "games/pickscreen/PickScreen.h"

namespace vt {

// Null means the item has no caption window, and callers then skip the display step. With a
// caption row set, the item's resting place supplies only x, and the row replaces y.
MWindowPtr PickScreen::placeCaption(SuperPickItem& picked, std::uint32_t colour) {
  const int n = picked.itemNum();
  const MWindowPtr window = _captions.window(n);
  if (!window) return nullptr;
  Point at = PickCaptionWindows::centredOn(_rules.captionRow ? picked.restingPlace() : picked.Pos(), *window);
  if (_rules.captionRow) at.y = *_rules.captionRow;
  PickCaptionWindows::dress(*window, at, picked.itemMessage().value_or(MString()), colour);
  standCaption(window, n);
  return window;
}

// A free-play win switches both settings off whatever the caller asks. The maths is asked only
// here, so a later change of its answer has no effect until the next call.
void PickScreen::setRevealAtGameEnd(bool on, bool beforeResultReveals) {
  const bool freePlays = _pickMaths->isFreePlayWin();
  _revealAtGameEnd = on && !freePlays;
  _useB4Result4Reveals = beforeResultReveals && !freePlays;
}

void PickScreen::setItemShow(int itemNum) {
  if (SuperPickItem* shown = item(itemNum)) setItemState(*shown, _pickMaths->itemShown(itemNum));
}

void PickScreen::revealAtGameEnd() {
  PickReveal::Show show{[this](SuperPickItem& each) { setItemShow(each.itemNum()); },
                        [this](SuperPickItem& each) {
                          // Shown in full straight away, whereas the caption after a turn fades
                          // in.
                          if (const MWindowPtr window = placeCaption(each, REVEALED_CAPTION_COLOUR))
                            PickCaptionWindows::showAtOnce(*window);
                        }};
  PickReveal::revealAtGameEnd(_items, _useB4Result4Reveals, show);
}

}  // namespace vt
