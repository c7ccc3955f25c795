#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Clock.h"

namespace vt {

class DataStore;

// Decides when the player is offered free coins and how many: once, in the run of the very first
// start, after 10 games; and whenever more than 240 minutes have passed since the last bonus was
// taken (in this run or an earlier one). The amount is 5 % of the balance, at least 20000 and at
// most 1000000 cents, fixed when the offer is made and kept until the offer is taken.
// Times are UTC minutes (milliseconds since 1970 / 60000, fraction kept).
class FreeBonus {
 public:
  static constexpr double RUNNING_INCREMENT_TIME = 240;
  static constexpr std::int32_t FIRST_TIME_PLAYS_REQUIRED = 10;
  static constexpr double BONUS_SHARE = 0.05;
  static constexpr double MIN_BONUS = 20000;
  static constexpr double MAX_BONUS = 1000000;

  // `firstStartTime` is the current UTC minutes on the very first start and NaN on every other.
  FreeBonus(std::shared_ptr<DataStore> store, double firstStartTime);

  // The current wall clock in UTC minutes.
  static double UTCMinutes();
  // Where the wall clock is read (milliseconds since 1970, UTC); none restores the system clock.
  // Tests tie it to the virtual clock.
  static void setWallClock(std::function<Millis()> source) { _wallClock = std::move(source); }

  // The amount on offer in cents; 0 for none.
  double getCurrentCredit(double currentBalance);
  // With true the offer has been credited: counted, timed and cleared. Answers its argument.
  bool creditApplied(bool done);
  // The credit of `amount` the store did not take (its write was taken back): the offer stands
  // again as it was, and the bonus is not counted.
  void creditNotKept(double amount);
  void incrementGamesPlayed();

  static double bonusAmount(double balance);

  bool applyingBonus() const { return _applyingBonus; }
  double startUpTime() const { return _startUpTime; }
  double firstStartUpTime() const { return _firstStartUpTime; }
  double numFreeBonuses() const { return _numBonuses; }
  std::int32_t sessionGamesPlayed() const { return _sessionGamesPlayed; }
  double runningMinutes() const { return UTCMinutes() - _startUpTime; }
  static std::string currentDate();
  bool isFirstStartUp() const;

 private:
  // The stored time of the last bonus. A missing one counts as now and is stored, or no bonus could
  // ever be offered by time again; so does one later than now (with one line in the log), which
  // would hold the bonus back until then.
  double lastBonusTime();

  std::shared_ptr<DataStore> _store;
  double _firstStartUpTime;
  double _startUpTime;
  double _numBonuses = 0;
  bool _applyingBonus = false;
  double _amountOnOffer = 0;
  bool _firstRunBonusOffered = false;
  std::int32_t _sessionGamesPlayed = 0;

  static inline std::function<Millis()> _wallClock;
};

}  // namespace vt
