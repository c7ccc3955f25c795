#pragma once
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace vt {

// A failure reported by SQLite, with its result code (SQLITE_NOTADB, SQLITE_CORRUPT, ...).
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
  int code() const { return _code; }
  // The file is not a database of ours or is damaged, as opposed to busy, locked or unwritable.
  bool fileIsBroken() const;

 private:
  int _code;
};

// One prepared statement. Values are bound as parameters, never pasted into the SQL text.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& bind(int index, const std::string& text);
  SqliteStatement& bind(int index, double value);
  // Advances to the next row; false when the statement is done.
  bool step();
  // Runs the statement to its end and makes it ready to be bound again.
  void run();
  std::string text(int column) const;
  double number(int column) const;
  bool isNumber(int column) const;

 private:
  void check(int rc) const;
  sqlite3* _db;
  sqlite3_stmt* _statement = nullptr;
};

// An open SQLite connection; closed when destroyed.
class SqliteDatabase {
 public:
  // Opens (and creates) the file; throws SqliteError.
  explicit SqliteDatabase(const std::filesystem::path& file);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs fixed SQL text without parameters.
  void execute(const char* sql);
  // Runs body inside one transaction: committed when body returns, rolled back when it throws.
  void transaction(const std::function<void()>& body);
  sqlite3* handle() const { return _db; }

 private:
  sqlite3* _db = nullptr;
};

}  // namespace vt
