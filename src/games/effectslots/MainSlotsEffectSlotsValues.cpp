// Value windows: what each value type writes into a slot's window when its chain starts.
#include "app/money/MoneyFormatting.h"
#include "app/strings/MSTable.h"
#include "games/effectslots/MainSlotsEffectSlots.h"
#include "widgets/MWindow.h"

namespace vt {
namespace {

using V = ValueShowType;

// In the texts written with an amount, {0} is that amount and {1} the first extra argument.
// LEVEL_CONGRATS goes through translate instead, where {0} is the level.
const std::string WIN_MESSAGE = "BIG WIN {0} !";
const std::string MAX_MESSAGE = "MAX WIN {0} !";
const std::string WIN_PROGRESSIVE_DEFAULT_MESSAGE = "JACKPOT {0} !";
const std::string WIN_PLUS_PROGRESSIVE_DEFAULT_MESSAGE = "{0} - JACKPOT {1}";
const std::string MULTIPLIER_MESSAGE = "WIN MULTIPLIER NOW X{1}";
const std::string FREESPINS_AWARDED_MESSAGE = "{1} FREE SPINS AWARDED !";
const std::string FREESPINS_AWARDED_BONUSWIN_MESSAGE = "{1} FREE SPINS AWARDED !\nWITH BONUS {0}";
const std::string EXTRA_FREESPINS_AWARDED_MESSAGE = "EXTRA {1} FREE SPINS AWARDED !";
const std::string FREESPINS_END_WIN_MESSAGE = "FREE SPINS OVER\nCONGRATULTIONS\nYOU WIN {0}";
const std::string FREESPINS_END_NOWIN_MESSAGE = "\nFREE SPINS OVER\n";
const std::string NUMBER_OF_MAX_LINE_RUN_WINS_MESSAGE = "{1} MAX LINE RUN WINS";
const std::string LEVEL_CONGRATS = "CONGRATULATIONS!\nYOU ARE NOW ON LEVEL {0}";
const std::string FREE_BONUS_COINS_AWARDED = "DAILY CREDIT {0}";
const std::string GAME_LEVEL_VALUE_TEMPLATE = "{1}";

std::string money(const Money& amount) { return MoneyFormatting::format(amount); }

}  // namespace

// Does nothing unless the slot has a value type and its player moves a window. The slot's settings
// must exist, since they are read before either test.
void MainSlotsEffectSlots::tryShowValue(const EffectSlot& slot, const MTween& tween, std::optional<Money> winValue) {
  const auto& type = slot.settings->valueShowType;
  // The cast gives null when the target is some other widget, so a picture slot that has a value
  // type is left alone.
  auto* window = dynamic_cast<MWindow*>(tween.tweenTarget().get());
  if (!type || !window) return;
  const EffectSlotSettings& row = *slot.settings;
  showValue(*window, *type, row.valueTemplate, row.valueNumSteps, row.valueStepPeriod, winValue);
}

// Takes one snapshot of the round and picks the amount, text and arguments by value type. An
// unknown type leaves the window untouched.
void MainSlotsEffectSlots::showValue(MWindow& window, int valueType, const std::optional<std::string>& valueTemplate,
                                     int valueNumSteps, int valueStepPeriod, std::optional<Money> winValue) {
  const EffectSlotRound r = round();
  // Without a spin result (after a return from help) the spin counts as no win.
  const Money spinWin = r.hasSpinResult ? r.win : Money::zero;
  // A value handed in by the caller wins over the win of the spin; the after-game slots use this
  // to show the total of the game.
  const Money amount = winValue.value_or(spinWin);
  // What the spin paid beyond its lines: a win of 50 with line wins of 30 leaves 20. Without line
  // results the split is unknown and the part is zero.
  const Money bonusPart = r.hasSpinResult && r.hasLineResults ? spinWin - r.lineWinTotal : Money::zero;
  // A missing or empty template gives way to the default text.
  const auto chosen = [&valueTemplate](const std::string& fallback) {
    return TString(valueTemplate && !valueTemplate->empty() ? *valueTemplate : fallback);
  };
  const auto write = [&](const Money& value, const TString& text, std::vector<MWindow::TextArg> args) {
    // setAmount takes the step period before the number of steps, the reverse of this method's
    // parameters. Both are ints, so swapping them would still compile.
    window.setAmount(value, valueStepPeriod, valueNumSteps, text, std::move(args));
  };
  switch (valueType) {
    case V::SHOW_WIN_VALUE: {
      const Money jackpot = r.progressiveWin;
      // With a jackpot of 500 and an amount of 500 only the jackpot text shows; with an amount of
      // 520 the window shows both, as "520 - JACKPOT 500" before money formatting. These cases and
      // the capped win come before the slot's own template, which is used only for an ordinary
      // win.
      if (jackpot.value() > 0 && jackpot == amount)
        write(amount, TString(WIN_PROGRESSIVE_DEFAULT_MESSAGE), {});
      else if (jackpot.value() > 0)
        write(amount, TString(WIN_PLUS_PROGRESSIVE_DEFAULT_MESSAGE), {money(jackpot)});
      else if (r.winIsCapped)
        write(amount, TString(MAX_MESSAGE), {});
      else
        write(amount, TString(valueTemplate ? *valueTemplate : WIN_MESSAGE), {});
      break;
    }
    // The default text shows only the count, through {1}, so the amount is zero. The same holds
    // for the multiplier, extra spins, line-run and level value types.
    case V::SHOW_FREESPINS_AWARDED: write(Money::zero, chosen(FREESPINS_AWARDED_MESSAGE), {double(r.freeSpins)}); break;
    case V::SHOW_FREESPINS_END_WIN:
      // Without a win, a slot with a template of its own shows the closing text, the window setting
      // the amount under it; a slot without one is left as it stands.
      if (r.interimWinAmount.value() > 0)
        write(r.interimWinAmount, chosen(FREESPINS_END_WIN_MESSAGE), {money(r.interimWinAmount)});
      else if (valueTemplate && !valueTemplate->empty())
        write(r.interimWinAmount, TString(FREESPINS_END_NOWIN_MESSAGE), {money(r.interimWinAmount)});
      break;
    case V::SHOW_FS_MULTIPLER_VALUE: write(Money::zero, chosen(MULTIPLIER_MESSAGE), {r.freeSpinsWinMultiplier}); break;
    case V::SHOW_FS_SCAT_MULTIPLER_VALUE:
      write(Money::zero, chosen(MULTIPLIER_MESSAGE), {r.freeSpinsScatterMultiplier});
      break;
    case V::SHOW_WILD_MULTIPLER_VALUE: write(Money::zero, chosen(MULTIPLIER_MESSAGE), {r.wildWinMultiplier}); break;
    case V::SHOW_EXTRA_FREESPINS_AWARDED:
      write(Money::zero, chosen(EXTRA_FREESPINS_AWARDED_MESSAGE), {double(r.lastFreeSpins)});
      break;
    case V::SHOW_NUMBER_OF_MAX_LINE_RUN_WINS:
      write(Money::zero, chosen(NUMBER_OF_MAX_LINE_RUN_WINS_MESSAGE), {double(r.numberOfMaxLineRunWins)});
      break;
    case V::SHOW_FREESPINS_AWARDED_BONUSWIN:
      // Here the default text uses both places: {0} for the bonus part and {1} for the number of
      // free spins.
      write(bonusPart, chosen(FREESPINS_AWARDED_BONUSWIN_MESSAGE), {double(r.freeSpins)});
      break;
    // A description is plain text, so it is set directly and the amount steps play no part.
    case V::SHOW_GAME_LEVEL_DESCRIPTION: window.setText(MSTable::translate(r.gameLevelDesc)); break;
    case V::SHOW_GENERIC_GAME_LEVEL_DESCRIPTION:
      // The level is a plain number, not an amount of money.
      window.setText(MSTable::translate(chosen(LEVEL_CONGRATS), r.gameLevel));
      break;
    case V::FREE_BONUS_COINS:
      write(r.currentFreeCoins, chosen(FREE_BONUS_COINS_AWARDED), {money(r.currentFreeCoins)});
      break;
    case V::GAME_LEVEL_VALUE: write(Money::zero, chosen(GAME_LEVEL_VALUE_TEMPLATE), {double(r.gameLevel)}); break;
    default: break;
  }
}

}  // namespace vt
