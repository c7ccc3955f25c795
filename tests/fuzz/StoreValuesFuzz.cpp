// The saved game is a file in the player's data folder that anything may have changed: each file
// is read or set aside (kept, never deleted) for an empty store, every value the game takes from it
// is an amount, a time or a count it can play with, and a round record is booked only when the
// games' tables can have produced it (a refused one leaves the store, kept aside).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>

#include "app/flow/LiveAppMaths.h"
#include "app/money/Money.h"
#include "app/store/DataStore.h"
#include "app/store/FreeBonus.h"
#include "games/RegisterPickMaths.h"
#include "machine/MainSlotsMaths.h"
#include "../platform/store/StoredNaN.h"
#include "fuzz/FuzzRun.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/store/SqliteStore.h"
#include "platform/text/NumberText.h"

namespace vt::fuzz {
namespace {

namespace fs = std::filesystem;

// The keys the game reads, and a few it does not.
const std::vector<std::string> KEYS = {"balance",
                                       "firstStartUpTime",
                                       "startUpTime",
                                       "lastBonusTime",
                                       "numBonuses",
                                       "sessionGamesPlayed",
                                       "volume",
                                       "progressive",
                                       "gameLevel",
                                       "maxWin",
                                       // The round record and the play it owes.
                                       "roundOwes",
                                       "roundJackpot",
                                       "open.MainSlots",
                                       "open.MainSlots.freeSpins",
                                       "open.MainSlots.stake",
                                       "open.MainSlots.lines",
                                       "open.MainSlots.multiplier",
                                       "open.MainSlots.stripSet",
                                       "open.MainSlots.level",
                                       "owed.SubAdvancedPick2",
                                       "owed.SubAdvancedPick2.stake",
                                       "open.SubAdvancedPick2",
                                       "open.SubAdvancedPick2.stake",
                                       "open.SubAdvancedPick2.picks",
                                       "open.SubAdvancedPick2.pick0.item",
                                       "open.SubAdvancedPick2.pick0.value",
                                       "open.SubAdvancedPick2.pick1.item",
                                       "open.SubAdvancedPick2.pick1.value",
                                       "open.SubAdvancedPick2.deal0",
                                       "open.SubSimpleScreen4",
                                       "owed.MainSlots",
                                       "",
                                       "balance ",
                                       "BALANCE",
                                       "\xff"};
const std::vector<std::string> QUANTITIES = {"balance", "firstStartUpTime", "lastBonusTime", "numBonuses",
                                             "progressive"};

// SQL literals of every storage class, with numbers at the edges of their ranges.
const std::vector<std::string> VALUES = {
    "20000",
    "0",
    "-0.0",
    "-5",
    "1e20",
    "9007199254740992",
    "9007199254740993",
    "1.7976931348623157e308",
    "1e999",
    "-1e999",
    "4.9e-324",
    "0.5",
    "9223372036854775807",
    "-9223372036854775808",
    "'abc'",
    "'1e999'",
    "'20000'",
    "x'00ff'",
    "NULL",
    "1e-400",
    "21",
    "2147483648",
    // Terms a round record holds.
    "1",
    "2",
    "7",
    "9",
    "10",
    "18",
    "90",
    "250",
    "-250",
    "1e15",
    "-1e9",
};

const std::vector<std::string> SCHEMAS = {
    "CREATE TABLE store_values (key TEXT PRIMARY KEY NOT NULL, value REAL NOT NULL)",
    "CREATE TABLE store_values (key TEXT PRIMARY KEY NOT NULL, value REAL NOT NULL)",
    "CREATE TABLE store_values (key, value)",
    "CREATE TABLE store_values (key BLOB, value TEXT, extra INTEGER)",
    "CREATE TABLE store_values (value REAL)",
    "CREATE TABLE other (a, b)",
    "CREATE VIEW store_values AS SELECT 'balance' AS key, 1e20 AS value",
};

std::string quoted(const std::string& key) {
  std::string out = "'";
  for (char c : key) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

// A store file written by SQLite itself: a schema, then rows of any kind.
std::string generate(Mutator& random, const fs::path& scratch) {
  fs::remove(scratch);
  sqlite3* db = nullptr;
  if (sqlite3_open(scratch.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return {};
  }
  std::string sql = random.pick(SCHEMAS) + ";";
  for (std::size_t i = 0, n = random.below(12); i < n; ++i) {
    const std::string key = random.chance(10) ? "NULL" : quoted(random.pick(KEYS));
    sql += "INSERT OR REPLACE INTO store_values (key, value) VALUES (" + key + ", " + random.pick(VALUES) + ");";
  }
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);  // a statement the schema refuses is skipped
  sqlite3_close(db);
  return readBytes(scratch);
}

// A store whose balance and free-coin time hold a NaN as a REAL, which SQLite reads back as NULL.
std::string storeOfNaNs(const fs::path& scratch) {
  fs::remove(scratch);
  sqlite3* db = nullptr;
  sqlite3_open(scratch.c_str(), &db);
  const std::string marker = numberText(test::NAN_MARKER);
  const std::string sql = SCHEMAS.front() + "; INSERT INTO store_values VALUES ('balance', " + marker +
                          "), ('lastBonusTime', " + marker + "), ('numBonuses', 2)";
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  test::overwriteWithNaN(scratch, test::NAN_MARKER);
  return readBytes(scratch);
}

std::string quantityFault(const std::string& key, double value) {
  if (std::isnan(value) || (value >= 0 && value <= Money::MAX_EXACT_CENTS)) return {};
  return "the stored " + key + " reads as " + std::to_string(value);
}

std::string feed(const std::string& input, const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / SqliteStore::FILE_NAME;
  if (!input.empty()) writeBytes(file, input);

  LogCapture logs;
  auto store = std::make_shared<SqliteStore>(folder);
  // A file that could not be read is kept beside the new store, byte for byte.
  if (logs.contains("moved aside")) {
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().filename().string().find(".broken-") == std::string::npos) continue;
      kept = kept || readBytes(entry.path()) == input;
    }
    if (!kept) return "a damaged file was not kept as it was";
    if (!store->keys().empty()) return "a store set aside still holds values";
  }
  auto data = std::make_shared<DataStore>(store);
  for (const std::string& key : QUANTITIES)
    if (auto fault = quantityFault(key, data->readQuantity(key)); !fault.empty()) return fault;
  for (const std::string& key : KEYS) (void)data->readValue(key);

  // The start-up reads: the balance (absent or damaged: a first start), the free bonus, the level.
  double balance = data->readQuantity("balance");
  if (std::isnan(balance)) balance = 20000;
  FreeBonus bonus(data, std::nan(""));
  const double offer = bonus.getCurrentCredit(balance);
  if (!(offer >= 0 && offer <= 1000000)) return "a free bonus offer of " + std::to_string(offer);
  LiveAppMaths maths(balance, data);
  if (maths.gameLevel() < 0 || maths.gameLevel() >= maths.maxNumOfGameLevels())
    return "a game level of " + std::to_string(maths.gameLevel());
  // The round the file leaves open, settled as a start settles it, on the real games' maths.
  maths.setMathsFactory("MainSlots", [](Money b, Money bonus) -> std::shared_ptr<GameMaths> {
    return MainSlotsMaths::make(b, bonus);
  });
  registerPickMaths(maths);
  maths.settleOpenRound();
  const double settled = maths.startingMoney().value();
  if (!(settled >= 0 && settled <= Money::MAX_EXACT_CENTS)) return "a settled balance of " + std::to_string(settled);
  if (logs.contains("cannot be right (")) {
    if (settled != balance) return "a refused record changed the balance";
    for (const std::string& key : store->keys())
      if (key == "roundOwes" || key.starts_with("open.") || key.starts_with("owed."))
        return "a refused record left \"" + key + "\" in the store";
  }
  // And the store still takes the game's saves.
  if (store->writable() && std::isnan(data->saveValue("balance", balance))) return "the balance cannot be saved";
  return {};
}

TEST(Fuzz, StoreValues) {
  VirtualScheduler sched;
  TempFolder folder;
  const fs::path scratch = folder.path() / "generated.sqlite";
  FuzzPlan plan;
  plan.name = "store-values";
  Mutator seeding(7);
  for (int i = 0; i < 4; ++i) plan.seeds.push_back(generate(seeding, scratch));
  plan.seeds.push_back(storeOfNaNs(scratch));
  plan.seeds.push_back("");
  plan.seeds.push_back("SQLite format 3");
  plan.generate = [&](Mutator& random) { return generate(random, scratch); };
  plan.inputs = 1500;
  plan.maxBytes = 64 * 1024;
  plan.feed = [&](const std::string& input) {
    const std::string fault = feed(input, folder.path() / "data");
    sched.settle();
    return fault;
  };
  runFuzz(plan);
}

}  // namespace
}  // namespace vt::fuzz
