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
  {
    SqliteStatement check(_db->handle(), "PRAGMA quick_check");
    const std::string verdict = check.step() ? check.text(0) : "no answer";
    if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, "damaged file: " + verdict);
  }
  checkTable();
  _db->execute("CREATE TABLE IF NOT EXISTS store_values (key TEXT PRIMARY KEY NOT NULL, value REAL NOT NULL)");
  std::map<std::string, double> values;
  SqliteStatement rows(_db->handle(), "SELECT key, value FROM store_values");
  while (rows.step()) {
    if (rows.isNumber(1)) values[rows.text(0)] = rows.number(1);
    else log("store: ignoring the value under \"" + rows.text(0) + "\": it is not a number");
  }
  for (const auto& [key, value] : values) loadValue(key, value);
}

void SqliteStore::checkTable() {
  // A "store_values" of another shape (a view, no key, other columns) is another program's: values
  // written to it would not come back, or not at all. Names are the same in any letter case.
  SqliteStatement kind(_db->handle(), "SELECT type FROM sqlite_master WHERE name = 'store_values' COLLATE NOCASE");
  if (!kind.step()) return;  // a new file: the table is made next
  if (kind.text(0) != "table") throw SqliteError(SQLITE_CORRUPT, "\"store_values\" is not a table of this game");
  std::map<std::string, double> keyPart;  // column name -> its place in the primary key
  SqliteStatement columns(_db->handle(), "SELECT name, pk FROM pragma_table_info('store_values')");
  while (columns.step()) keyPart[columns.text(0)] = columns.number(1);
  if (keyPart != std::map<std::string, double>{{"key", 1}, {"value", 0}})
    throw SqliteError(SQLITE_CORRUPT, "\"store_values\" has columns of another program");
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

void SqliteStore::commit(const Changes& changes) {
  if (_db && changes.empty()) return;
  if (!_db) throw StoreError("the store file " + _file.string() + " is not open: " + _openError);
  try {
    _db->transaction([&] {
      SqliteStatement put(_db->handle(), "INSERT OR REPLACE INTO store_values (key, value) VALUES (?1, ?2)");
      SqliteStatement erase(_db->handle(), "DELETE FROM store_values WHERE key = ?1");
      for (const auto& [key, value] : changes) {
        if (value) put.bind(1, key).bind(2, *value).run();
        else erase.bind(1, key).run();
      }
    });
  } catch (const SqliteError& error) {
    throw StoreError("writing " + _file.string() + " failed: " + error.what());
  }
}

}  // namespace vt
