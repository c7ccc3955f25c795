#pragma once
#include <map>
#include <string>
#include <vector>

#include "GameSession.h"

namespace vt {

// Follows the money of a session round by round through its analytics events. Each "Game Ended"
// must show the balance of the round before it (or of the start), less the round's stake, plus
// the round's win, bonus and gamble included; free coins taken between rounds ("Free Bonus") add
// to it. The balance never goes below zero.
//
// The free coins are 5 % of the balance, not rounded, so the balance may carry a fraction of a
// cent; the events show it as it is, and the ledger holds each round's balance to the exact sum.
class RoundLedger {
 public:
  explicit RoundLedger(const GameSession& session) : _session(session) {}

  // Reads the events written since the last call and checks each new round.
  void update();

  int rounds() const { return _rounds; }
  // How many events of that name were read.
  int count(const std::string& name) const;
  // The balance in cents after the last round read (or at the start, or after free coins).
  double balance() const { return _balance; }
  // A line for each round whose figures did not add up.
  const std::vector<std::string>& mismatches() const { return _mismatches; }

 private:
  void round(const GameSession::AnalyticsEvent& ended);

  const GameSession& _session;
  std::size_t _read = 0;
  int _rounds = 0;
  double _balance = -1;
  std::map<std::string, int> _counts;
  std::vector<std::string> _mismatches;
};

}  // namespace vt
