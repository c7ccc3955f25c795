// The round record a start books from is checked first against what the game's own tables can
// produce. A forged or damaged record (an amount no round can pay or take, terms no level offers,
// picks no game can have made) is refused with one line in the log, kept aside in the store for a
// person to read, and nothing of it is booked, at that start or any later one. A damaged balance
// is kept aside too, as the store held it, when the fresh start it leads to replaces it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../platform/store/StoredNaN.h"
#include "GameSession.h"
#include "SessionPlayer.h"
#include "platform/core/Log.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteStore.h"
#include "platform/text/NumberText.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

constexpr double BALANCE = 20160;

// A start on the folder: the balance it loads with, and the lines it logged.
struct Start {
  double balance = -1;
  std::vector<std::string> log;
  std::size_t linesWith(const std::string& part) const {
    std::size_t n = 0;
    for (const auto& line : log) n += line.find(part) != std::string::npos;
    return n;
  }
};

Start startOn(const fs::path& folder) {
  GameSession session({.dataFolder = folder, .echoLog = false});
  EXPECT_TRUE(session.runUntil([&] { return session.started(); }, 10000));
  Start start;
  start.log = session.logLines();
  if (const auto loaded = session.analytics("Game Loaded"); !loaded.empty())
    start.balance = std::stod(loaded.back().parameters.at("balance"));
  return start;
}

// Values written as SQL literals, so that a damaged file can hold what the game never writes (an
// infinity, say).
void storeLiterals(const fs::path& folder, const std::map<std::string, std::string>& literals) {
  { LogCapture quiet; SqliteStore create(folder); }
  SqliteDatabase db(folder / SqliteStore::FILE_NAME);
  for (const auto& [key, literal] : literals) {
    SqliteStatement put(db.handle(), "INSERT OR REPLACE INTO store_values (key, value) VALUES (?1, 0)");
    put.bind(1, key).run();
    const std::string sql = "UPDATE store_values SET value = " + literal + " WHERE key = '" + key + "'";
    db.execute(sql.c_str());
  }
}

// The values set aside, by key, as SQLite quotes them.
std::map<std::string, std::string> setAside(const fs::path& folder) {
  std::map<std::string, std::string> kept;
  SqliteDatabase db(folder / SqliteStore::FILE_NAME);
  SqliteStatement rows(db.handle(), "SELECT key, quote(value) FROM set_aside");
  while (rows.step()) kept[rows.text(0)] = rows.text(1);
  return kept;
}

std::vector<std::string> keysSetAside(const fs::path& folder) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : setAside(folder)) keys.push_back(key);
  return keys;
}

using Record = std::map<std::string, std::string>;

// A game's own record as this game writes it, with terms changed ("" is the game's mark).
Record changed(const std::string& game, Record record, const Record& changes) {
  for (const auto& [field, value] : changes) record["open." + game + (field.empty() ? "" : "." + field)] = value;
  return record;
}

Record with(Record record, const Record& more) {
  for (const auto& [key, value] : more) record[key] = value;
  return record;
}

// A series of free spins.
Record series(const Record& changes) {
  return changed("MainSlots",
                 {{"open.MainSlots", "1"}, {"open.MainSlots.freeSpins", "7"}, {"open.MainSlots.stake", "10"},
                  {"open.MainSlots.lines", "9"}, {"open.MainSlots.multiplier", "1"}, {"open.MainSlots.stripSet", "1"},
                  {"open.MainSlots.level", "1"}, {"roundOwes", "0"}},
                 changes);
}

// A 'ZUV OVOD URO' bonus with one pick made.
Record bonus(const Record& changes) {
  return changed("SubAdvancedPick2",
                 {{"open.SubAdvancedPick2", "1"}, {"open.SubAdvancedPick2.stake", "90"},
                  {"open.SubAdvancedPick2.picks", "1"}, {"open.SubAdvancedPick2.pick0.item", "2"},
                  {"open.SubAdvancedPick2.pick0.value", "7"}, {"roundOwes", "630"}},
                 changes);
}

// A start on a folder whose store holds the record and a balance of $201.60.
Start startWith(const fs::path& folder, Record record) {
  record["balance"] = std::to_string(static_cast<long long>(BALANCE));
  storeLiterals(folder, record);
  return startOn(folder);
}

TEST(ForgedRecord, EachIsRefusedLoggedKeptAsideAndNotBooked) {
  struct Case {
    const char* what;
    Record record;
  };
  const Case cases[] = {
      {"a win of ten trillion dollars", {{"roundOwes", "1e15"}}},
      {"a loss larger than the balance", {{"roundOwes", "-1e9"}}},
      {"an infinite win", {{"roundOwes", "1e999"}}},
      {"an infinite loss", {{"roundOwes", "-1e999"}}},
      {"half a cent", {{"roundOwes", "250.5"}}},
      {"a win past the top level's largest spin", {{"roundOwes", "1e12"}}},
      {"a jackpot below nothing", {{"roundOwes", "250"}, {"roundJackpot", "-5"}}},
      {"a series on a stake off the ladder", series({{"stake", "1e15"}})},
      {"a series on a multiplier it cannot reach", series({{"multiplier", "1048576"}})},
      {"a series at no level", series({{"level", "999"}})},
      {"a series on more lines than any level", series({{"lines", "19"}})},
      {"a series on the normal strips", series({{"stripSet", "0"}})},
      {"a series owing no spin", series({{"freeSpins", "0"}})},
      {"a series longer than one award where none retriggers", series({{"level", "12"}, {"freeSpins", "25"}})},
      {"a mark that is no mark", series({{"", "7"}})},
      {"a bonus owed for a stake of ten trillion", {{"owed.SubAdvancedPick2", "1"}, {"owed.SubAdvancedPick2.stake", "1e15"}}},
      {"a bonus owed for a stake of 1e300", {{"owed.SubAdvancedPick2", "1"}, {"owed.SubAdvancedPick2.stake", "1e300"}}},
      {"a bonus owed for a stake no bet makes", {{"owed.SubAdvancedPick2", "1"}, {"owed.SubAdvancedPick2.stake", "95"}}},
      {"a bonus played for a stake of 1e300", bonus({{"stake", "1e300"}})},
      {"a pick of an item the screen lacks", bonus({{"pick0.item", "7"}})},
      {"a pick of a value no item hides", bonus({{"pick0.value", "5"}})},
      {"a bonus whose picks are all made", bonus({{"picks", "3"}})},
      {"a record of a page that owes nothing", {{"open.SubSimpleScreen4", "1"}}},
      // In bounds field by field, but not at the record's own level ($201.60 is level 1).
      {"a series at level 1 on level 16's lines and level 20's stake", series({{"lines", "18"}, {"stake", "100000000"}})},
      {"ten thousand spins on level 20's bet at level 1",
       series({{"lines", "18"}, {"stake", "100000000"}, {"freeSpins", "10000"}})},
      {"a series' win past its level's largest spin at its stake (23400)", with(series({}), {{"roundOwes", "23410"}})},
      {"a spin's win past its level's largest spin", {{"roundOwes", "100000000"}, {"gameLevel", "1"}}},
      {"a jackpot past the pool the store held", {{"roundOwes", "8e15"}, {"roundJackpot", "9e15"}, {"progressive", "150000"}}},
      {"a jackpot where the store holds none", {{"roundOwes", "250000"}, {"roundJackpot", "250000"}}},
      {"a bonus owed for level 16's bet at level 1", {{"owed.SubAdvancedPick2", "1"}, {"owed.SubAdvancedPick2.stake", "1800000"}}},
      {"a bonus played for level 16's bet at level 1", bonus({{"stake", "1800000"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SessionFolder folder;
    const Start first = startWith(folder.path(), c.record);
    EXPECT_EQ(first.balance, BALANCE) << "nothing of it is booked";
    EXPECT_EQ(first.linesWith("cannot be right"), 1u) << "said once";
    const auto aside = keysSetAside(folder.path());
    EXPECT_FALSE(aside.empty()) << "kept aside for a person to read";
    // Every round record the game writes from now on is its own (the decided win, 0 while none);
    // the level and the jackpot beside it are the store's own values.
    for (const auto& [key, literal] : c.record) {
      if (key == "gameLevel" || key == "progressive") continue;
      const auto now = storedIn(folder.path(), key);
      EXPECT_TRUE(!now || (key == "roundOwes" && *now == 0)) << key << " is still in the store";
    }
    const Start second = startOn(folder.path());
    EXPECT_EQ(second.balance, BALANCE) << "nor at a later start";
    EXPECT_EQ(second.linesWith("cannot be right"), 0u);
  }
}

// The records this game writes pass the same check and are booked.
TEST(ForgedRecord, TheGamesOwnRecordsPassTheCheck) {
  const Record records[] = {
      series({}),
      // The bet stays when a lost gamble drops the level: the series keeps the lines it was won on.
      series({{"lines", "18"}, {"stake", "500"}}),
      series({{"level", "12"}, {"freeSpins", "20"}, {"lines", "15"}, {"stake", "100000"}}),
      bonus({}),
      {{"owed.SubAdvancedPick2", "1"}, {"owed.SubAdvancedPick2.stake", "90"}, {"roundOwes", "20"}},
  };
  for (const auto& record : records) {
    SessionFolder folder;
    const Start start = startWith(folder.path(), record);
    EXPECT_EQ(start.linesWith("cannot be right"), 0u);
    EXPECT_GE(start.balance, BALANCE);
  }
}

TEST(ForgedRecord, TheGamesOwnAmountsAreBooked) {
  const Record records[] = {
      {{"roundOwes", "250"}},
      {{"roundOwes", "-250"}},
      // A won jackpot names the pool it pays, which the store holds as its jackpot until booked.
      {{"roundOwes", "109649"}, {"roundJackpot", "109649"}, {"progressive", "109649"}},
  };
  for (const auto& record : records) {
    SessionFolder folder;
    const Start start = startWith(folder.path(), record);
    EXPECT_EQ(start.balance, BALANCE + std::stod(record.at("roundOwes")));
    EXPECT_EQ(start.linesWith("cannot be right"), 0u);
  }
}

// A fresh start (here after a balance that cannot be right) books nothing an earlier run left,
// also at the start after it.
TEST(ForgedRecord, AFreshStartDiscardsEveryEarlierRoundRecord) {
  SessionFolder folder;
  storeLiterals(folder.path(), {{"balance", "-5"}, {"roundOwes", "250"}, {"owed.SubAdvancedPick2", "1"},
                                {"owed.SubAdvancedPick2.stake", "90"}});
  const Start fresh = startOn(folder.path());
  EXPECT_EQ(fresh.balance, 20000);
  EXPECT_EQ(fresh.linesWith("A fresh start: the round records"), 1u);
  EXPECT_EQ(keysSetAside(folder.path()),
            (std::vector<std::string>{"balance", "owed.SubAdvancedPick2", "owed.SubAdvancedPick2.stake", "roundOwes"}));
  EXPECT_EQ(startOn(folder.path()).balance, 20000) << "the record is not booked later";
}

// A balance that cannot be right leads to a fresh start, as before; what the store held is kept
// aside as it held it (text included) in the write of the fresh start's balance, not overwritten.
TEST(ForgedRecord, ADamagedBalanceIsKeptAsideAsTheStoreHeldIt) {
  const struct {
    const char* literal;
    const char* kept;
    const char* said;
  } cases[] = {
      {"1e300", "1.0e+300", "Stored balance of 1e+300 cannot be right; it is ignored"},
      {"-500", "-500.0", "Stored balance of -500 cannot be right; it is ignored"},
      {"'abc'", "'abc'", "ignoring the value under \"balance\": it is not a number"},
      {"'NaN'", "'NaN'", "ignoring the value under \"balance\": it is not a number"},
      {"x'00ff'", "X'00FF'", "ignoring the value under \"balance\": it is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    SessionFolder folder;
    storeLiterals(folder.path(), {{"balance", c.literal}});
    const Start fresh = startOn(folder.path());
    EXPECT_EQ(fresh.balance, 20000);
    EXPECT_EQ(fresh.linesWith(c.said), 1u);
    EXPECT_EQ(setAside(folder.path()), (std::map<std::string, std::string>{{"balance", c.kept}}));
    EXPECT_EQ(storedIn(folder.path(), "balance"), 20000);
  }
}

// A NaN stored as a REAL passes SQLite's checks and reads back as NULL: the value is said, kept
// aside when its key is written again (as the text 'NULL'), and the game saves and plays on.
TEST(ForgedRecord, ANaNIsKeptAsideAndPlayGoesOn) {
  for (const char* key : {"balance", "lastBonusTime"}) {
    SCOPED_TRACE(key);
    SessionFolder folder;
    Record values = {{"balance", numberText(BALANCE)}};
    values[key] = numberText(test::NAN_MARKER);
    storeLiterals(folder.path(), values);
    test::overwriteWithNaN(folder.path() / SqliteStore::FILE_NAME, test::NAN_MARKER);
    {
      GameSession session({.dataFolder = folder.path(), .echoLog = false});
      SessionPlayer player(session);
      ASSERT_TRUE(player.waitForSlots());
      ASSERT_TRUE(player.playRound()) << "Spin takes touches";
      session.runFor(1000);
      EXPECT_EQ(session.stored("balance"), player.balance().value()) << "the round is saved";
      EXPECT_EQ(session.stored("roundOwes"), 0);
      std::size_t failed = 0;
      for (const auto& line : session.logLines()) failed += line.find("Error trying to save") != std::string::npos;
      EXPECT_EQ(failed, 0u);
    }
    EXPECT_EQ(setAside(folder.path()), (std::map<std::string, std::string>{{key, "'NULL'"}}));
  }
}

}  // namespace
}  // namespace vt
