#include "platform/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <cstring>

namespace vt {

namespace {

// SQLite's words, and the system's reason when the device refused (a full disk, a file-size limit).
std::string messageOf(sqlite3* db, int rc) {
  std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  if (const int error = db ? sqlite3_system_errno(db) : 0; error != 0) message += " (" + std::string(std::strerror(error)) + ")";
  return message;
}

[[noreturn]] void raise(sqlite3* db, int rc) { throw SqliteError(rc, messageOf(db, rc)); }

}  // namespace

bool SqliteError::fileIsBroken() const {
  const int primary = _code & 0xff;
  // SQLITE_ERROR covers "no such table/column": a database whose tables are not ours.
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : _db(db) {
  check(sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

void SqliteStatement::check(int rc) const {
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) raise(_db, rc);
}

SqliteStatement& SqliteStatement::bind(int index, const std::string& text) {
  check(sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
  check(sqlite3_bind_double(_statement, index, value));
  return *this;
}

bool SqliteStatement::step() {
  const int rc = sqlite3_step(_statement);
  check(rc);
  return rc == SQLITE_ROW;
}

void SqliteStatement::run() {
  while (step()) {
  }
  sqlite3_reset(_statement);
  sqlite3_clear_bindings(_statement);
}

std::string SqliteStatement::text(int column) const {
  const auto* bytes = sqlite3_column_text(_statement, column);
  const int size = sqlite3_column_bytes(_statement, column);
  return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
}

double SqliteStatement::number(int column) const { return sqlite3_column_double(_statement, column); }

bool SqliteStatement::isNumber(int column) const {
  const int type = sqlite3_column_type(_statement, column);
  return type == SQLITE_FLOAT || type == SQLITE_INTEGER;
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
  const int rc = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    SqliteError error(rc, messageOf(_db, rc));
    sqlite3_close(_db);
    _db = nullptr;
    throw error;
  }
  sqlite3_extended_result_codes(_db, 1);
  // Another copy of the game holding the file gets a moment to finish its write.
  sqlite3_busy_timeout(_db, 2000);
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(_db); }

void SqliteDatabase::execute(const char* sql) {
  const int rc = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) raise(_db, rc);
}

void SqliteDatabase::transaction(const std::function<void()>& body) {
  execute("BEGIN IMMEDIATE");
  try {
    body();
    execute("COMMIT");
  } catch (...) {
    // A failed COMMIT may already have ended the transaction; rolling back again is harmless.
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace vt
