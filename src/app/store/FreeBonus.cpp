/*
 * Runs the free-bonus clock and the one offer that can be open at a time. The constructor settles
 * the start times, the time of the last bonus and the bonus count, in memory and in the store.
 * getCurrentCredit then opens an offer when one is due, creditApplied closes it and restarts the
 * clock, and creditNotKept opens it again when the credit was not kept.
 */
#include "app/store/FreeBonus.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "app/log/Loging.h"
#include "app/money/Money.h"
#include "app/store/DataStore.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/NumberText.h"

namespace vt {

namespace {
constexpr double MS_PER_MINUTE = 60000;
}

FreeBonus::FreeBonus(std::shared_ptr<DataStore> store, double firstStartTime) : _store(std::move(store)) {
  if (!_store) Loging::fail("FreeBonus: No datastore object");
  if (!std::isnan(firstStartTime)) {
    Loging::log("GAME STARTED FOR THE 1ST TIME ");
    _startUpTime = _firstStartUpTime = firstStartTime;
    _store->saveValue("firstStartUpTime", firstStartTime);
    // The first start counts as a bonus taken, so the timed offer also waits its full 240 minutes
    // from here.
    _store->saveValue("lastBonusTime", firstStartTime);
  } else {
    _startUpTime = UTCMinutes();
    _firstStartUpTime = _store->readQuantity("firstStartUpTime");
    // Called for its effect: a missing or future time is replaced in the store at once, not at the
    // first question about an offer.
    lastBonusTime();
  }
  _store->saveValue("startUpTime", _startUpTime);
  const double bonuses = _store->readWhole("numBonuses", 0, Money::MAX_EXACT_CENTS);
  // NaN means that no count is stored or that the stored one was refused; the count then begins
  // again at 0.
  if (std::isnan(bonuses))
    _store->saveValue("numBonuses", 0);
  else
    _numBonuses = bonuses;
  Loging::log("UTC time is " + currentDate());
}

double FreeBonus::UTCMinutes() {
  const Millis ms = _wallClock ? _wallClock()
                               : std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
  return static_cast<double>(ms) / MS_PER_MINUTE;
}

double FreeBonus::lastBonusTime() {
  const double last = _store->readQuantity("lastBonusTime");
  const double now = UTCMinutes();
  if (last <= now) return last;  // false for NaN
  if (std::isnan(last)) {
    Loging::log("No time of the last free bonus is stored; the bonus clock starts now");
  } else {
    // A forged time, or one taken while the system clock was ahead: it would hold the bonus back
    // until then. The store keeps it apart when the new time is written.
    Loging::log("Stored lastBonusTime of " + numberText(last) + " is later than now; the bonus clock starts now");
    _store->localData().refuse("lastBonusTime", "later than the time it was read");
  }
  _store->saveValue("lastBonusTime", now);
  return now;
}

// A balance of 1000000 cents gives 50000; 300000 would give 15000 and is raised to 20000; 30000000
// would give 1500000 and is cut to 1000000.
double FreeBonus::bonusAmount(double balance) { return std::clamp(balance * BONUS_SHARE, MIN_BONUS, MAX_BONUS); }

double FreeBonus::getCurrentCredit(double currentBalance) {
  // An open offer keeps its amount, whatever the balance has become since.
  if (_applyingBonus) return _amountOnOffer;
  // On the very first start both times are set from one value, so exact equality holds. An
  // unreadable first time is NaN, which equals nothing, and the run is not taken for the first.
  const bool firstRun = _startUpTime == _firstStartUpTime;
  const bool firstRunRule = firstRun && _sessionGamesPlayed >= FIRST_TIME_PLAYS_REQUIRED && !_firstRunBonusOffered;
  // The wait must be exceeded: with a last bonus at 1000, minute 1240 offers nothing yet.
  if (firstRunRule || UTCMinutes() > lastBonusTime() + RUNNING_INCREMENT_TIME) {
    // Set only by the first-run rule, so a timed offer made before the tenth game does not use
    // that bonus up.
    if (firstRunRule) _firstRunBonusOffered = true;
    _applyingBonus = true;
    _amountOnOffer = bonusAmount(currentBalance);
  }
  return _applyingBonus ? _amountOnOffer : 0;
}

bool FreeBonus::creditApplied(bool done) {
  if (!done) return done;
  ++_numBonuses;
  _store->saveValue("numBonuses", _numBonuses);
  _store->saveValue("lastBonusTime", UTCMinutes());
  _applyingBonus = false;
  _amountOnOffer = 0;
  return done;
}

// Puts right the members only and writes nothing. The amount comes from the caller because
// creditApplied has already cleared it.
void FreeBonus::creditNotKept(double amount) {
  --_numBonuses;
  _applyingBonus = true;
  _amountOnOffer = amount;
}

void FreeBonus::incrementGamesPlayed() {
  // The count starts at 0 with each object and the stored one is not read back here, so games of
  // earlier runs do not count.
  ++_sessionGamesPlayed;
  _store->saveValue("sessionGamesPlayed", _sessionGamesPlayed);
}

std::string FreeBonus::currentDate() {
  const auto seconds = static_cast<std::time_t>(std::floor(UTCMinutes() * 60));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y UTC", &utc);
  return text;
}

bool FreeBonus::isFirstStartUp() const {
  const double difference = _startUpTime - _firstStartUpTime;
  return !std::isnan(difference) && std::trunc(difference) == 0;
}

}  // namespace vt
