// The gamble's texts: each card's message, and the result shown in the final-win window or, without
// one, in the message field. Dual pick and free plays have texts of their own.
#include "app/money/MoneyFormatting.h"
#include "app/strings/MSTable.h"
#include "games/pick3/SubAdvancedPick3.h"

namespace vt {

namespace {

constexpr int COUNT_UP_PERIOD = 50, FINAL_WIN_STEPS = 20;
const TString BAD_LUCK{"Bad Luck"};
const TString MULTIPLIER{"X{0}"};
const TString QUANTITY{"{0}"};
const TString YOU_WIN{"YOU WIN {0}"};
const TString AMOUNT{"{0}"};
const TString DUAL_PICK_WIN{"X{1}, WINNING {0}"};
const TString FREE_PLAYS{"{0} Plays, X{1}"};
const TString FREE_PLAYS_WON{"YOU WIN {0} FREE PLAYS AT X{1}"};

MString cardMessage(std::int32_t value, bool quantity) {
  return value <= 0 ? MSTable::translate(BAD_LUCK) : MSTable::translate(quantity ? QUANTITY : MULTIPLIER, value);
}

}  // namespace

void SubAdvancedPick3::setItemState(SuperPickItem& item, std::int32_t value) const {
  item.setWin(value);
  item.setItemMessage(cardMessage(value, !_pickMaths->isMultiplierType(item.itemNum())));
}

void SubAdvancedPick3::updateWins(SuperPickItem& item) const {
  if (_pickMaths->isFreePlayWin()) {
    updateFreePlays(item);
    return;
  }
  // Under dual pick the maths expects a multiplier next exactly when a quantity was just taken.
  const bool quantity = _pickMaths->dualPickEnabled() && !_pickMaths->pickingQuantity();
  item.setItemMessage(cardMessage(item.getWinValue(), quantity));
}

void SubAdvancedPick3::updateFreePlays(SuperPickItem& item) const {
  item.setItemMessage(item.getWinValue() > 0 ? MSTable::translate(FREE_PLAYS, _pickMaths->currentFreeplays(),
                                                                  _pickMaths->currentMultiplier())
                                             : MSTable::translate(BAD_LUCK));
}

void SubAdvancedPick3::showResultText() {
  const AdvPickMaths& model = *_pickMaths;
  auto showInField = [this](const MString& text) {
    _winMessage->setText(text);
    _winMessage->setVisible(true);
  };
  auto clearField = [this] {
    _winMessage->setPlainText("");
    _winMessage->setVisible(false);
  };
  if (model.isFreePlayWin()) {
    // Without a winning card no message is set.
    if (model.numWins() <= 0) return;
    const MString text = MSTable::translate(FREE_PLAYS_WON, model.currentFreeplays(), model.currentMultiplier());
    if (!_finalWinWindow) return showInField(text);
    _finalWinWindow->setText(text);
    return clearField();
  }
  const bool won = model.winTimes() > 0;
  const double factor = static_cast<double>(model.winTimes());
  if (!_finalWinWindow) {
    const TString& form = model.dualPickEnabled() ? DUAL_PICK_WIN : AMOUNT;
    return showInField(won ? MSTable::translate(form, MoneyFormatting::format(model.finalWin()), model.winTimes())
                           : MSTable::translate(BAD_LUCK));
  }
  if (won)
    _finalWinWindow->setAmount(model.currentWin(), COUNT_UP_PERIOD, FINAL_WIN_STEPS,
                               model.dualPickEnabled() ? DUAL_PICK_WIN : YOU_WIN, {factor});
  else
    _finalWinWindow->setText(MString(BAD_LUCK.string()));
  clearField();
}

}  // namespace vt
