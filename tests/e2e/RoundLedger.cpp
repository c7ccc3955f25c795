#include "RoundLedger.h"

namespace vt {

namespace {

long long centsOf(const GameSession::AnalyticsEvent& event, const std::string& key) {
  const auto found = event.parameters.find(key);
  return found == event.parameters.end() ? 0 : std::stoll(found->second);
}

}  // namespace

void RoundLedger::update() {
  const auto& events = _session.analytics();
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
  const long long stake = centsOf(ended, "totalBet"), win = centsOf(ended, "totalWin");
  const long long expected = _balance - stake + win, shown = centsOf(ended, "balance");
  if (shown != expected || shown < 0)
    _mismatches.push_back("round " + std::to_string(_rounds) + ": " + std::to_string(_balance) + " - " +
                          std::to_string(stake) + " + " + std::to_string(win) + " should be " +
                          std::to_string(expected) + ", the game says " + std::to_string(shown));
  _balance = shown;
}

int RoundLedger::count(const std::string& name) const {
  const auto found = _counts.find(name);
  return found == _counts.end() ? 0 : found->second;
}

}  // namespace vt
