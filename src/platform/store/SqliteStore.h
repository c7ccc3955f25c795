#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace vt {

class SqliteDatabase;

// The game's persisted store: one SQLite file in the data folder holding one table of
// (key, number), and a table of the values set aside. flush() is one transaction, written ahead
// to a log that is synced at every commit, so a kill or a power cut leaves the values of the last
// completed flush, never half of one.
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
  bool persists() const override { return writable(); }

 protected:
  void commit(const Changes& changes, const std::vector<SetAsideValue>& setAside) override;

 private:
  void open();
  // The first column of the first row SQLite answers to fixed SQL text.
  std::string answer(const char* sql);
  void setDurability();
  // Refuses a table of that name in another shape than the game's.
  void checkTable(const std::string& name, const std::map<std::string, double>& columns);
  void setBrokenFileAside(const std::string& reason);
  void reportUnavailable(const std::string& what, const std::string& why);

  std::filesystem::path _file;
  std::unique_ptr<SqliteDatabase> _db;
  std::string _openError;
};

}  // namespace vt
