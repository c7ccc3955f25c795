/*
 * Turns game events into one blinking line of text. Each display method stores its values, picks a
 * template and hands it to show, which runs a blink step at once; from then on the timer runs the
 * same step. A step either blanks the text box or composes the text afresh from the stored
 * template and values, so values must be stored before show is called. Disposal gives the timer
 * away, which is why show and stopDisplay first test the disposed flag.
 */
#include "slots/MessageWindow.h"

#include <glib.h>

#include "app/log/Loging.h"
#include "app/money/MoneyFormatting.h"
#include "app/strings/MSTable.h"

namespace vt {

namespace {

// The length is passed in bytes. The raised text is newly allocated by glib, so it is copied into
// the result before g_free, which accepts null.
std::string upper(const std::string& text) {
  gchar* raised = g_utf8_strup(text.c_str(), static_cast<gssize>(text.size()));
  std::string result = raised ? raised : text;
  g_free(raised);
  return result;
}

bool positive(const std::optional<Money>& amount) { return amount && amount->value() > 0; }

std::string money(const std::optional<Money>& amount) { return MoneyFormatting::format(amount.value_or(Money::zero)); }

}  // namespace

MessageWindow::MessageWindow(const WindowSettings& settings, const FontFxSettings* fontFx)
    : MWindow(settings, fontFx), _flashTime(std::make_unique<Timer>(FLASH_PERIOD_MS)) {
  _flashTime->addEventListener(Timer::TIMER, [this](Event&) { blinkStep(); }, {this, "blink"});
  _flashTime->start();
}

MessageWindow::~MessageWindow() = default;

void MessageWindow::show(const TString& templateText) {
  if (_disposed) return;
  _template = templateText;
  blinkStep();
}

void MessageWindow::normalDisplay() {
  if (_disposed) return;
  _lastWin = Money::zero;
  _template = NormalMessage;
  creditCheck();
}

void MessageWindow::notEnoughCredit() {
  _inCredit = false;
  creditCheck();
}

void MessageWindow::enoughCredit() {
  _inCredit = true;
  creditCheck();
}

void MessageWindow::creditCheck() {
  // Only the two idle texts are swapped for each other; while a win is on display, a credit change
  // keeps the win template.
  if (_template == NormalMessage || _template == NoMoney) _template = _inCredit ? NormalMessage : NoMoney;
  show(_template);
}

void MessageWindow::displayBetResult(std::optional<Money> win) {
  _lastWin = win;
  // A zero amount still picks WinMessage, but compose then leaves out the text and returns only
  // its two trailing spaces.
  show(win ? WinMessage : LoseMessage);
}

void MessageWindow::displayFreeSpinsResult(const Money& win) {
  _lastWin = win;
  show(win.value() != 0 ? FreeSpinWinMessage : EndFreeSpinMessage);
}

void MessageWindow::displayFreeSpinStageResult(const Money& win) {
  _lastWin = win;
  // Unlike the bonus result, this template prints its amount even when it is zero.
  show(FreeSpinStageWinMessage);
}

void MessageWindow::displayBonusStageResult(const Money& win) {
  _lastWin = win;
  show(BonusWinMessage);
}

void MessageWindow::displayCollectablesResult(const Money& win, int collectables) {
  _lastWin = win;
  _collectables = collectables;
  show(CollectablesWinMessage);
}

void MessageWindow::checkMultiplier(int multiplier) const {
  Loging::assertTrue(multiplier > 0, "Free spin Scatter multiplier should always be greater than zero");
}

void MessageWindow::displayFSScatterMult(int multiplier) {
  checkMultiplier(multiplier);
  _fsScatterMult = multiplier;
  show(FSScatterMultMessage);
}

void MessageWindow::displayFSScatterInfo(int multiplier, int spins) {
  checkMultiplier(multiplier);
  _fsScatterMult = multiplier;
  _freeSpins = spins;
  show(FSScatterInfoMessage);
}

void MessageWindow::displayFreeSpins(int spins) {
  _freeSpins = spins;
  // Two left gives the plural text, one the singular, and zero or less the last-spin text.
  show(spins > 1 ? FreeSpinMessage : spins == 1 ? LastFreeSpinMessageBut1 : LastFreeSpinMessage);
}

void MessageWindow::displayJustWonFreeSpins(int spins) {
  _freeSpins = spins;
  show(MoreFreeSpinsMessage);
}

void MessageWindow::displayStartFreeSpins() { show(StartFreeSpinsMessage); }

// The template is kept, so a later credit change composes it again and restarts the timer.
void MessageWindow::stopDisplay() {
  if (_disposed) return;
  _lastWin = Money::zero;
  _textBox->setText(MSTable::translate(StopDisplay));
  _flashTime->stop();
}

void MessageWindow::blinkStep() {
  // With flipping on, a message shown while text is visible starts with the blank half, and its
  // text follows one period later.
  if (_flipEnabled && !_textBox->plainText().empty())
    _textBox->setText(MString(std::string()));
  else
    setText(MString(compose()));
  // Restarted at every step, so a tick never follows hard on a display operation.
  _flashTime->reset();
  _flashTime->start();
}

std::string MessageWindow::compose() const {
  std::string text;
  switch (valuesOf(_template)) {
    case Values::Win:
      text = MSTable::translate(_template, money(_lastWin)).toString();
      break;
    case Values::WinIfPositive:
      if (positive(_lastWin)) text = MSTable::translate(_template, money(_lastWin)).toString();
      break;
    case Values::FreeSpins:
      text = MSTable::translate(_template, _freeSpins).toString();
      break;
    case Values::CollectablesAndWin:
      if (positive(_lastWin)) text = MSTable::translate(_template, _collectables, money(_lastWin)).toString();
      break;
    case Values::Multiplier:
      text = MSTable::translate(_template, _fsScatterMult).toString();
      break;
    case Values::SpinsAndMultiplier:
      text = MSTable::translate(_template, _freeSpins, _fsScatterMult).toString();
      break;
    case Values::None:
      text = MSTable::translate(_template).toString();
      break;
  }
  // Raised after translation, so the inserted values are raised too.
  if (_upperCase) text = upper(text);
  return text + "  ";
}

void MessageWindow::dispose() {
  if (_disposed) return;
  _disposed = true;
  _flashTime->stop();
  // The listener refers to this window, so it is removed before the timer is handed on to outlive
  // this call.
  _flashTime->removeAllEventListeners();
  // Freed at the end of the tick: dispose may run inside the timer's own tick.
  Scheduler::current().keepAlive(std::shared_ptr<Timer>(std::move(_flashTime)));
  MWindow::dispose();
}

}  // namespace vt
