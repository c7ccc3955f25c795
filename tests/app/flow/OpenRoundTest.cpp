// The open round as the flow engine keeps it: with every save, beside the balance, the win the
// round has decided and the play it still owes (the current game's own record, and the game a
// decided outcome leads to); and at the next start, the booking of all of it, once.
#include <map>
#include <string>
#include <vector>

#include "app/flow/FlowFixture.h"

namespace vt::testing {
namespace {

using Part = GameMaths::PlayedPart;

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

// The last run left: a decided win of 250, the bonus game owed by the stops that decided it, and
// three free spins of a series, the second of which leads to the bonus game again.
class SettlingTest : public OpenRoundTest {
 protected:
  std::shared_ptr<MemoryStore> device = std::make_shared<MemoryStore>(std::map<std::string, double>{
      {"balance", 20000}, {"roundOwes", 250}, {"progressive", 123456},
      {"open.MainSlots", 1}, {"open.MainSlots.freeSpins", 3},
      {"owed.SubAdvancedPick2", 1}, {"owed.SubAdvancedPick2.stake", 900}});
  static constexpr double SETTLED = 20000 + 250 + 2700 + 100 + 0 + 1800 + 50;

  void SetUp() override { keepMaths = true; }

  void scriptTheRound() {
    owedParts["SubAdvancedPick2"] = {{Part{Money(2700), "TwoWins", Money::zero}},
                                     {Part{Money(1800), "OneWin", Money::zero}}};
    owedParts["MainSlots"] = {{Part{Money(100), "ThreeInARow", Money(900)},
                               Part{Money(0), "ThreeBonusSymbol", Money(900)}, Part{Money(50), "NoWin", Money(900)}}};
  }
  std::vector<std::string> gamesPlayed() const { return played; }
};

TEST_F(SettlingTest, TheNextStartPlaysOutWhatWasOwedAndBooksItOnceInOneWrite) {
  scriptTheRound();
  EXPECT_EQ(settledStart(device), SETTLED);
  // The owed bonus game first, then the series, whose second spin leads to the bonus game again.
  EXPECT_EQ(gamesPlayed(), (std::vector<std::string>{"SubAdvancedPick2", "MainSlots", "SubAdvancedPick2"}));
  EXPECT_EQ(bonusStakes["SubAdvancedPick2"], (std::vector<double>{900, 900}));
  ASSERT_EQ(playedMaths.size(), 3u);
  EXPECT_EQ(playedMaths[1]->resumedFields.at("freeSpins"), 3) << "the series is built again from its record";
  EXPECT_EQ(playedMaths[1]->progressiveJackpots().front().value(), 123456) << "the stored jackpot";
  EXPECT_EQ(device->flushCount(), 1);
  const std::map<std::string, double> cleared = {{"balance", SETTLED}, {"roundOwes", 0}, {"open.MainSlots", 0},
                                                 {"owed.SubAdvancedPick2", 0}, {"progressive", 123456}};
  for (const auto& [key, value] : cleared) EXPECT_EQ(device->flushed().at(key), value) << key;
  EXPECT_TRUE(logs.contains("The round left open by the last run owed 4900; the balance is now 24900"));

  played.clear();
  EXPECT_EQ(settledStart(device), SETTLED) << "a second start books nothing again";
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(device->flushCount(), 1);
}

TEST_F(SettlingTest, AJackpotWonWhilePlayingOutStartsAgainInTheSameWrite) {
  owedParts["SubAdvancedPick2"] = {{Part{Money(2700), "TwoWins", Money::zero}}};
  owedParts["MainSlots"] = {{Part{Money(123456 + 50), "FiveJackpotSymbol", Money(900)}}};
  EXPECT_EQ(settledStart(device), 20000 + 250 + 2700 + 123506);
  EXPECT_EQ(device->flushed().at("progressive"), FakeOwingMaths::JACKPOT_START.value());
}

// Until the settling is written the device holds what the last run left: a kill then (during the
// settling, or after a write the device refused) leaves the next start to settle again, once.
TEST_F(SettlingTest, ASettlingThatIsNotWrittenLeavesTheRecordToTheNextStart) {
  scriptTheRound();
  device->setFlushFailure("disk full");
  EXPECT_EQ(settledStart(device), SETTLED) << "play goes on from the settled balance, its write pending";
  auto killed = std::make_shared<MemoryStore>(device->flushed());
  EXPECT_EQ(killed->flushed().at("open.MainSlots"), 1);
  EXPECT_EQ(killed->flushed().at("balance"), 20000);
  scriptTheRound();
  EXPECT_EQ(settledStart(killed), SETTLED);
  EXPECT_EQ(settledStart(killed), SETTLED);
  device->setFlushFailure(std::nullopt);
  EXPECT_EQ(settledStart(device), SETTLED) << "the pending write is the store's view: nothing is settled twice";
}

TEST_F(SettlingTest, PlayThatCannotBeReadBackOrPlayedOutLeavesTheRestBooked) {
  struct Case {
    const char* name;
    bool resumable;
    std::vector<std::vector<Part>> bonusParts;
    double settled;
  };
  const Case cases[] = {
      {"a series record the game refuses", false, {{Part{Money(2700), "TwoWins", Money::zero}}}, 20000 + 250 + 2700},
      {"a bonus game that fails while played out", true, {{Part{Money(2700), "Fails", Money::zero}}},
       20000 + 250 + 100 + 50},
  };
  for (const Case& c : cases) {
    auto stored = std::make_shared<MemoryStore>(device->flushed());
    resumable = c.resumable;
    owedParts["SubAdvancedPick2"] = c.bonusParts;
    owedParts["MainSlots"] = {{Part{Money(100), "ThreeInARow", Money(900)}, Part{Money(50), "NoWin", Money(900)}}};
    EXPECT_EQ(settledStart(stored), c.settled) << c.name;
    EXPECT_EQ(stored->flushed().at("open.MainSlots"), 0) << c.name << ": the record is not tried again";
    EXPECT_EQ(stored->flushed().at("owed.SubAdvancedPick2"), 0) << c.name;
    EXPECT_EQ(settledStart(stored), c.settled) << c.name << ": once only";
  }
}

}  // namespace
}  // namespace vt::testing
