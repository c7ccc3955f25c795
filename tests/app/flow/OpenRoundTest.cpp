// The open round as the flow engine keeps it: with every save, beside the balance, the win the
// round has decided and the play it still owes (the current game's own record, and the game a
// decided outcome leads to); and at the next start, the booking of what was decided, once, and
// the owed play handed back to the games.
#include <map>
#include <string>
#include <vector>

#include "app/flow/FlowFixture.h"

namespace vt::testing {
namespace {

class OpenRoundTest : public FlowFixture {
 protected:
  double flushed(const std::string& key) {
    const auto found = memory->flushed().find(key);
    return found == memory->flushed().end() ? -1 : found->second;
  }
};

TEST_F(OpenRoundTest, EverySaveWritesWhatTheRoundStillOwes) {
  start(20000);
  struct Step {
    const char* what;
    std::function<void()> act;
    std::map<std::string, double> stored;
  };
  const Step steps[] = {
      {"the stake is taken: it is written with the stops it pays for",
       [&] { slots()->removeStake(Money(900)); },
       {{"balance", 20000}, {"roundOwes", 0}}},
      {"the stops award free spins and lead to the bonus game",
       [&] {
         slots()->record = {{"freeSpins", 10}, {"stake", 100}};
         slots()->decideWin(Money(250), std::nullopt, "ThreeBonusSymbol");
       },
       {{"balance", 19100}, {"roundOwes", 250}, {"open.MainSlots", 1}, {"open.MainSlots.freeSpins", 10}, {"open.MainSlots.stake", 100},
        {"owed.SubAdvancedPick2", 1}, {"owed.SubAdvancedPick2.stake", 900}}},
      {"the report credits the win; the bonus game begins with its own record",
       [&] { report("ThreeBonusSymbol", 250); },
       {{"balance", 19350}, {"roundOwes", 0}, {"open.MainSlots", 1}, {"owed.SubAdvancedPick2", 0},
        {"open.SubAdvancedPick2", 1}, {"open.SubAdvancedPick2.picks", 0}}},
      {"the bonus game's first pick",
       [&] {
         owing()->record = {{"picks", 1}};
         owing()->decideWin(Money(1800));
       },
       {{"roundOwes", 1800}, {"open.SubAdvancedPick2", 1}, {"open.SubAdvancedPick2.picks", 1},
        {"owed.SubAdvancedPick2", 0}, {"open.MainSlots", 1}}},
      {"its last pick leaves nothing owed in the bonus game",
       [&] {
         owing()->record = {};
         owing()->decideWin(Money(2700));
       },
       {{"roundOwes", 2700}, {"open.SubAdvancedPick2", 0}, {"open.MainSlots", 1}}},
      {"its report credits the win; the free spins are still owed",
       [&] { report("TwoWins", 2700); },
       {{"balance", 22050}, {"roundOwes", 0}, {"open.SubAdvancedPick2", 0}, {"open.MainSlots", 1}}},
      {"the last free spin is drawn",
       [&] { slots()->decideWin(Money(40), std::nullopt, "ThreeInARow"); },
       {{"roundOwes", 40}, {"open.MainSlots", 0}, {"owed.SubAdvancedPick2", 0}}},
  };
  for (const Step& step : steps) {
    step.act();
    for (const auto& [key, value] : step.stored) EXPECT_EQ(flushed(key), value) << step.what << ": " << key;
  }
}

// A start that continues from what the last run left: what the round had decided is booked at
// once, in one write; the play it still owes goes to the maths the flow builds next, which play it
// on screen (the slot maths starts inside its series, or first reports the result that leads to
// the bonus game owed). The records stay in the store until those games rewrite them.
class ResumeTest : public OpenRoundTest {
 protected:
  void SetUp() override { keepMaths = true; }

  static std::map<std::string, double> series(double decided) {
    return {{"balance", 20000}, {"roundOwes", decided}, {"progressive", 123456}, {"open.MainSlots", 1},
            {"open.MainSlots.freeSpins", 3}, {"open.MainSlots.stake", 100}};
  }
  // The flow loaded on what the start left, as the main object loads it once the game shows.
  FakeSlotsMaths* loaded() {
    app->load();
    return slots();
  }
};

TEST_F(ResumeTest, TheDecidedWinIsBookedAndTheSeriesGoesToTheFirstSlotMaths) {
  auto device = std::make_shared<MemoryStore>(series(250));
  EXPECT_EQ(settledStart(device), 20250);
  EXPECT_EQ(device->commits(), 1) << "one write";
  EXPECT_EQ(device->flushed().at("balance"), 20250);
  EXPECT_EQ(device->flushed().at("roundOwes"), 0);
  EXPECT_EQ(device->flushed().at("open.MainSlots"), 1) << "the series stays owed until it is played";
  EXPECT_TRUE(logs.contains("The round left open by the last run had decided 250; the balance is now 20250"));

  FakeSlotsMaths* first = loaded();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->resumedFields.at("freeSpins"), 3) << "the series is taken back from its record";
  EXPECT_EQ(first->resumedFields.at("stake"), 100);
  EXPECT_FALSE(first->resultAtStart());
  EXPECT_TRUE(app->isInBet()) << "the round is open again";

  // A kill before the series has rewritten its record: the next start books nothing again.
  auto killed = std::make_shared<MemoryStore>(device->flushed());
  EXPECT_EQ(settledStart(killed), 20250);
  EXPECT_EQ(killed->commits(), 0);
  EXPECT_EQ(loaded()->resumedFields.at("freeSpins"), 3);
}

TEST_F(ResumeTest, ABonusLeftWithItsPicksComesBackAndItsReportBooksItsWin) {
  auto stored = series(1800);  // the bonus game's first pick decided 1800
  stored.insert({{"open.SubAdvancedPick2", 1}, {"open.SubAdvancedPick2.stake", 900}, {"open.SubAdvancedPick2.picks", 1}});
  auto device = std::make_shared<MemoryStore>(stored);
  EXPECT_EQ(settledStart(device), 20000) << "the picks are made again: their win is not booked twice";
  EXPECT_EQ(device->commits(), 0);

  FakeSlotsMaths* first = loaded();
  ASSERT_TRUE(first->resultAtStart());
  EXPECT_EQ(app->maths()->gameName(), "MainSlots");
  EXPECT_EQ(first->resultAtStart()->stake.value(), 900);
  EXPECT_EQ(first->resumedFields.at("freeSpins"), 3) << "the series comes after the bonus";
  // The slot screen reports that result at its start, as a spin would have.
  first->gameResult(Money::zero, first->resultAtStart()->result, {}, first->resultAtStart()->stake);
  EXPECT_EQ(app->gameName(), "SubAdvancedPick2");
  EXPECT_EQ(bonusStakes["SubAdvancedPick2"].back(), 900);
  EXPECT_EQ(owing()->resumedFields.at("picks"), 1) << "the bonus game takes back its picks";
  EXPECT_EQ(owing()->resumedFields.at("stake"), 900);
}

TEST_F(ResumeTest, ABonusOwedButNotBegunComesBackNewAfterTheSpinsWinIsBooked) {
  auto device = std::make_shared<MemoryStore>(std::map<std::string, double>{
      {"balance", 20000}, {"roundOwes", 250}, {"owed.SubAdvancedPick2", 1}, {"owed.SubAdvancedPick2.stake", 900}});
  EXPECT_EQ(settledStart(device), 20250);
  FakeSlotsMaths* first = loaded();
  ASSERT_TRUE(first->resultAtStart());
  EXPECT_TRUE(first->resumedFields.empty()) << "no series";
  first->gameResult(Money::zero, first->resultAtStart()->result, {}, first->resultAtStart()->stake);
  EXPECT_EQ(app->gameName(), "SubAdvancedPick2");
  EXPECT_EQ(bonusStakes["SubAdvancedPick2"].back(), 900);
  EXPECT_TRUE(owing()->resumedFields.empty()) << "nothing of it was shown: it is dealt as any bonus game";
}

// The pool is booked once, and starts again (from the application's first jackpot, as the fake
// slot maths names none) in the same write.
TEST_F(ResumeTest, AJackpotsPoolIsBookedOnceWithItsRecordCleared) {
  auto device = std::make_shared<MemoryStore>(std::map<std::string, double>{
      {"balance", 19100}, {"roundOwes", 123456 + 900}, {"roundJackpot", 123456}, {"progressive", 123456}});
  EXPECT_EQ(settledStart(device), 19100 + 123456 + 900);
  EXPECT_EQ(device->flushed().at("roundJackpot"), 0);
  EXPECT_EQ(device->flushed().at("progressive"), 100000);
  EXPECT_EQ(device->commits(), 1);
}

// A win that would take the balance past the most the store keeps to the cent is held there, and
// said, at a start as in play.
TEST_F(ResumeTest, AWinPastTheLargestBalanceIsHeldAndSaid) {
  auto device = std::make_shared<MemoryStore>(
      std::map<std::string, double>{{"balance", Money::MAX_EXACT_CENTS - 100}, {"roundOwes", 250}});
  EXPECT_EQ(settledStart(device), Money::MAX_EXACT_CENTS);
  EXPECT_TRUE(logs.contains("is more than can be kept to the cent; it is held at 9007199254740992"));
}

// Until the booking is written the device holds what the last run left: a kill then (or after a
// write the device refused) leaves the next start to book it, once.
TEST_F(ResumeTest, ABookingThatIsNotWrittenIsLeftToTheNextStart) {
  auto device = std::make_shared<MemoryStore>(series(250));
  device->setFlushFailure("disk full");
  EXPECT_EQ(settledStart(device), 20250) << "play goes on from the booked balance, its write pending";
  auto killed = std::make_shared<MemoryStore>(device->flushed());
  EXPECT_EQ(killed->flushed().at("roundOwes"), 250);
  EXPECT_EQ(settledStart(killed), 20250);
  EXPECT_EQ(settledStart(killed), 20250);
  device->setFlushFailure(std::nullopt);
  EXPECT_EQ(settledStart(device), 20250) << "the pending write is the store's view: nothing is booked twice";
}

}  // namespace
}  // namespace vt::testing
