/*
 * Drives the live flow engine through whole rounds on a virtual clock and a memory store, and
 * checks the balance, the level, the jackpots, the current game and the stored record after each
 * step. The current maths takes a stake, decides a win or reports a result; the engine answers by
 * crediting, writing and moving to the next game. A report can replace the current maths, so the
 * tests ask the engine for it again. Values are read as the store holds them or as last flushed to
 * the device, and several tests rest on the difference.
 */
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "app/events/BetFinishedEvent.h"
#include "app/flow/FlowFixture.h"
#include "platform/core/Random.h"

namespace vt::testing {
namespace {

class AppMathsTest : public FlowFixture {};

// A report credits the win while the finishing maths is still current, then puts the next game's
// maths in place and sends the finish event. With 500 won on 20000, both listeners must see 20500,
// the first from the old maths and the second from the new one.
TEST_F(AppMathsTest, CreditComesBeforeFinishAndBothSeeTheNextGame) {
  start(20000);
  struct Seen {
    std::string type;
    std::string game;
    double balance;
    GameMaths* maths;
  };
  std::vector<Seen> seen;
  for (const auto* type : {&BalanceChangedEvent::BALANCE_CHANGED, &GameFinishedEvent::GAME_FINISHED})
    app->addEventListener(*type, [&](Event& e) {
      seen.push_back({e.type(), app->gameName(), app->maths()->balance().value(), app->maths().get()});
    });
  GameMaths* slotMaths = app->maths().get();
  // A weak pointer, so that the test itself does not keep the finished maths alive and hide when
  // the engine lets go of it.
  std::weak_ptr<GameMaths> oldMaths = app->maths();

  report("ThreeBonusSymbol", 500);

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].type, "BALANCE_CHANGED");
  // The game name has already moved on when the credit is seen, although the maths is still the
  // old one.
  EXPECT_EQ(seen[0].game, "SubAdvancedPick2");
  EXPECT_EQ(seen[0].maths, slotMaths) << "the credit goes to the finishing maths";
  EXPECT_EQ(seen[0].balance, 20500);
  EXPECT_EQ(seen[1].type, "GAME_FINISHED");
  EXPECT_EQ(seen[1].game, "SubAdvancedPick2");
  EXPECT_NE(seen[1].maths, slotMaths) << "the next game's maths is in place";
  EXPECT_EQ(seen[1].balance, 20500);
  // The stake carried over is the slot game's total bet and lines.
  EXPECT_EQ(app->maths()->totalStake()->value(), 900);
  EXPECT_EQ(app->maths()->betLines(), 9);
  EXPECT_EQ(app->maths()->progressiveJackpots().size(), 2u);
  // The finished maths is dropped only at the end of the tick.
  EXPECT_FALSE(oldMaths.expired());
  sched.tick();
  EXPECT_TRUE(oldMaths.expired());
  EXPECT_EQ(stored("balance"), 20500);
}

TEST_F(AppMathsTest, WhatTheOpenRoundOwesIsStoredWithTheBalanceFromTheStakeToTheCredit) {
  start(20000);
  EXPECT_EQ(app->maths()->gameName(), "MainSlots");
  struct Step {
    const char* what;
    std::function<void()> act;
    double balance, owes;
    bool writes;
  };
  // The stake is written with the outcome it pays for: until the stops are drawn the device keeps
  // the balance before it.
  const Step steps[] = {
      {"the stake is taken", [&] { slots()->removeStake(Money(90)); }, 20000, 0, false},
      {"the stops decide a win", [&] { slots()->decideWin(Money(250)); }, 19910, 250, true},
      {"the report credits it", [&] { report("ThreeInARow", 250); }, 20160, 0, true},
      {"the round goes to the gamble", [&] { app->maths()->showBigWinBonus(Money(250)); }, 20160, 0, true},
      {"a card loses the stake", [&] { app->maths()->decideWin(Money(-250)); }, 20160, -250, true},
      {"the gamble reports the loss", [&] { report("NoWin", -250); }, 19910, 0, true},
  };
  // The amounts follow from one another: 20000 less the stake of 90 is 19910, the win of 250 makes
  // 20160, and the lost gamble takes it back to 19910. Between a decision and its report the
  // balance stays put and the difference stands in roundOwes, so balance plus owed is what the
  // round would settle to at that moment.
  for (const Step& step : steps) {
    const int commits = memory->commits();
    step.act();
    EXPECT_EQ(memory->flushed().at("balance"), step.balance) << step.what;
    EXPECT_EQ(memory->flushed().contains("roundOwes") ? memory->flushed().at("roundOwes") : 0, step.owes) << step.what;
    EXPECT_EQ(memory->commits(), commits + (step.writes ? 1 : 0)) << step.what << ": one write per decision";
  }
  // Every maths the flow builds knows its game, also the one handed back to the slot game.
  EXPECT_EQ(app->gameName(), "MainSlots");
  EXPECT_EQ(app->maths()->gameName(), "MainSlots");
}

// A decision the device did not take is taken back out of the store and the maths is told, so
// that the game calls it off; the poll tries the store again, and once a write goes through the
// maths (and the slot screen, through the status events) knows that saving works again.
TEST_F(AppMathsTest, ADecisionTheStoreDidNotTakeIsToldToTheMathsUntilAPollWrites) {
  start(20000);
  int statusEvents = 0;
  app->maths()->addEventListener(BalanceChangedEvent::BALANCE_CHANGED, [&](Event&) { ++statusEvents; });
  store->saveValue("progressive", 130000);
  memory->setFlushFailure("database is locked");
  // The stake of 900 is taken and staged as owed. The flush of the decision then fails, so the
  // 130500 must not remain in the store as owed, and the jackpot must not go back to 50000.
  slots()->removeStake(Money(900));
  slots()->decideWin(Money(130500), Money(50000), "FiveJackpotSymbol");
  EXPECT_FALSE(app->maths()->recordKept());
  EXPECT_EQ(stored("roundOwes"), 900) << "the staged stake, not the decision";
  EXPECT_EQ(stored("progressive"), 130000) << "the jackpot does not start again";
  // Calling the round off needs the state from before the stake, here the 20000 that the store
  // must show again with nothing owed.
  GameMaths::RoundState beforeStake;
  beforeStake.balance = Money(20000);
  slots()->callOffRound(beforeStake);
  EXPECT_FALSE(app->isInBet());
  EXPECT_EQ(stored("balance"), 20000);
  EXPECT_EQ(stored("roundOwes"), 0);
  sched.advance(app->pollInterval());
  EXPECT_FALSE(app->maths()->recordKept()) << "the store still fails";
  memory->setFlushFailure(std::nullopt);
  // Counted afresh, so that only the events of the poll that gets its write through are counted,
  // not any sent earlier.
  statusEvents = 0;
  sched.advance(app->pollInterval());
  EXPECT_TRUE(app->maths()->recordKept());
  EXPECT_EQ(statusEvents, 1) << "the screen shows its controls again";
  EXPECT_EQ(memory->flushed().at("balance"), 20000);
  EXPECT_EQ(memory->flushed().at("roundOwes"), 0);
}

// The win is written with the pool it pays, which the store keeps as its jackpot until the
// round's booking starts it again.
TEST_F(AppMathsTest, AWonJackpotIsNamedWithTheWinAndStartsAgainWithTheBooking) {
  start(20000);
  slots()->updateProgressive(Money(130000), 0, 0);
  slots()->removeStake(Money(900));
  const int flushes = memory->flushCount();
  slots()->decideWin(Money(130500), Money(50000));
  EXPECT_EQ(memory->flushCount(), flushes + 1) << "one write";
  EXPECT_EQ(memory->flushed().at("roundOwes"), 130500);
  EXPECT_EQ(memory->flushed().at("roundJackpot"), 130000);
  EXPECT_EQ(memory->flushed().at("progressive"), 130000);
  slots()->decideWin(Money(130500), Money(50000));
  EXPECT_EQ(memory->flushCount(), flushes + 1) << "the same decision again writes nothing";
  slots()->addWin(Money(130500));
  EXPECT_EQ(memory->flushed().at("balance"), 19100 + 130500);
  EXPECT_EQ(memory->flushed().at("roundJackpot"), 0);
  EXPECT_EQ(memory->flushed().at("progressive"), 50000) << "the booking starts the pool again";
}

TEST_F(AppMathsTest, AStartSettlesWhatTheLastRunLeftOwed) {
  struct Case {
    const char* name;
    double balance;
    std::optional<double> owes;
    double settled;
  };
  // What is owed is added to the balance: 19910 and 90 give back 20000, 20160 and -250 give 19910.
  // For the damaged record, 100 and -500 would fall below zero, so the balance stays at 100.
  const Case cases[] = {
      {"nothing recorded", 20000, std::nullopt, 20000},
      {"nothing owed", 20000, 0, 20000},
      {"a stake never drawn", 19910, 90, 20000},
      {"a decided win", 19910, 250, 20160},
      {"a decided loss", 20160, -250, 19910},
      // A loss beyond the balance is no record of this game: kept aside, not booked.
      {"a damaged record", 100, -500, 100},
  };
  for (const Case& c : cases) {
    std::map<std::string, double> stored{{"balance", c.balance}};
    if (c.owes) stored["roundOwes"] = *c.owes;
    auto device = std::make_shared<MemoryStore>(stored);
    EXPECT_EQ(settledStart(device), c.settled) << c.name;
    EXPECT_EQ(device->flushed().at("balance"), c.settled) << c.name;
    if (c.owes && *c.owes != 0) {
      EXPECT_EQ(device->flushed().contains("roundOwes") ? device->flushed().at("roundOwes") : 0, 0) << c.name;
    }
    // The second start uses the same device: if the settled amount were still owed there, the 250
    // of the decided win would be credited again and give 20410.
    EXPECT_EQ(settledStart(device), c.settled) << c.name << ": once only";
  }
}

TEST_F(AppMathsTest, FollowsTheFlowAndTracksTheRound) {
  start(20000);
  struct Step {
    const char* result;
    double win;
    const char* next;
    bool newBonusGame;
    double totalWin;
  };
  // Each row starts from the game the row before it led to, so the order matters. The
  // new-bonus-game flag is false on leaving the slot game and when a game leads to itself, and
  // true on each other move here.
  const Step steps[] = {
      {"ThreeBonusSymbol", 100, "SubAdvancedPick2", false, 100},
      {"TwoWins", 400, "MainSlots", true, 500},
      {"ShowHelp", 0, "SubSimpleScreen13", false, 500},
      {"Button2", 0, "SubSimpleScreen15", true, 500},
      {"Button1", 0, "SubSimpleScreen4", true, 500},
      {"Button3", 0, "SubSimpleScreen4", false, 500},
      {"BackKey", 0, "MainSlots", true, 500},
      {"BigWin", 0, "SubAdvancedPick3", false, 500},
      {"NineWins", 900, "SubAdvancedPick3", false, 1400},
      {"EightWins", 800, "MainSlots", true, 2200},
  };
  double balance = 20000;
  for (const auto& s : steps) {
    report(s.result, s.win);
    balance += s.win;
    EXPECT_EQ(app->gameName(), s.next) << s.result;
    EXPECT_EQ(app->isNewBonusGame(), s.newBonusGame) << s.result;
    EXPECT_EQ(app->totalWin().value(), s.totalWin) << s.result;
    EXPECT_EQ(app->maths()->balance().value(), balance) << s.result;
    EXPECT_EQ(app->maths()->isDefaultGame(), std::string(s.next) == "MainSlots") << s.result;
    sched.tick();
  }
  EXPECT_TRUE(app->lastResultWasBigWin()) << "set by BigWin and kept through the gamble";
  double roundWin = -1;
  app->addEventListener(BetFinishedEvent::BET_FINISHED,
                        [&](Event& e) { roundWin = e.as<BetFinishedEvent>().totalWin().value(); });
  app->roundOver();
  EXPECT_EQ(roundWin, 2200);
  EXPECT_EQ(app->totalWin().value(), 0);
  EXPECT_FALSE(app->lastResultWasBigWin());
}

TEST_F(AppMathsTest, BonusStakeGoesToThePickGamesButNeverToTheSlotGame) {
  start(20000);
  app->maths()->showBigWinBonus(Money(4500));
  std::optional<double> bonus;
  app->addEventListener(GameFinishedEvent::GAME_FINISHED,
                        [&](Event& e) { bonus = e.as<GameFinishedEvent>().bonusWin().value(); });
  report("NoWin", -4500);
  ASSERT_TRUE(bonus);
  EXPECT_EQ(*bonus, -4500) << "the event passed on is the game's own";
  EXPECT_EQ(app->gameName(), "MainSlots");
}

TEST_F(AppMathsTest, LevelFollowsTheBalanceUpToTwenty) {
  struct Case {
    double balance;
    std::int32_t level;
  };
  // The amounts sit on both sides of a threshold: 34999 is still level 1 and 35000 is level 2.
  // Balances far beyond the last threshold stay at level 20, and a negative one counts as level 1.
  const Case cases[] = {{0, 1},          {34999, 1},  {35000, 2},    {49999.99, 2},  {10000000, 9},
                        {99999999999, 19}, {1e11, 20}, {1e15, 20},    {-5, 1}};
  for (const auto& c : cases) {
    start(c.balance);
    EXPECT_EQ(app->gameLevel(), c.level) << c.balance;
    EXPECT_EQ(app->maths()->gameLevel(), c.level) << c.balance;
    EXPECT_EQ(app->maths()->maxNumGameLevels(), 21);
    // Level 20 has no level above it and so no upper limit, which reads as not a number; each
    // lower level ends at the balance where the next begins.
    if (c.level == 20) {
      EXPECT_TRUE(std::isnan(app->maths()->currentGameLevelMaxBalance()));
      EXPECT_EQ(app->maths()->currentGameLevelMinBalance(), 1e11 + 1);
    } else {
      EXPECT_EQ(app->maths()->currentGameLevelMaxBalance(), *app->levelToBalance(c.level + 1));
    }
    EXPECT_EQ(app->maths()->gameLevelDesc(), app->gameLevelDescriptions()[c.level]);
  }
  // Each case gets a new engine on the same store, so the 20 stored earlier is still there after
  // the last case ran at level 1.
  EXPECT_EQ(stored("gameLevel"), 20) << "the stored level only ever rose";
}

TEST_F(AppMathsTest, NoLevelChangeInABonusGameOrWithFreeSpinsLeft) {
  start(20000);
  report("ThreeBonusSymbol", 20000);  // credited while the pick game is current
  EXPECT_EQ(app->gameLevel(), 1);
  report("NoWin", 0);  // back on the slot game: the next balance change counts
  EXPECT_EQ(app->gameLevel(), 2);

  // Set before the report, because the factory reads it when it builds the next slot maths.
  nextFreeSpins = 3;
  report("NoWin", 0);  // the new slot maths has free spins left
  ASSERT_EQ(app->maths()->freeSpins(), 3);
  app->maths()->serverSetsBalance(Money(1e9));
  EXPECT_EQ(app->gameLevel(), 2);
  slots()->spinsLeft = 0;
  app->maths()->serverSetsBalance(Money(1e9));
  EXPECT_EQ(app->gameLevel(), 15);
}

TEST_F(AppMathsTest, LostGambleSetsTheLevelFromTheBalance) {
  start(60000);
  ASSERT_EQ(app->gameLevel(), 3);
  ASSERT_EQ(stored("gameLevel"), 3);
  app->maths()->showBigWinBonus(Money(25000));
  report("NoWin", -25000);  // the gamble is lost: 35000 left
  EXPECT_EQ(app->gameLevel(), 2);
  EXPECT_EQ(app->lastGameLevel(), 2);
  EXPECT_EQ(app->maths()->lastGameLevel(), 2);
  EXPECT_EQ(stored("gameLevel"), 2) << "the stored level falls with it";
  app->maths()->removeStake(Money(1));  // still after the loss: the level follows the balance down
  EXPECT_EQ(app->gameLevel(), 1);
  // 34999 and 200000 make 234999, which is level 4. Taking the 200000 off again leaves 34999, a
  // level 1 balance, but after a win the level no longer falls.
  report("NoWin", 200000);  // a finished game with a win ends the reset rule
  EXPECT_EQ(app->gameLevel(), 4);
  app->maths()->removeStake(Money(200000));
  EXPECT_EQ(app->gameLevel(), 4) << "otherwise the level only rises";
}

// The drift goes out with the next write, never with a write of its own, and never while a round
// is open: the round's own record holds the pool then.
TEST_F(AppMathsTest, JackpotsDriftEveryPollAndTheFirstIsKeptForTheNextWriteBetweenRounds) {
  struct Case {
    const char* name;
    bool spin;
    bool roundOver;
    bool helpScreen;
    bool freeSpinMode;
    double increment;
    bool kept;
  };
  // A spin since the last poll makes the step ten times as large: 590 against 59, and 500 against
  // 50 on the help screen. Free-spin mode stops the drift altogether, while an open round lets the
  // jackpots grow and only stops the first from being kept for the store.
  const Case cases[] = {
      {"spin since last poll", true, true, false, false, 590, true},
      {"no spin since last poll", false, false, false, false, 59, true},
      {"help screen, no slot maths", true, true, true, false, 500, true},
      {"help screen, no spin", false, false, true, false, 50, true},
      {"free-spin mode", true, true, false, true, 0, false},
      {"a round is open", true, false, false, false, 590, false},
  };
  for (const auto& c : cases) {
    start(20000);
    memory->remove("progressive");
    memory->flush();
    slots()->totalBet = Money(1800);
    slots()->freeSpinMode = c.freeSpinMode;
    if (c.spin) app->maths()->dispatchEvent(Event(AppMaths::REQUEST_SPIN));
    if (c.roundOver) app->roundOver();
    if (c.helpScreen) report("ShowHelp");
    ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<double>{0.9999999, 0.9999999}));
    const int commits = memory->commits();
    // One unit short of 10000 nothing has moved yet; the next unit brings the poll that adds the
    // increment.
    sched.advance(9999);
    EXPECT_EQ(app->maths()->progressiveJackpots()[0].value(), 100000) << c.name;
    sched.advance(1);
    EXPECT_EQ(app->maths()->progressiveJackpots()[0].value(), 100000 + c.increment) << c.name;
    EXPECT_EQ(app->maths()->progressiveJackpots()[1].value(), 3000 + c.increment) << c.name;
    EXPECT_EQ(memory->commits(), commits) << c.name << ": the poll writes nothing itself";
    if (c.kept)
      EXPECT_EQ(stored("progressive"), 100000 + c.increment) << c.name;
    else
      EXPECT_TRUE(std::isnan(stored("progressive"))) << c.name;
    // Saving an unrelated value causes a write, which must carry the waiting jackpot along, and
    // must not create one where nothing was kept.
    store->saveValue("volume", 1);
    EXPECT_EQ(memory->flushed().contains("progressive"), c.kept) << c.name << ": the next write takes it";
  }
}

TEST_F(AppMathsTest, EmptyTranslationFileIsDoneAtOnce) {
  start(100);
  bool done = false;
  // The event comes within the call, so the listener has to be in place before it, and no tick is
  // needed.
  app->addEventListener(AppMaths::TRANSLATIONS_DONE, [&](Event&) { done = true; });
  app->translationsLoad();
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace vt::testing
