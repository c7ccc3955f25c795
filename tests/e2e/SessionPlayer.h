#pragma once
#include <string>
#include <vector>

#include "GameSession.h"
#include "app/money/Money.h"

namespace vt {

class SimpleScreen;
class SlotsMaths;
class SubAdvancedPick2;
class SubAdvancedPick3;

// An amount of cents as the game shows money: "$1,234.56".
std::string dollars(double cents);

// A page on the way from the help hub through the story and every help page to the win lines and
// back to the reels: the page, a text only it shows, and the button that leads on from it.
struct HelpStep {
  std::string page;
  std::string shows;
  std::string next;
};
const std::vector<HelpStep>& helpWalk();

// The moves of a player on each screen of the real game, over a session: what a person sees and
// touches, named for what it does (spin, start autoplay, pick a bonus item, turn a card).
class SessionPlayer {
 public:
  explicit SessionPlayer(GameSession& session) : _session(session) {}

  GameSession& session() { return _session; }

  // Until the splash has gone and the slot screen waits for the first round.
  bool waitForSlots(Millis limit = 20000);

  // The screens on show, or null.
  SubAdvancedPick2* bonus() const;
  SubAdvancedPick3* gamble() const;
  SimpleScreen* page() const;

  // The slot maths and what the meters stand for.
  SlotsMaths& maths() const;
  Money balance() const;
  Money totalBet() const;
  Money jackpot() const;
  int level() const;

  // A press of SPIN (once it takes touches again after any celebration) and the round to its end,
  // the pick bonus played if it comes; whether it ended within the limit.
  bool playRound(Millis limit = 120000);

  // The slot screen's buttons.
  bool spin() { return _session.press("spin"); }
  bool startAutoplay() { return _session.press("AutoPlayBtn"); }
  bool maxBet() { return _session.press("MaxBetBtn"); }
  bool switchGamble() { return _session.press("GambleButton"); }
  bool openHelp() { return _session.press("HelpButton"); }
  bool takeFreeBonus() { return _session.press("FreeBonusButton"); }

  // The 'ZUV OVOD URO' bonus: a touch on one of its items still hidden; false when none takes it.
  bool pickBonusItem();
  // The gamble: a touch on a face-down card, or on Collect; false when nothing takes it.
  bool turnCard();
  bool collect();
  // Whether the gamble waits for a card or Collect.
  bool gambleWaits() const;

 private:
  GameSession& _session;
};

}  // namespace vt
