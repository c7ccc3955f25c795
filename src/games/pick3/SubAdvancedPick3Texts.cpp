// The gamble's texts: each card's message, and the result shown in the final-win window or, without
// one, in the message field. The rule set's own texts (dual pick, free plays) are the pick screens'.
#include "games/pick3/SubAdvancedPick3.h"
#include "games/picklayers/PickTexts.h"

namespace vt {

namespace {

const TString YOU_WIN{"YOU WIN {0}"};

}  // namespace

void SubAdvancedPick3::setItemState(SuperPickItem& item, std::int32_t value) const {
  item.setWin(value);
  item.setItemMessage(PickTexts::itemMessage(*_pickMaths, item.itemNum(), value));
}

void SubAdvancedPick3::updateWins(SuperPickItem& item) const {
  item.setItemMessage(PickTexts::selectedMessage(*_pickMaths, item.getWinValue()));
}

void SubAdvancedPick3::showResultText() {
  PickTexts::showResult(*_pickMaths, _finalWinWindow.get(), *_winMessage, {&YOU_WIN, false});
}

}  // namespace vt
