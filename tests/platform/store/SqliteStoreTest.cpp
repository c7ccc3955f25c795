// The store file on disk: broken files moved aside, unopenable folders reported, failed writes kept.
#include <gtest/gtest.h>

#include <chrono>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/store/FileAside.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/SqliteVfsProbe.h"

namespace vt {
namespace {

std::string realStoreBytes(int values) {
  test::TempFolder folder;
  {
    SqliteStore store(folder.path());
    for (int i = 0; i < values; ++i) store.set("key" + std::to_string(i), i);
    store.flush();
  }
  return test::readBytes(folder / SqliteStore::FILE_NAME);
}

std::string foreignDatabaseBytes(const char* sql = "CREATE TABLE store_values (name TEXT, score TEXT)") {
  test::TempFolder folder;
  {
    SqliteDatabase db(folder / "other.sqlite");
    db.execute(sql);
  }
  return test::readBytes(folder / "other.sqlite");
}

std::vector<std::filesystem::path> setAside(const test::TempFolder& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().find(".broken-") != std::string::npos) found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

TEST(SqliteStoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  const std::string bigStore = realStoreBytes(400);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"text", "balance=20000\nthis is not a database\n"},
      {"sqlite header then garbage", std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a')},
      {"truncated store", bigStore.substr(0, bigStore.size() / 2)},
      {"tables of another program", foreignDatabaseBytes()},
      // Readable, but the game's values written to these would not come back.
      {"a view of that name",
       foreignDatabaseBytes("CREATE VIEW store_values AS SELECT 'balance' AS key, 1e20 AS value")},
      {"a table without its key", foreignDatabaseBytes("CREATE TABLE store_values (key, value)")},
      {"a table of more columns",
       foreignDatabaseBytes("CREATE TABLE store_values (key TEXT PRIMARY KEY, value, note)")},
      {"a view of that name in capitals",
       foreignDatabaseBytes("CREATE VIEW STORE_VALUES AS SELECT 'balance' AS key, 1e20 AS value")},
      {"a table of more columns under that name in other letters",
       foreignDatabaseBytes("CREATE TABLE Store_Values (key TEXT PRIMARY KEY, value, note)")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const auto file = folder / SqliteStore::FILE_NAME;
    test::writeBytes(file, c.bytes);
    LogCapture captured;
    {
      SqliteStore store(folder.path());
      EXPECT_TRUE(store.writable());
      EXPECT_TRUE(store.keys().empty());
      EXPECT_TRUE(captured.contains("moved aside"));
      store.set("balance", 20000);
      store.flush();
    }
    const auto aside = setAside(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(test::readBytes(aside[0]), c.bytes);  // kept byte for byte, never deleted
    EXPECT_EQ(SqliteStore(folder.path()).get("balance"), 20000);
  }
}

TEST(SqliteStoreTest, MovingAsideNeverOverwritesAnEarlierBrokenFile) {
  test::TempFolder folder;
  const auto file = folder / "data";
  const auto now = std::chrono::system_clock::from_time_t(1798243200);  // the same second each time
  std::vector<std::filesystem::path> targets;
  for (const char* bytes : {"first", "second", "third"}) {
    test::writeBytes(file, bytes);
    test::writeBytes(file.string() + "-journal", std::string("journal of ") + bytes);
    targets.push_back(moveAside(file, {"-journal", "-wal"}, now));
  }
  EXPECT_FALSE(std::filesystem::exists(file.string() + "-journal"));
  EXPECT_EQ(test::readBytes(targets[1].string() + "-journal"), "journal of second");
  EXPECT_EQ(targets[0].filename(), "data.broken-20261226T000000Z");
  EXPECT_EQ(targets[1].filename(), "data.broken-20261226T000000Z-2");
  EXPECT_EQ(test::readBytes(targets[0]), "first");
  EXPECT_EQ(test::readBytes(targets[2]), "third");
}

TEST(SqliteStoreTest, AFolderThatCannotHoldTheFileIsReportedAndLeftAlone) {
  test::TempFolder folder;
  test::writeBytes(folder / "not-a-folder", "a plain file in the way");
  LogCapture captured;
  SqliteStore store(folder / "not-a-folder");
  EXPECT_FALSE(store.writable());
  EXPECT_TRUE(captured.contains("values will not be saved"));
  store.set("balance", 5);  // play goes on in memory
  EXPECT_EQ(store.get("balance"), 5);
  EXPECT_THROW(store.flush(), StoreError);
  EXPECT_EQ(test::readBytes(folder / "not-a-folder"), "a plain file in the way");
  EXPECT_TRUE(setAside(folder).empty());
}

TEST(SqliteStoreTest, AMissingFolderIsCreated) {
  test::TempFolder folder;
  SqliteStore store(folder / "share/vantrello");
  EXPECT_TRUE(store.writable());
  store.set("balance", 7);
  store.flush();
  EXPECT_EQ(SqliteStore(folder / "share/vantrello").get("balance"), 7);
}

TEST(SqliteStoreTest, AFlushThatCannotWriteKeepsItsChangesPending) {
  test::TempFolder folder;
  SqliteStore store(folder.path());
  store.set("balance", 1);
  store.flush();
  // Another program takes the table away under the open store: the write fails as a whole.
  SqliteDatabase other(folder / SqliteStore::FILE_NAME);
  other.execute("ALTER TABLE store_values RENAME TO kept");
  store.set("balance", 2);
  store.set("volume", 0);
  EXPECT_THROW(store.flush(), StoreError);
  EXPECT_TRUE(store.hasPendingChanges());
  other.execute("ALTER TABLE kept RENAME TO store_values");
  store.flush();
  EXPECT_EQ(SqliteStore(folder.path()).get("volume"), 0);
  EXPECT_EQ(SqliteStore(folder.path()).get("balance"), 2);
}

// A committed flush outlives a kill and a power cut: the store writes ahead to a log, and every
// commit syncs it to the device.
TEST(SqliteStoreTest, EachFlushIsOneTransactionSyncedToTheDevice) {
  test::TempFolder folder;
  SqliteVfsProbe probe;
  {
    SqliteStore store(folder.path());
    probe.resetCounts();
    store.set("balance", 19910);
    store.set("roundOwes", 250);
    store.flush();
    EXPECT_EQ(probe.counts().commits, 1);
    EXPECT_GE(probe.counts().syncs, 1) << "a commit that is not synced is lost in a power cut";
    store.set("balance", 19910);
    store.flush();
    EXPECT_EQ(probe.counts().commits, 1) << "a value set again unchanged writes nothing";
    EXPECT_EQ(store.commits(), 1);
  }
  SqliteDatabase other(folder / SqliteStore::FILE_NAME);
  SqliteStatement mode(other.handle(), "PRAGMA journal_mode");
  ASSERT_TRUE(mode.step());
  EXPECT_EQ(mode.text(0), "wal");
}

// A refused value leaves the store and is kept, with its reason, in a table of its own, in the
// same transaction: a failed write moves nothing.
TEST(SqliteStoreTest, ValuesSetAsideAreKeptApartInTheSameTransaction) {
  test::TempFolder folder;
  SqliteVfsProbe probe;
  {
    SqliteStore store(folder.path());
    store.set("roundOwes", 1e15);
    store.set("balance", 20000);
    store.flush();
    store.setAside({"roundOwes", "never written"}, "more than a round can pay");
    EXPECT_EQ(store.get("roundOwes"), std::nullopt);
    probe.failFrom(1);
    EXPECT_THROW(store.flush(), StoreError);
    probe.failFrom(std::nullopt);
    EXPECT_EQ(SqliteStore(folder.path()).get("roundOwes"), 1e15) << "the failed write moved nothing";
    probe.resetCounts();
    store.flush();
    EXPECT_EQ(probe.counts().commits, 1);
  }
  SqliteStore reopened(folder.path());
  EXPECT_EQ(reopened.get("roundOwes"), std::nullopt);
  EXPECT_EQ(reopened.get("balance"), 20000);
  SqliteDatabase other(folder / SqliteStore::FILE_NAME);
  SqliteStatement rows(other.handle(), "SELECT key, value, reason, at FROM set_aside");
  ASSERT_TRUE(rows.step());
  EXPECT_EQ(rows.text(0), "roundOwes");
  EXPECT_EQ(rows.number(1), 1e15);
  EXPECT_EQ(rows.text(2), "more than a round can pay");
  EXPECT_FALSE(rows.text(3).empty());
  EXPECT_FALSE(rows.step()) << "a key that held nothing is not kept";
}

}  // namespace
}  // namespace vt
