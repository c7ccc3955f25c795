/*
 * Turns a player's moves into touches on a running session and reads the results back from the
 * live game. The accessors look up the current screen afresh on each call, and the moves build on
 * them, so a move made on the wrong screen returns false instead of failing. Nothing is cached
 * here: the session holds all the state.
 */
#include "SessionPlayer.h"

#include <cmath>

#include "app/flow/LiveAppMaths.h"
#include "games/mainslots/MainSlots.h"
#include "games/pick2/SubAdvancedPick2.h"
#include "games/pick3/SubAdvancedPick3.h"
#include "screens/SimpleScreen.h"
#include "shell/VantrelloMain.h"
#include "superpick/SuperPickItem.h"

namespace vt {

namespace {

// A touch on the first item of the screen still waiting to be picked.
bool touchIdleItem(GameSession& session, const std::vector<SuperPickItemPtr>& items) {
  // At most one touch per call: an idle item that refuses it is passed over for the next one.
  for (const auto& item : items)
    if (item->State() == SuperPickItem::STATE_IS_IDLE && session.clickOn(*item)) return true;
  return false;
}

}  // namespace

std::string dollars(double cents) {
  const auto whole = static_cast<long long>(std::llround(cents));
  std::string digits = std::to_string(whole / 100);
  // Working from the right keeps the positions still to come valid: 123456789 cents gives
  // "1234567", then "1234,567", then "1,234,567", and the rest 89 makes "$1,234,567.89".
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  const int rest = static_cast<int>(whole % 100);
  return "$" + digits + (rest < 10 ? ".0" : ".") + std::to_string(rest);
}

const std::vector<HelpStep>& helpWalk() {
  // Built once, so iterators into it stay valid between calls; the order is that of the walk.
  static const std::vector<HelpStep> steps = {
      {"SubSimpleScreen13", "MORE HELP", "Button2_Up"},
      {"SubSimpleScreen15", "THE STORY SO FAR", "Button1_Up"},
      {"SubSimpleScreen4", "REELS SCREEN", "Button1_Up"},
      {"SubSimpleScreen5", "PAY TABLE", "Button2_Up"},
      {"SubSimpleScreen6", "FREE SPINS BONUS", "Button2_Up"},
      {"SubSimpleScreen7", "'ZUV OVOD URO' BONUS", "Button2_Up"},
      {"SubSimpleScreen8", "'DOUBLE OR NOTHING' BONUS", "Button2_Up"},
      {"SubSimpleScreen9", "JACKPOT BONUS", "Button2_Up"},
      {"SubSimpleScreen14", "WIN LINES", "Button0_Up"},
  };
  return steps;
}

bool SessionPlayer::waitForSlots(Millis limit) {
  return _session.runUntil([&] { return _session.started() && _session.slotsIdle(); }, limit);
}

bool SessionPlayer::playRound(Millis limit) {
  // The count above is taken before the press, so that idle reels alone do not pass for a finished
  // round. Both waits get the full limit.
  const std::size_t rounds = _session.analytics("Game Ended").size();
  // A celebration over the reels (a level rise, say) may hold the button for a while.
  if (!_session.runUntil([&] { return _session.takesTouch("spin"); }, limit, 100) || !spin()) return false;
  return _session.runUntil(
      [&] {
        // Tried again at every poll, so a touch refused now does no harm.
        if (bonus()) pickBonusItem();
        return _session.slotsIdle() && _session.analytics("Game Ended").size() > rounds;
      },
      limit, 100);
}

// A cast of null, or of another screen, gives null.
SubAdvancedPick2* SessionPlayer::bonus() const { return dynamic_cast<SubAdvancedPick2*>(_session.currentGame()); }
SubAdvancedPick3* SessionPlayer::gamble() const { return dynamic_cast<SubAdvancedPick3*>(_session.currentGame()); }
SimpleScreen* SessionPlayer::page() const { return dynamic_cast<SimpleScreen*>(_session.currentGame()); }

// Needs the slot screen to exist: there is no null check.
SlotsMaths& SessionPlayer::maths() const { return *_session.slots()->slotsMaths(); }

Money SessionPlayer::balance() const { return _session.main()->appMaths()->maths()->balance(); }
Money SessionPlayer::totalBet() const { return maths().totalBet(); }
Money SessionPlayer::jackpot() const { return _session.main()->appMaths()->currentJackpots().at(0); }
int SessionPlayer::level() const { return _session.main()->appMaths()->gameLevel(); }

bool SessionPlayer::pickBonusItem() {
  auto* screen = bonus();
  return screen && touchIdleItem(_session, screen->items());
}

bool SessionPlayer::turnCard() {
  auto* screen = gamble();
  return screen && gambleWaits() && touchIdleItem(_session, screen->items());
}

bool SessionPlayer::collect() {
  auto* screen = gamble();
  return screen && screen->collectButton() && screen->collectButton()->enabled() &&
         _session.clickOn(*screen->collectButton());
}

bool SessionPlayer::gambleWaits() const {
  auto* screen = gamble();
  // The null test on the button must come before enabled().
  return screen && screen->playing() && !screen->pickMaths()->gameOver() && screen->collectButton() &&
         screen->collectButton()->enabled();
}

}  // namespace vt
