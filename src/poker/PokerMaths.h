#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/maths/GameMaths.h"
#include "poker/Card.h"
#include "poker/Deck.h"

namespace vt {

// One hand of five-card draw poker, jacks or better. "BEFORE_BET": the opening hand (never a
// paying one) shows and the stake can be changed; startBet deals five fresh cards ("BEFORE_DRAW");
// draw replaces the cards not held and names the hand ("AFTER_DRAW"); gameOver reports it.
// With a bonus the hand is played for that bonus: no stake is taken, the stake controls do
// nothing, and a hand that pays nothing still returns the bonus.
class PokerMaths : public GameMaths {
 public:
  static inline const Money MAX_STAKE{500};
  static inline const Money MIN_STAKE{100};
  static inline const Money STAKE_CHANGE{50};
  static inline const std::string BEFORE_BET = "BEFORE_BET";
  static inline const std::string BEFORE_DRAW = "BEFORE_DRAW";
  static inline const std::string AFTER_DRAW = "AFTER_DRAW";
  static constexpr std::size_t HAND_SIZE = 5;

  PokerMaths(Money balance, Money bonus);

  std::vector<Card> cards() const { return {_cards.begin(), _cards.end()}; }
  // The bonus in bonus mode, else the chosen stake.
  Money stake() const { return _bonus.value_or(_chosenStake); }
  const std::optional<std::string>& result() const { return _result; }
  Money win() const { return _win; }
  const std::string& state() const { return _state; }
  bool isReadyForBet() const;
  bool isReadyForDraw() const { return _state == BEFORE_DRAW; }

  // Up by 50, back to 100 past 500, unchanged when the balance does not cover it.
  void increaseStake();
  // Down by 50, never below 100.
  void decreaseStake();
  // The balance, between 100 and 500.
  void betMax();
  // What the hand pays at the current stake; an unknown name pays nothing.
  Money posibleWin(const std::string& win) const;
  // Hands the whole balance over (the base collect), then the stake goes back to 100.
  void collect() override;
  // Holds or releases the card at position 0 .. 4; other positions are ignored.
  void setHold(std::size_t cardIndex, bool hold);
  // Takes the stake (not in bonus mode) and deals five cards. Ignored unless isReadyForBet, so a
  // repeated call can neither take the stake twice nor empty the deck.
  void startBet();
  // Replaces the cards not held, names the hand and fixes the win. Ignored unless isReadyForDraw.
  void draw();
  // Reports the win with the hand's name; ignored before the draw.
  void gameOver();

 private:
  // Hand name to multiplier of the stake.
  static const std::map<std::string, std::int32_t>& basePayTable();
  std::int32_t pays(const std::string& hand) const;

  std::string _state = BEFORE_BET;
  Money _chosenStake = MIN_STAKE;
  std::optional<Money> _bonus;
  std::array<Card, HAND_SIZE> _cards;
  std::optional<std::string> _result;
  Money _win;
  std::array<bool, HAND_SIZE> _holds{};
  Deck _deck;
  std::map<std::string, std::int32_t> _payTable;
};

}  // namespace vt
