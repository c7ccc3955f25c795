/*
 * Checks when a free bonus falls due, how large it is and what is kept in the store about it. Each
 * test builds a FreeBonus over an in-memory store, moves a virtual clock or plays games, asks for
 * the current credit and then reads back what was flushed. A restart is played by building a
 * second FreeBonus over the same store, so whatever the new object knows has come through the
 * stored values.
 */
#include "app/store/FreeBonus.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/store/DataStore.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Clock.h"
#include "platform/store/MemoryStore.h"

namespace vt {
namespace {

constexpr Millis MINUTE = 60000;
// A wall-clock start on a whole minute, so that minute arithmetic is exact.
constexpr Millis EPOCH_START = 28'000'000 * MINUTE;

// The wall clock follows a virtual clock; the store lives in memory and survives "restarts".
class FreeBonusTest : public ::testing::Test {
 protected:
  // Time moves only when a test advances this clock, so limits can be met to the millisecond.
  VirtualClock clock;
  LogCapture logs;
  // Shared with the DataStore, so a test can read the flushed values behind its back and hand the
  // same contents to the next start.
  std::shared_ptr<MemoryStore> memory = std::make_shared<MemoryStore>();
  std::shared_ptr<DataStore> store = std::make_shared<DataStore>(memory);

  // The wall clock hook is static and the lambda holds this fixture, so TearDown has to clear it
  // before the fixture is destroyed.
  void SetUp() override { FreeBonus::setWallClock([this] { return EPOCH_START + clock.now(); }); }
  void TearDown() override { FreeBonus::setWallClock(nullptr); }

  // A real time as second argument marks the very first start, while NaN in laterStart marks any
  // start after it.
  std::unique_ptr<FreeBonus> firstStart() { return std::make_unique<FreeBonus>(store, FreeBonus::UTCMinutes()); }
  std::unique_ptr<FreeBonus> laterStart() { return std::make_unique<FreeBonus>(store, std::nan("")); }
};

TEST_F(FreeBonusTest, AmountIsFivePercentClampedAndUnrounded) {
  struct Case {
    double balance;
    double amount;
  };
  // Five percent of 400000 is exactly the floor of 20000, and of 20000000 exactly the ceiling of
  // 1000000. Below and above these the amount stays put: 30000000 would give 1500000 but gets
  // 1000000. 500010 gives 25000.5, so the half is kept.
  const Case cases[] = {{0, 20000},       {100000, 20000},     {400000, 20000},   {1000000, 50000},
                        {500010, 25000.5}, {20000000, 1000000}, {30000000, 1000000}};
  for (const auto& c : cases) EXPECT_EQ(FreeBonus::bonusAmount(c.balance), c.amount) << c.balance;
}

TEST_F(FreeBonusTest, TimeRuleOffersOnlyAfterMoreThan240Minutes) {
  auto bonus = firstStart();
  EXPECT_EQ(bonus->getCurrentCredit(100000), 0);
  clock.advance(240 * MINUTE);
  EXPECT_EQ(bonus->getCurrentCredit(100000), 0) << "exactly 240 minutes";
  // The limit is strict: one millisecond past 240 minutes is enough, which also shows that
  // UTCMinutes keeps fractions of a minute.
  clock.advance(1);
  EXPECT_EQ(bonus->getCurrentCredit(100000), 20000) << "240 minutes and 1 ms";
  EXPECT_EQ(bonus->getCurrentCredit(30000000), 20000) << "the amount is fixed while the offer is pending";
  // Declining changes nothing, so the same 20000 is still on offer afterwards.
  EXPECT_TRUE(bonus->creditApplied(false) == false);
  EXPECT_EQ(bonus->getCurrentCredit(30000000), 20000) << "not taken: still on offer";
  EXPECT_TRUE(bonus->creditApplied(true));
  EXPECT_EQ(bonus->numFreeBonuses(), 1);
  // Taking the bonus writes both the count and the new starting time through to the store, which
  // is what the restart below relies on.
  EXPECT_EQ(memory->flushed().at("numBonuses"), 1);
  EXPECT_EQ(memory->flushed().at("lastBonusTime"), FreeBonus::UTCMinutes());
  EXPECT_EQ(bonus->getCurrentCredit(30000000), 0);
  clock.advance(240 * MINUTE);
  EXPECT_EQ(bonus->getCurrentCredit(30000000), 0);

  // The clock keeps running across a restart.
  bonus = laterStart();
  EXPECT_EQ(bonus->numFreeBonuses(), 1);
  EXPECT_EQ(bonus->getCurrentCredit(30000000), 0);
  clock.advance(1);
  // A new offer is worked out from the balance of the moment, here the capped 1000000, and no
  // longer from the 20000 fixed for the earlier offer.
  EXPECT_EQ(bonus->getCurrentCredit(30000000), 1000000);
}

TEST_F(FreeBonusTest, FirstRunBonusAfterTenGamesOnlyInTheFirstRun) {
  auto bonus = firstStart();
  EXPECT_TRUE(bonus->isFirstStartUp());
  // The clock stands still here, so only the count of games can bring an offer. Nine games are not
  // enough, the tenth is.
  for (int game = 1; game <= 9; ++game) {
    bonus->incrementGamesPlayed();
    EXPECT_EQ(bonus->getCurrentCredit(200000), 0) << game;
  }
  bonus->incrementGamesPlayed();
  // Five percent of 200000 is 10000, which the floor raises to 20000.
  EXPECT_EQ(bonus->getCurrentCredit(200000), 20000);
  EXPECT_EQ(memory->flushed().at("sessionGamesPlayed"), 10);
  bonus->creditApplied(true);
  for (int game = 0; game < 20; ++game) bonus->incrementGamesPlayed();
  EXPECT_EQ(bonus->getCurrentCredit(200000), 0) << "the first-run bonus comes once";

  // A restart before the tenth game ends the first-run chance; the time rule still counts from
  // the first start.
  memory = std::make_shared<MemoryStore>();
  // The DataStore still holds the old memory, so it must be rebuilt before the next start, or the
  // earlier values would be read again.
  store = std::make_shared<DataStore>(memory);
  bonus = firstStart();
  for (int game = 0; game < 5; ++game) bonus->incrementGamesPlayed();
  clock.advance(MINUTE);
  bonus = laterStart();
  EXPECT_FALSE(bonus->isFirstStartUp());
  for (int game = 0; game < 10; ++game) bonus->incrementGamesPlayed();
  EXPECT_EQ(bonus->getCurrentCredit(200000), 0);
  // Together with the minute before the restart this makes 240 minutes and 1 ms since the first
  // start.
  clock.advance(239 * MINUTE + 1);
  EXPECT_EQ(bonus->getCurrentCredit(200000), 20000);
}

TEST_F(FreeBonusTest, MissingOrDamagedLastBonusTimeStartsTheClockNow) {
  // NaN stands for a missing entry and is never written to the store; the other two values are
  // stored as they are.
  for (const double damaged : {std::nan(""), -1.0, std::numeric_limits<double>::infinity()}) {
    std::map<std::string, double> earlier{{"firstStartUpTime", FreeBonus::UTCMinutes()}, {"numBonuses", 2}};
    if (!std::isnan(damaged)) earlier["lastBonusTime"] = damaged;
    memory = std::make_shared<MemoryStore>(earlier);
    store = std::make_shared<DataStore>(memory);
    // The first start now lies 1000 minutes back. If the clock fell back on that time, a bonus
    // would be due at once instead of the 0 expected below.
    clock.advance(1000 * MINUTE);
    auto bonus = laterStart();
    EXPECT_EQ(memory->flushed().at("lastBonusTime"), FreeBonus::UTCMinutes()) << damaged;
    EXPECT_EQ(bonus->getCurrentCredit(100000), 0) << damaged;
    clock.advance(240 * MINUTE + 1);
    EXPECT_EQ(bonus->getCurrentCredit(100000), 20000) << damaged << ": the bonus is not lost for good";
    // The count stays at the stored 2, because an offer that has not been taken is not counted.
    EXPECT_EQ(bonus->numFreeBonuses(), 2);
  }
}

// A time of the last bonus later than now (forged, or taken while the system clock was ahead)
// would hold the bonus back until then: it is treated as a damaged one, with one line in the log,
// and kept apart in the store when the new time is written.
TEST_F(FreeBonusTest, ALastBonusTimeLaterThanNowStartsTheClockNowAndIsKeptApart) {
  // The smallest step is 60 ms, so even a slight lead over the present counts as later than now.
  for (const double minutesAhead : {0.001, 300.0, 1e9}) {
    SCOPED_TRACE(minutesAhead);
    const double now = FreeBonus::UTCMinutes(), ahead = now + minutesAhead;
    memory = std::make_shared<MemoryStore>(std::map<std::string, double>{
        {"firstStartUpTime", now - 5000}, {"lastBonusTime", ahead}, {"numBonuses", 2}});
    store = std::make_shared<DataStore>(memory);
    // A fresh capture for each round, so the count of lines below covers this one start.
    LogCapture captured;
    auto bonus = laterStart();
    EXPECT_EQ(memory->flushed().at("lastBonusTime"), now);
    // Stops the test here if nothing was set aside, since the next lines read the first element.
    ASSERT_EQ(memory->setAsideFlushed().size(), 1u);
    EXPECT_EQ(memory->setAsideFlushed()[0].key, "lastBonusTime");
    EXPECT_EQ(memory->setAsideFlushed()[0].value, ahead);
    std::size_t said = 0;
    // Adds one for each line that names the key, however often the line names it.
    for (const auto& line : captured.lines()) said += line.find("lastBonusTime") != std::string::npos;
    EXPECT_EQ(said, 1u);
    EXPECT_TRUE(captured.contains("is later than now; the bonus clock starts now"));
    EXPECT_EQ(bonus->getCurrentCredit(100000), 0);
    clock.advance(240 * MINUTE + 1);
    EXPECT_EQ(bonus->getCurrentCredit(100000), 20000) << "offered 240 minutes from now, not from then";
  }
}

TEST_F(FreeBonusTest, FirstStartStoresTheTimesAndNoStoreIsFatal) {
  auto bonus = firstStart();
  const double now = FreeBonus::UTCMinutes();
  EXPECT_EQ(memory->flushed().at("firstStartUpTime"), now);
  EXPECT_EQ(memory->flushed().at("lastBonusTime"), now);
  EXPECT_EQ(memory->flushed().at("startUpTime"), now);
  EXPECT_EQ(memory->flushed().at("numBonuses"), 0);
  EXPECT_TRUE(logs.contains("GAME STARTED FOR THE 1ST TIME "));
  clock.advance(90 * MINUTE);
  EXPECT_EQ(bonus->runningMinutes(), 90);
  // A missing store must stop the constructor with an exception, after the reason has been logged.
  EXPECT_THROW(FreeBonus(nullptr, now), FatalError);
  EXPECT_TRUE(logs.contains("!!!!!!!!FreeBonus: No datastore object"));
}

}  // namespace
}  // namespace vt
