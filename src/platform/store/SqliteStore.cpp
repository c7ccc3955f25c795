#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <map>

#include "platform/core/Log.h"
#include "platform/paths/DataFolder.h"
#include "platform/store/FileAside.h"
#include "platform/store/SqliteDatabase.h"

namespace vt {

namespace {

// SQLite keeps a journal beside the file while it writes; it belongs to the file it was made for.
const std::vector<std::string> JOURNAL_SUFFIXES = {"-journal", "-wal", "-shm"};

// The game's tables, and the columns each must have (name -> its place in the primary key): a
// table of that name in another shape (a view, no key, other columns) is another program's, and
// values written to it would not come back as written.
struct TableShape {
  const char* name;
  const char* create;
  std::map<std::string, double> columns;
};
const TableShape TABLES[] = {
    {"store_values", "CREATE TABLE IF NOT EXISTS store_values (key TEXT PRIMARY KEY NOT NULL, value REAL NOT NULL)",
     {{"key", 1}, {"value", 0}}},
    // Values the game refused, kept for a person to read: when, which key, what it held, and why.
    {"set_aside",
     "CREATE TABLE IF NOT EXISTS set_aside (at TEXT NOT NULL, key TEXT NOT NULL, value REAL NOT NULL, reason TEXT "
     "NOT NULL)",
     {{"at", 0}, {"key", 0}, {"value", 0}, {"reason", 0}}},
};

// The log is folded into the file every this many pages (a few dozen flushes), and cut back to
// this size after, so that it stays small beside a store of a few keys.
constexpr int CHECKPOINT_PAGES = 64;
constexpr int JOURNAL_LIMIT_BYTES = 256 * 1024;

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder) : _file(folder / FILE_NAME) {
  if (std::string why = DataFolder::create(folder); !why.empty()) {
    reportUnavailable("cannot open it", why);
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

void SqliteStore::open() {
  _db = std::make_unique<SqliteDatabase>(_file);
  // Nothing is taken from a file until all of it has been read.
  if (const std::string verdict = answer("PRAGMA quick_check"); verdict != "ok")
    throw SqliteError(SQLITE_CORRUPT, "damaged file: " + verdict);
  for (const TableShape& table : TABLES) checkTable(table.name, table.columns);
  setDurability();
  for (const TableShape& table : TABLES) _db->execute(table.create);
  std::map<std::string, double> values;
  SqliteStatement rows(_db->handle(), "SELECT key, value FROM store_values");
  while (rows.step()) {
    if (rows.isNumber(1)) values[rows.text(0)] = rows.number(1);
    else log("store: ignoring the value under \"" + rows.text(0) + "\": it is not a number");
  }
  for (const auto& [key, value] : values) loadValue(key, value);
}

std::string SqliteStore::answer(const char* sql) {
  SqliteStatement statement(_db->handle(), sql);
  return statement.step() ? statement.text(0) : "no answer";
}

// A committed flush must outlive a kill and a power cut: write-ahead logging, with the log
// synced to the device at every commit (FULL). The library's answers are checked, not assumed.
void SqliteStore::setDurability() {
  if (const std::string mode = answer("PRAGMA journal_mode=WAL"); mode != "wal")
    log("store: SQLite keeps the journal mode \"" + mode + "\" for " + _file.string() +
        " instead of write-ahead logging; every flush is still synced");
  _db->execute("PRAGMA synchronous=FULL");
  // 2 is FULL; an older library that answered otherwise would lose the last flushes in a power cut.
  if (const std::string level = answer("PRAGMA synchronous"); level != "2")
    log("store: SQLite answers the synchronous level " + level + " instead of FULL (2) for " + _file.string());
  _db->execute(("PRAGMA wal_autocheckpoint=" + std::to_string(CHECKPOINT_PAGES)).c_str());
  _db->execute(("PRAGMA journal_size_limit=" + std::to_string(JOURNAL_LIMIT_BYTES)).c_str());
}

// Names are the same in any letter case.
void SqliteStore::checkTable(const std::string& name, const std::map<std::string, double>& columns) {
  SqliteStatement kind(_db->handle(), "SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE");
  kind.bind(1, name);
  if (!kind.step()) return;  // a new file: the table is made next
  if (kind.text(0) != "table") throw SqliteError(SQLITE_CORRUPT, "\"" + name + "\" is not a table of this game");
  std::map<std::string, double> found;
  SqliteStatement shape(_db->handle(), "SELECT name, pk FROM pragma_table_info(?1)");
  shape.bind(1, name);
  while (shape.step()) found[shape.text(0)] = shape.number(1);
  if (found != columns) throw SqliteError(SQLITE_CORRUPT, "\"" + name + "\" has columns of another program");
}

void SqliteStore::setBrokenFileAside(const std::string& reason) {
  try {
    const auto aside = moveAside(_file, JOURNAL_SUFFIXES);
    log("store: " + _file.string() + " could not be read (" + reason + "); moved aside to " + aside.string() +
        " and starting with an empty store");
    open();
  } catch (const std::exception& error) {
    _db.reset();
    reportUnavailable("could not read it (" + reason + ") nor set it aside", error.what());
  }
}

void SqliteStore::reportUnavailable(const std::string& what, const std::string& why) {
  _openError = why;
  log("store: " + _file.string() + ": " + what + ": " + why + "; values will not be saved");
}

void SqliteStore::commit(const Changes& changes, const std::vector<SetAsideValue>& setAside) {
  if (_db && changes.empty() && setAside.empty()) return;
  if (!_db) throw StoreError("the store file " + _file.string() + " is not open: " + _openError);
  try {
    _db->transaction([&] {
      SqliteStatement put(_db->handle(), "INSERT OR REPLACE INTO store_values (key, value) VALUES (?1, ?2)");
      SqliteStatement erase(_db->handle(), "DELETE FROM store_values WHERE key = ?1");
      for (const auto& [key, value] : changes) {
        if (value) put.bind(1, key).bind(2, *value).run();
        else erase.bind(1, key).run();
      }
      if (setAside.empty()) return;
      SqliteStatement keep(_db->handle(),
                           "INSERT INTO set_aside (at, key, value, reason) "
                           "VALUES (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'), ?1, ?2, ?3)");
      for (const SetAsideValue& aside : setAside) keep.bind(1, aside.key).bind(2, aside.value).bind(3, aside.reason).run();
    });
  } catch (const SqliteError& error) {
    throw StoreError("writing " + _file.string() + " failed: " + error.what());
  }
}

}  // namespace vt
