#pragma once
#include <cstdint>
#include <optional>

#include "app/money/Money.h"
#include "app/strings/MString.h"
#include "app/strings/TString.h"
#include "superpick/AdvPickMaths.h"
#include "widgets/M2TextField.h"
#include "widgets/MWindow.h"

namespace vt {

// The texts of a pick screen that follow the maths's rule set: an item's message, what the bonus-win
// window shows after a turn, and the result. Plain games show multipliers ("X7"); under dual pick an
// item of the quantity kind shows its plain value and the result names the factor; with free plays
// a winning item and the result show the plays and the multiplier won.
class PickTexts {
 public:
  static inline const TString BAD_LUCK{"Bad Luck"};
  static inline const TString MULTIPLIER{"X{0}"};
  static inline const TString QUANTITY{"{0}"};
  static inline const TString AMOUNT{"{0}"};
  static inline const TString DUAL_PICK_WIN{"X{1}, WINNING {0}"};
  static inline const TString FREE_PLAYS{"{0} Plays, X{1}"};
  static inline const TString FREE_PLAYS_WON{"YOU WIN {0} FREE PLAYS AT X{1}"};
  static constexpr int COUNT_UP_PERIOD = 50, FINAL_WIN_STEPS = 20;

  // The message an item takes with its value: "Bad Luck" for 0 or less, else the value, plain for
  // an item of the quantity kind.
  static MString itemMessage(const AdvPickMaths& maths, int itemNum, std::int32_t value);
  // The message of the item just selected: with free plays the plays and multiplier of the results
  // row reached ("Bad Luck" for 0 or less); else its value, plain when under dual pick the maths now
  // expects a multiplier, that is when a quantity was just taken.
  static MString selectedMessage(const AdvPickMaths& maths, std::int32_t value);
  // The bonus-win window after a turn ended with this value: with free plays the stake after any
  // non-zero value; else the current win after a win, zero after a negative value; none leaves it.
  static std::optional<Money> bonusWinAfterTurn(const AdvPickMaths& maths, std::int32_t value);

  // How a screen words its result in the final-win window: the template the win counts up through
  // ({0} the amount, {1} the win factor), and whether "Bad Luck" goes through the string table.
  struct ResultLook {
    const TString* windowTemplate;
    bool translateBadLuck;
  };
  // The result in the final-win window, or in the message field when the screen has no window (the
  // field is emptied and hidden when the window shows it). With free plays and no winning item no
  // message is set.
  static void showResult(const AdvPickMaths& maths, MWindow* window, M2TextField& field, const ResultLook& look);
};

}  // namespace vt
