#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/paths/DataFolder.h"
#include "platform/store/FileAside.h"
#include "platform/store/PrivateCopy.h"
#include "platform/store/SqliteDatabase.h"

namespace vt {

namespace {

// SQLite keeps a journal beside the file while it writes; it belongs to the file it was made for.
const std::vector<std::string> JOURNAL_SUFFIXES = {"-journal", "-wal", "-shm"};

// The game's tables, as it makes them. A table of that name in another shape (a view, no key,
// other columns, columns of other types) is another program's: values written to it would not
// come back as written.
struct TableShape {
  const char* name;
  const char* create;
};
const TableShape TABLES[] = {
    {"store_values", "CREATE TABLE IF NOT EXISTS store_values (key TEXT PRIMARY KEY NOT NULL, value REAL NOT NULL)"},
    // Values the game refused, kept for a person to read: when, which key, what it held, and why.
    // A value that is not a number stays as the store held it (text, say): the column's type
    // turns only numbers written as text into numbers.
    {"set_aside",
     "CREATE TABLE IF NOT EXISTS set_aside (at TEXT NOT NULL, key TEXT NOT NULL, value REAL NOT NULL, reason TEXT "
     "NOT NULL)"},
};

// Each column of a table by name: its declared type, whether it refuses NULL and its place in the
// primary key. A type is the same in any letter case.
std::map<std::string, std::string> columnsOf(sqlite3* db, const char* table) {
  std::map<std::string, std::string> columns;
  SqliteStatement shape(db, "SELECT name, upper(type) || ' ' || \"notnull\" || ' ' || pk FROM pragma_table_info(?1)");
  shape.bind(1, table);
  while (shape.step()) columns[shape.text(0)] = shape.text(1);
  return columns;
}

// What the game's statement makes, asked of SQLite itself in a database in memory.
std::map<std::string, std::string> madeBy(const TableShape& table) {
  SqliteDatabase scratch(":memory:");
  scratch.execute(table.create);
  return columnsOf(scratch.handle(), table.name);
}

// A value set aside, with the time it was: as the game gives it, or as the store holds it now. A
// text or bytes are kept as they are; a NaN, which SQLite reads back as NULL, is kept as the text
// 'NULL' (the column takes no NULL, and the replacement written with it must go through).
const char* const KEEP_VALUE =
    "INSERT INTO set_aside (at, key, value, reason) VALUES (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'), ?1, ?2, ?3)";
const char* const KEEP_AS_HELD =
    "INSERT INTO set_aside (at, key, value, reason) SELECT strftime('%Y-%m-%dT%H:%M:%SZ', 'now'), key, "
    "ifnull(value, 'NULL'), ?2 FROM store_values WHERE key = ?1";

// The log is folded into the file every this many pages (each commit adds a page or two), and cut
// back to this size after, so that it stays small beside a store of a few keys. A folding syncs
// the log and the file: every hundred commits or so, a sync more.
constexpr int CHECKPOINT_PAGES = 128;
constexpr int JOURNAL_LIMIT_BYTES = 256 * 1024;

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder, FileClaim claim, FileRelease release)
    : _file(folder / FILE_NAME), _claim(std::move(claim)), _release(std::move(release)) {
  if (std::string why = DataFolder::create(folder); !why.empty()) {
    reportUnavailable("cannot open it", why);
    return;
  }
  if (const std::string why = whyReadOnly(); !why.empty() && std::filesystem::exists(_file)) {
    readWithoutWriting(why);
    return;
  }
  try {
    open();
  } catch (const SqliteError& error) {
    _db.reset();
    if (error.fileIsBroken()) setBrokenFileAside(error.what());
    else reportUnavailable("cannot open it", error.what());
  }
}

SqliteStore::~SqliteStore() = default;

std::string SqliteStore::whyReadOnly() const {
  if (std::string folder = DataFolder::whyReadOnly(_file.parent_path()); !folder.empty()) return folder;
  return DataFolder::whyReadOnly(_file);
}

void SqliteStore::claimFile() {
  if (_claim)
    if (const std::string why = _claim(_file); !why.empty()) throw SqliteError(SQLITE_BUSY, why);
}

void SqliteStore::open(bool loadValues) {
  std::error_code ignored;
  const bool foundEmpty = std::filesystem::is_regular_file(_file, ignored) && std::filesystem::file_size(_file, ignored) == 0;
  claimFile();
  _db = std::make_unique<SqliteDatabase>(_file);
  readChecked(foundEmpty);
  setDurability();
  for (const TableShape& table : TABLES) _db->execute(table.create);
  if (loadValues) load();
}

// Nothing is taken from a file until all of it has been read.
void SqliteStore::readChecked(bool foundEmpty) {
  holdExclusively();
  if (const std::string verdict = answer("PRAGMA quick_check"); verdict != "ok")
    throw SqliteError(SQLITE_CORRUPT, "damaged file: " + verdict);
  for (const TableShape& table : TABLES) checkTable(table.name, table.create);
  // A file of no bytes (and no log that fills it) holds no tables: SQLite takes it for a new one.
  if (foundEmpty && answer("SELECT count(*) FROM sqlite_master") == "0")
    log("store: " + _file.string() + " was empty; a new store begins");
}

// SQLite writes beside a file to read it (the log's index, the log folded in), so a store that
// cannot be written is read from a private copy of it and its log: the values are what SQLite
// would read from them. Every flush then fails, saying why, until the store can be written.
void SqliteStore::readWithoutWriting(const std::string& why) {
  try {
    claimFile();
    const PrivateCopy copy(_file, {"-journal", "-wal"});
    _db = std::make_unique<SqliteDatabase>(copy.file());
    readChecked(false);
    if (answer("SELECT count(*) FROM sqlite_master WHERE name = 'store_values'") == "1") load();
    _db.reset();
    _readOnly = why;
    tell("store: " + _file.string() + " cannot be written (" + why +
        "); its values are read, and nothing is kept until it can be written");
  } catch (const std::exception& error) {
    _db.reset();
    reportUnavailable("cannot be written (" + why + ") nor read", error.what());
  }
}

// Once the store can be written it is opened as usual, and what is pending goes out: the values
// in memory are the ones read then, as the claim keeps any other copy of the game off the file.
void SqliteStore::openOnceWritable() {
  if (!whyReadOnly().empty()) return;
  try {
    open(false);
    _readOnly.clear();
    log("store: " + _file.string() + " can be written now");
  } catch (const SqliteError&) {
    _db.reset();
  }
}

void SqliteStore::load() {
  std::map<std::string, double> values;
  SqliteStatement rows(_db->handle(), "SELECT key, value FROM store_values");
  while (rows.step()) {
    if (rows.isNumber(1)) {
      values[rows.text(0)] = rows.number(1);
    } else {
      log("store: ignoring the value under \"" + rows.text(0) + "\": it is not a number");
      loadUnreadable(rows.text(0), "not a number");
    }
  }
  for (const auto& [key, value] : values) loadValue(key, value);
}

std::string SqliteStore::answer(const char* sql) {
  SqliteStatement statement(_db->handle(), sql);
  return statement.step() ? statement.text(0) : "no answer";
}

// One copy of the game owns the file (the data folder's claim): the connection keeps its lock
// from the first read to its close, and so keeps the log's index in its own memory. A "-shm" file
// mapped into the process instead would end the game with a signal, not an error, if another
// program made it unwritable. Set before the first read, as SQLite asks.
void SqliteStore::holdExclusively() {
  if (const std::string mode = answer("PRAGMA locking_mode=EXCLUSIVE"); mode != "exclusive")
    log("store: SQLite keeps the locking mode \"" + mode + "\" for " + _file.string() +
        " instead of exclusive; the log's index is shared through a file");
}

// A committed flush must outlive a kill and a power cut: write-ahead logging, with the log
// synced to the device at every commit (FULL). The library's answers are checked, not assumed.
void SqliteStore::setDurability() {
  if (const std::string mode = answer("PRAGMA journal_mode=WAL"); mode != "wal")
    log("store: SQLite keeps the journal mode \"" + mode + "\" for " + _file.string() +
        " instead of write-ahead logging; every flush is still synced");
  _db->execute("PRAGMA synchronous=FULL");
  _sync = Sync::Now;
  // 2 is FULL; an older library that answered otherwise would lose the last flushes in a power cut.
  if (const std::string level = answer("PRAGMA synchronous"); level != "2")
    log("store: SQLite answers the synchronous level " + level + " instead of FULL (2) for " + _file.string());
  _db->execute(("PRAGMA wal_autocheckpoint=" + std::to_string(CHECKPOINT_PAGES)).c_str());
  _db->execute(("PRAGMA journal_size_limit=" + std::to_string(JOURNAL_LIMIT_BYTES)).c_str());
}

// Names of tables are the same in any letter case.
void SqliteStore::checkTable(const char* name, const char* create) {
  SqliteStatement kind(_db->handle(), "SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE");
  kind.bind(1, name);
  if (!kind.step()) return;  // a new file: the table is made next
  if (kind.text(0) != "table") throw SqliteError(SQLITE_CORRUPT, "\"" + std::string(name) + "\" is not a table of this game");
  if (columnsOf(_db->handle(), name) != madeBy({name, create}))
    throw SqliteError(SQLITE_CORRUPT, "\"" + std::string(name) + "\" has columns of another program");
}

void SqliteStore::setBrokenFileAside(const std::string& reason) {
  try {
    if (_release) _release(_file);
    const auto aside = moveAside(_file, JOURNAL_SUFFIXES);
    tell("store: " + _file.string() + " could not be read (" + reason + "); moved aside to " + aside.string() +
         " and starting with an empty store");
    open();
  } catch (const std::exception& error) {
    _db.reset();
    reportUnavailable("could not read it (" + reason + ") nor set it aside", error.what());
  }
}

void SqliteStore::reportUnavailable(const std::string& what, const std::string& why) {
  _openError = why;
  tell("store: " + _file.string() + ": " + what + ": " + why + "; values will not be saved");
}

// Most commits set nothing aside: the statements are made only for those that do.
void SqliteStore::keepAside(const std::vector<SetAsideValue>& setAside) {
  SqliteStatement keep(_db->handle(), KEEP_VALUE);
  SqliteStatement keepAsHeld(_db->handle(), KEEP_AS_HELD);
  for (const SetAsideValue& aside : setAside) {
    if (aside.value) keep.bind(1, aside.key).bind(2, *aside.value).bind(3, aside.reason).run();
    else keepAsHeld.bind(1, aside.key).bind(2, aside.reason).run();
  }
}

// FULL syncs the log at the commit; NORMAL leaves it to the next FULL commit or the next folding
// of the log, which both sync it whole: the commits reach the device in the order they were made.
void SqliteStore::syncCommits(Sync sync) {
  if (sync == _sync) return;
  _db->execute(sync == Sync::Now ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
  _sync = sync;
}

void SqliteStore::commit(const Changes& changes, const std::vector<SetAsideValue>& setAside, Sync sync) {
  if (!_readOnly.empty()) openOnceWritable();
  if (!_readOnly.empty()) throw StoreError("the store file " + _file.string() + " cannot be written: " + _readOnly);
  if (_db && changes.empty() && setAside.empty() && !_lastFailed) return;
  if (!_db) throw StoreError("the store file " + _file.string() + " is not open: " + _openError);
  try {
    syncCommits(sync);
    _db->transaction([&] {
      // After a commit that failed, this one must reach the device to tell that saving works: one
      // of values the file holds already changes no page, and SQLite writes nothing for it. So it
      // also counts on SQLite's own number in the file's header, which the game does not use.
      if (_lastFailed) _db->execute(("PRAGMA user_version=" + std::to_string(std::stoll(answer("PRAGMA user_version")) + 1)).c_str());
      // What is set aside first: a value the store refused is kept before its key is written again.
      if (!setAside.empty()) keepAside(setAside);
      // A key written again keeps its row: only the page that holds its value changes, not the
      // key's index as well, so a commit adds one page to the log rather than two.
      SqliteStatement put(_db->handle(),
                          "INSERT INTO store_values (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET "
                          "value = excluded.value");
      SqliteStatement erase(_db->handle(), "DELETE FROM store_values WHERE key = ?1");
      for (const auto& [key, value] : changes) {
        if (value) put.bind(1, key).bind(2, *value).run();
        else erase.bind(1, key).run();
      }
    });
    _lastFailed = false;
  } catch (const SqliteError& error) {
    _lastFailed = true;
    throw StoreError("writing " + _file.string() + " failed: " + error.what());
  }
}

}  // namespace vt
