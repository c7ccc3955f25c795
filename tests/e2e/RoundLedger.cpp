/*
 * Rebuilds a session's balance from its analytics events, in order, so that each ended round is
 * checked against a sum carried forward independently of the balance the game reports.
 */
#include "RoundLedger.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace vt {

namespace {

// A missing key counts as 0; a value that does not start with a number makes std::stod throw.
double centsOf(const GameSession::AnalyticsEvent& event, const std::string& key) {
  const auto found = event.parameters.find(key);
  return found == event.parameters.end() ? 0 : std::stod(found->second);
}

// At the stream's default 6 digits, 123456789 would read 1.23457e+08.
std::string text(double cents) {
  std::ostringstream out;
  out << std::setprecision(15) << cents;
  return out.str();
}

}  // namespace

void RoundLedger::update() {
  const auto& events = _session.analytics();
  // _read outlasts the call, so no event is counted twice.
  for (; _read < events.size(); ++_read) {
    const auto& event = events[_read];
    ++_counts[event.name];
    if (event.name == "Game Loaded")
      _balance = centsOf(event, "balance");
    else if (event.name == "Free Bonus")
      _balance += centsOf(event, "freeBonus");
    else if (event.name == "Game Ended")
      round(event);
  }
}

void RoundLedger::round(const GameSession::AnalyticsEvent& ended) {
  ++_rounds;
  const double stake = centsOf(ended, "totalBet"), win = centsOf(ended, "totalWin");
  const double expected = _balance - stake + win, shown = centsOf(ended, "balance");
  // The same sums in another order may differ in their last bits, never by a millionth of a cent.
  if (std::abs(shown - expected) > 1e-6 || shown < 0)
    _mismatches.push_back("round " + std::to_string(_rounds) + ": " + text(_balance) + " - " + text(stake) + " + " +
                          text(win) + " should be " + text(expected) + ", the game says " + text(shown));
  // Carries the computed sum, not the shown one: a lasting error of 10 cents is reported again in
  // each later round.
  _balance = expected;
}

int RoundLedger::count(const std::string& name) const {
  const auto found = _counts.find(name);
  return found == _counts.end() ? 0 : found->second;
}

}  // namespace vt
