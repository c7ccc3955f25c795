// The store file on disk: broken files moved aside, unopenable folders reported, failed writes kept.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <memory>

#include "../paths/Unprivileged.h"
#include "StoredNaN.h"
#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/paths/FolderLock.h"
#include "platform/store/FileAside.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/SqliteVfsProbe.h"
#include "platform/text/NumberText.h"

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

// What the device holds now, as a start after a kill would read it: the open store holds its
// file for itself, so its file and log are read from a copy.
class OnDisk {
 public:
  explicit OnDisk(const test::TempFolder& folder) {
    for (const std::string suffix : {"", "-wal"})
      if (const auto file = folder / (SqliteStore::FILE_NAME + suffix); std::filesystem::exists(file))
        std::filesystem::copy_file(file, _copy / file.filename());
    _store = std::make_unique<SqliteStore>(_copy.path());
  }
  std::optional<double> get(const std::string& key) const { return _store->get(key); }

 private:
  test::TempFolder _copy;
  std::unique_ptr<SqliteStore> _store;
};

std::vector<std::filesystem::path> setAside(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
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
      // The game's numbers would be kept as text and not read back as numbers.
      {"a value column of text",
       foreignDatabaseBytes("CREATE TABLE store_values (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")},
      {"a value column without a type",
       foreignDatabaseBytes("CREATE TABLE store_values (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)")},
      {"a value column that takes nothing",
       foreignDatabaseBytes("CREATE TABLE store_values (key TEXT PRIMARY KEY NOT NULL, value REAL)")},
      {"values set aside in a column of text",
       foreignDatabaseBytes("CREATE TABLE set_aside (at TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
                            "reason TEXT NOT NULL)")},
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
    const auto aside = setAside(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(test::readBytes(aside[0]), c.bytes);  // kept byte for byte, never deleted
    EXPECT_EQ(SqliteStore(folder.path()).get("balance"), 20000);
  }
}

// The tables as the game makes them pass the check however the letters of their types are written.
TEST(SqliteStoreTest, TheGamesOwnTablesAreReadWhateverTheLetterCaseOfTheirTypes) {
  test::TempFolder folder;
  {
    SqliteDatabase db(folder / SqliteStore::FILE_NAME);
    db.execute("CREATE TABLE store_values (key text primary key not null, value Real not null)");
    db.execute("INSERT INTO store_values VALUES ('balance', 20160)");
  }
  LogCapture captured;
  EXPECT_EQ(SqliteStore(folder.path()).get("balance"), 20160);
  EXPECT_FALSE(captured.contains("moved aside"));
}

// Whether a descriptor of this process is open on the file.
bool processHolds(const std::filesystem::path& file) {
  std::error_code ignored;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ignored))
    if (std::filesystem::equivalent(std::filesystem::read_symlink(fd.path(), ignored), file, ignored)) return true;
  return false;
}

// The data folder's claim covers the store's file (SQLite's own locks are of another kind and
// work beside it), also the new file made in the place of one set aside: a second folder linking
// to it is refused.
TEST(SqliteStoreTest, TheStoreWorksUnderTheFoldersClaimWhichCoversEachFileItOpens) {
  test::TempFolder temp;
  const auto mine = temp / "mine", other = temp / "other";
  std::filesystem::create_directories(mine);
  std::filesystem::create_directories(other);
  const auto file = mine / SqliteStore::FILE_NAME;
  test::writeBytes(file, "not a database");
  std::filesystem::create_symlink(file, other / SqliteStore::FILE_NAME);
  {
    auto claim = FolderLock::take(mine, {SqliteStore::FILE_NAME});
    ASSERT_EQ(claim.outcome, FolderLock::Outcome::Taken);
    LogCapture quiet;
    SqliteStore store(mine, [&](const std::filesystem::path& f) { return claim.lock->extendTo(f); },
                      [&](const std::filesystem::path& f) { claim.lock->release(f); });
    ASSERT_TRUE(store.writable());
    ASSERT_EQ(setAside(mine).size(), 1u);
    EXPECT_FALSE(processHolds(setAside(mine).front())) << "the file set aside is let go of";
    EXPECT_TRUE(processHolds(file));
    for (int round = 1; round <= 80; ++round) {
      store.set("balance", round);
      store.flush();
    }
    EXPECT_EQ(FolderLock::take(other, {SqliteStore::FILE_NAME}).outcome, FolderLock::Outcome::HeldElsewhere)
        << "the new file is claimed too";
    auto second = FolderLock::take(other);
    ASSERT_EQ(second.outcome, FolderLock::Outcome::Taken);
    SqliteStore refused(other, [&](const std::filesystem::path& f) { return second.lock->extendTo(f); });
    EXPECT_FALSE(refused.writable());
    EXPECT_TRUE(quiet.contains("in use by another copy of the game"));
  }
  EXPECT_EQ(SqliteStore(mine).get("balance"), 80);
}

// A store that cannot be written (here a read-only folder, with a log a kill left) is read as
// SQLite reads it, and said once with the system's reason; every flush fails, saying why, and
// nothing is made beside it. Once the folder can be written, the next flush writes what is
// pending. Tried by a user the folder's permissions hold to.
TEST(SqliteStoreTest, AStoreThatCannotBeWrittenIsReadAndWrittenOnceItCanBe) {
  test::TempFolder temp;
  const auto folder = temp / "data";
  const auto killed = temp / "killed";
  {
    SqliteStore store(folder);
    store.set("balance", 500000);
    store.flush();
    store.set("balance", 600000);
    store.flush();
    std::filesystem::create_directories(killed);
    for (const auto& file : std::filesystem::directory_iterator(folder))
      std::filesystem::copy(file.path(), killed / file.path().filename().string());
  }
  ASSERT_TRUE(std::filesystem::exists(killed / (std::string(SqliteStore::FILE_NAME) + "-wal"))) << "a log to read";
  test::giveToUnprivileged(temp.path());
  chmod(killed.c_str(), 0555);
  const int failed = test::asUnprivileged([&] {
    LogCapture logs;
    SqliteStore store(killed);
    if (store.get("balance") != 600000) return 1;
    if (!logs.contains("cannot be written (" + killed.string() + ": Permission denied); its values are read")) return 2;
    if (store.whyNotWritten().empty() || !store.persists()) return 3;
    store.set("balance", 700000);
    try {
      store.flush();
      return 4;
    } catch (const StoreError& error) {
      if (std::string(error.what()).find("Permission denied") == std::string::npos) return 5;
    }
    if (std::filesystem::exists(killed / (std::string(SqliteStore::FILE_NAME) + "-shm"))) return 6;
    chmod(killed.c_str(), 0755);
    store.flush();
    if (!store.whyNotWritten().empty()) return 7;
    return 0;
  });
  EXPECT_EQ(failed, 0) << "the child's first check that failed";
  EXPECT_EQ(SqliteStore(killed).get("balance"), 700000) << "written once it could be";
}

// A file of no bytes is taken for a new store, and said: a store that was there is gone.
TEST(SqliteStoreTest, AnEmptyFileIsSaidOnceAndANewStoreBegins) {
  test::TempFolder folder;
  const auto file = folder / SqliteStore::FILE_NAME;
  {
    LogCapture captured;
    SqliteStore store(folder.path());
    EXPECT_FALSE(captured.contains("was empty")) << "a first start finds no file";
  }
  std::filesystem::resize_file(file, 0);
  LogCapture captured;
  {
    SqliteStore store(folder.path());
    EXPECT_TRUE(store.writable());
    store.set("balance", 20000);
    store.flush();
  }
  EXPECT_EQ(captured.lines(), std::vector<std::string>{"store: " + file.string() + " was empty; a new store begins"});
  EXPECT_TRUE(setAside(folder.path()).empty());
  EXPECT_EQ(SqliteStore(folder.path()).get("balance"), 20000);
  EXPECT_EQ(captured.lines().size(), 1u) << "a store with tables is not empty";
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
  EXPECT_TRUE(setAside(folder.path()).empty());
}

TEST(SqliteStoreTest, AMissingFolderIsCreated) {
  test::TempFolder folder;
  {
    SqliteStore store(folder / "share/vantrello");
    EXPECT_TRUE(store.writable());
    store.set("balance", 7);
    store.flush();
  }
  EXPECT_EQ(SqliteStore(folder / "share/vantrello").get("balance"), 7);
}

TEST(SqliteStoreTest, AFlushThatCannotWriteKeepsItsChangesPending) {
  test::TempFolder folder;
  SqliteVfsProbe probe;
  {
    SqliteStore store(folder.path());
    store.set("balance", 1);
    store.flush();
    // The device refuses the write: it fails as a whole.
    probe.failFrom(1);
    store.set("balance", 2);
    store.set("volume", 0);
    EXPECT_THROW(store.flush(), StoreError);
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_EQ(OnDisk(folder).get("balance"), 1);
    probe.failFrom(std::nullopt);
    store.flush();
  }
  EXPECT_EQ(SqliteStore(folder.path()).get("volume"), 0);
  EXPECT_EQ(SqliteStore(folder.path()).get("balance"), 2);
}

// One copy of the game owns the store: the open store holds its file for itself, and keeps the
// log's index in memory instead of mapping a shared "-shm" file that another program could make
// unwritable under it.
TEST(SqliteStoreTest, TheOpenStoreHoldsItsFileAloneAndMapsNoSharedIndex) {
  test::TempFolder folder;
  const auto file = folder / SqliteStore::FILE_NAME;
  {
    SqliteStore store(folder.path());
    for (int round = 1; round <= 80; ++round) {  // past a fold of the log into the file
      store.set("balance", round);
      store.flush();
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
    SqliteDatabase other(file);
    other.execute("PRAGMA busy_timeout=0");
    try {
      other.execute("SELECT count(*) FROM store_values");
      ADD_FAILURE() << "another program read the open store";
    } catch (const SqliteError& error) {
      EXPECT_EQ(error.code() & 0xff, SQLITE_BUSY) << error.what();
    }
  }
  EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
  EXPECT_EQ(SqliteStore(folder.path()).get("balance"), 80) << "closed, the file is anyone's again";
}

// A flush committed without a sync outlives a kill; a power cut takes it (and only it) until a
// later synced flush, which syncs it as well.
TEST(SqliteStoreTest, ADeferredFlushOutlivesAKillAndAPowerCutOnceALaterFlushIsSynced) {
  test::TempFolder folder, killed, cutBefore, cutAfter;
  SqliteVfsProbe probe;
  probe.followPowerCuts(folder.path());
  const auto balanceIn = [](const std::filesystem::path& at) { return SqliteStore(at).get("balance"); };
  {
    SqliteStore store(folder.path());
    store.set("balance", 19910);
    store.flush(KeyValueStore::Sync::Now);
    probe.resetCounts();
    store.set("balance", 20160);
    store.flush(KeyValueStore::Sync::Deferred);
    EXPECT_EQ(probe.counts().commits, 1);
    EXPECT_EQ(probe.counts().syncs, 0) << "not waited for";
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
      std::filesystem::copy(file.path(), killed / file.path().filename().string());
    SqliteVfsProbe::writeImage(probe.powerCutNow(), cutBefore.path());
    store.set("volume", 1);
    store.flush(KeyValueStore::Sync::Now);
    SqliteVfsProbe::writeImage(probe.powerCutNow(), cutAfter.path());
  }
  EXPECT_EQ(balanceIn(killed.path()), 20160);
  EXPECT_EQ(balanceIn(cutBefore.path()), 19910) << "the synced flush before it";
  EXPECT_EQ(balanceIn(cutAfter.path()), 20160);
}

// A flush of the values the file holds already writes nothing; after a failed flush it still
// reaches the device, so that a device that fails is not taken for one that works.
TEST(SqliteStoreTest, AFlushAfterAFailedOneReachesTheDeviceEvenWithTheValuesTheFileHolds) {
  test::TempFolder folder;
  SqliteVfsProbe probe;
  SqliteStore store(folder.path());
  store.set("balance", 20000);
  store.flush();
  probe.failFrom(1);
  store.set("balance", 19910);
  EXPECT_THROW(store.flush(), StoreError);
  store.set("balance", 20000);
  EXPECT_THROW(store.flush(), StoreError) << "the device still fails";
  EXPECT_THROW(store.flush(), StoreError) << "with nothing to write as well";
  probe.failFrom(std::nullopt);
  probe.resetCounts();
  store.flush();
  EXPECT_EQ(probe.counts().commits, 1) << "written once the device works";
  store.flush();
  EXPECT_EQ(probe.counts().commits, 1) << "and then nothing to write writes nothing";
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
    EXPECT_EQ(OnDisk(folder).get("roundOwes"), 1e15) << "the failed write moved nothing";
    probe.resetCounts();
    store.flush();
    EXPECT_EQ(probe.counts().commits, 1);
  }
  {
    SqliteStore reopened(folder.path());
    EXPECT_EQ(reopened.get("roundOwes"), std::nullopt);
    EXPECT_EQ(reopened.get("balance"), 20000);
  }
  SqliteDatabase other(folder / SqliteStore::FILE_NAME);
  SqliteStatement rows(other.handle(), "SELECT key, value, reason, at FROM set_aside");
  ASSERT_TRUE(rows.step());
  EXPECT_EQ(rows.text(0), "roundOwes");
  EXPECT_EQ(rows.number(1), 1e15);
  EXPECT_EQ(rows.text(2), "more than a round can pay");
  EXPECT_FALSE(rows.text(3).empty());
  EXPECT_FALSE(rows.step()) << "a key that held nothing is not kept";
}

// A value the file holds that is not a number (text, bytes, a NaN that SQLite reads as NULL) is
// said and left out, and kept as the file held it once its key is written again, in the same
// transaction as what replaces it.
TEST(SqliteStoreTest, AValueThatIsNotANumberIsKeptAsHeldWhenItsKeyIsWrittenAgain) {
  const std::string nan = numberText(test::NAN_MARKER);
  const struct {
    std::string literal;
    const char* kept;  // as SQLite quotes it
    const char* type;
    const char* held;  // what the key not written again reads as
  } cases[] = {
      {"'abc'", "'abc'", "text", "'abc'"},
      {"'NaN'", "'NaN'", "text", "'NaN'"},
      {"x'00ff'", "X'00FF'", "blob", "X'00FF'"},
      {"'1; DROP TABLE store_values;--'", "'1; DROP TABLE store_values;--'", "text", "'1; DROP TABLE store_values;--'"},
      // Overwritten with a NaN once written, which SQLite reads as NULL.
      {nan, "'NULL'", "text", "NULL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    test::TempFolder folder;
    const auto file = folder / SqliteStore::FILE_NAME;
    { SqliteStore create(folder.path()); }
    {
      SqliteDatabase db(file);
      for (const char* key : {"balance", "untouched"})
        db.execute(("INSERT INTO store_values VALUES ('" + std::string(key) + "', " + c.literal + ")").c_str());
    }
    if (c.literal == nan) test::overwriteWithNaN(file, test::NAN_MARKER);
    SqliteVfsProbe probe;
    {
      LogCapture captured;
      SqliteStore store(folder.path());
      EXPECT_TRUE(captured.contains("store: ignoring the value under \"balance\": it is not a number"));
      EXPECT_EQ(store.get("balance"), std::nullopt);
      store.set("balance", 20000);
      probe.failFrom(1);
      EXPECT_THROW(store.flush(), StoreError);
      probe.failFrom(std::nullopt);
      store.flush();
    }
    SqliteDatabase db(file);
    SqliteStatement kept(db.handle(), "SELECT key, quote(value), typeof(value), reason FROM set_aside");
    ASSERT_TRUE(kept.step());
    EXPECT_EQ(kept.text(0), "balance");
    EXPECT_EQ(kept.text(1), c.kept);
    EXPECT_EQ(kept.text(2), c.type);
    EXPECT_EQ(kept.text(3), "not a number");
    EXPECT_FALSE(kept.step()) << "a value not written again stays where it is";
    SqliteStatement held(db.handle(), "SELECT key, quote(value) FROM store_values ORDER BY key");
    ASSERT_TRUE(held.step());
    EXPECT_EQ(held.text(1), "20000.0");
    ASSERT_TRUE(held.step());
    EXPECT_EQ(held.text(0), "untouched");
    EXPECT_EQ(held.text(1), c.held);
  }
}

}  // namespace
}  // namespace vt
