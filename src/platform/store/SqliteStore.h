#pragma once
#include <filesystem>
#include <memory>

#include "platform/store/KeyValueStore.h"

namespace vt {

class SqliteDatabase;

// The game's persisted store: one SQLite file in the data folder holding one table of
// (key, number). flush() is one transaction, so a crash or a power cut leaves the values of the
// last completed flush, never half of one.
//
// A file that is not a readable store (garbage, damaged, tables of another program) is moved
// aside, never deleted, and the store starts empty, saying so in the log. A file that cannot be
// opened for another reason (no permission, a full disk) is left alone: the game plays on with
// the values in memory and every flush reports the failure.
class SqliteStore final : public KeyValueStore {
 public:
  static constexpr const char* FILE_NAME = "Brevanoxscores.sqlite";

  // Opens (or creates) the file in folder, creating the folder when it is missing.
  explicit SqliteStore(const std::filesystem::path& folder);
  ~SqliteStore() override;

  const std::filesystem::path& file() const { return _file; }
  // False when the file could not be opened: nothing reaches the device.
  bool writable() const { return _db != nullptr; }

 protected:
  void commit(const Changes& changes) override;

 private:
  void open();
  // Refuses a "store_values" that is not the game's table of keys and values.
  void checkTable();
  void setBrokenFileAside(const std::string& reason);
  void reportUnavailable(const std::string& what, const std::string& why);

  std::filesystem::path _file;
  std::unique_ptr<SqliteDatabase> _db;
  std::string _openError;
};

}  // namespace vt
