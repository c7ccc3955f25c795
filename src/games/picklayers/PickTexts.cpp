/*
 * Chooses the words and amounts a pick screen shows, from the maths's rule set and the value of a
 * pick. It keeps no state of its own: each call reads the maths as it stands, so the pick must be
 * made there before its message is asked for. Free plays are tested ahead of dual pick wherever
 * both could apply. The result goes to the window or to the message field, never to both.
 */
#include "games/picklayers/PickTexts.h"

#include "app/money/MoneyFormatting.h"
#include "app/strings/MSTable.h"

namespace vt {

namespace {

// A value of 7 gives "7" for a quantity and "X7" otherwise; the value is not passed to the "Bad
// Luck" text.
MString valueMessage(std::int32_t value, bool quantity) {
  if (value <= 0) return MSTable::translate(PickTexts::BAD_LUCK);
  return MSTable::translate(quantity ? PickTexts::QUANTITY : PickTexts::MULTIPLIER, value);
}

void showInField(M2TextField& field, const MString& text) {
  field.setText(text);
  field.setVisible(true);
}

void clearField(M2TextField& field) {
  field.setPlainText("");
  field.setVisible(false);
}

}  // namespace

MString PickTexts::itemMessage(const AdvPickMaths& maths, int itemNum, std::int32_t value) {
  return valueMessage(value, !maths.isMultiplierType(itemNum));
}

MString PickTexts::selectedMessage(const AdvPickMaths& maths, std::int32_t value) {
  if (maths.isFreePlayWin())
    return value > 0 ? MSTable::translate(FREE_PLAYS, maths.currentFreeplays(), maths.currentMultiplier())
                     : MSTable::translate(BAD_LUCK);
  return valueMessage(value, maths.dualPickEnabled() && !maths.pickingQuantity());
}

std::optional<Money> PickTexts::bonusWinAfterTurn(const AdvPickMaths& maths, std::int32_t value) {
  if (value == 0) return std::nullopt;
  if (maths.isFreePlayWin()) return maths.stake();
  return value > 0 ? maths.currentWin() : Money::zero;
}

void PickTexts::showResult(const AdvPickMaths& maths, MWindow* window, M2TextField& field, const ResultLook& look) {
  if (maths.isFreePlayWin()) {
    // Leaving here touches neither the window nor the field, so whatever they showed stays.
    if (maths.numWins() <= 0) return;
    const MString text = MSTable::translate(FREE_PLAYS_WON, maths.currentFreeplays(), maths.currentMultiplier());
    if (!window) return showInField(field, text);
    window->setText(text);
    return clearField(field);
  }
  const bool won = maths.winTimes() > 0;
  const bool dual = maths.dualPickEnabled();
  if (!window) {
    // The factor is passed in both cases, but AMOUNT has no {1} and shows the win alone.
    return showInField(field, won ? MSTable::translate(dual ? DUAL_PICK_WIN : AMOUNT,
                                                       MoneyFormatting::format(maths.finalWin()), maths.winTimes())
                                  : MSTable::translate(BAD_LUCK));
  }
  // The screen's own template is read just for a win without dual pick, and its pointer must then
  // not be null.
  if (won)
    window->setAmount(maths.currentWin(), COUNT_UP_PERIOD, FINAL_WIN_STEPS, dual ? DUAL_PICK_WIN : *look.windowTemplate,
                      {static_cast<double>(maths.winTimes())});
  else
    window->setText(look.translateBadLuck ? MSTable::translate(BAD_LUCK) : MString(BAD_LUCK.string()));
  clearField(field);
}

}  // namespace vt
