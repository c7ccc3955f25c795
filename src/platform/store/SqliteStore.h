#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace vt {

class SqliteDatabase;

// The game's persisted store: one SQLite file in the data folder holding one table of
// (key, number), and a table of the values set aside. flush() is one transaction, written ahead
// to a log, so a kill leaves the values of the last completed flush, never half of one. A flush
// synced to the device (Sync::Now) syncs the log at its commit, and with it every commit before
// it, so a power cut leaves them too; a deferred one (Sync::Deferred) is written to the log
// without waiting for the device, and a power cut before the next synced commit may lose it (and
// only it and the other deferred commits after the last synced one).
//
// The connection holds the file for itself from its first read to its close (SQLite's exclusive
// locking mode): one copy of the game owns the store, so the log's index lives in this process's
// memory instead of a shared "-shm" file mapped into it, and no other program reads the file
// while the store is open.
//
// A file that is not a readable store (garbage, damaged, tables of another program) is moved
// aside, never deleted, and the store starts empty, saying so in the log. A file that cannot be
// opened for another reason (no permission, a full disk) is left alone: the game plays on with
// the values in memory and every flush reports the failure. A value the file holds that is not a
// number is said and left out; it is kept in the table of values set aside when the key is
// written again (see KeyValueStore::refuse). A file that can be read but not written (a read-only
// folder, file or file system) is read and said, and every flush fails until it can be written.
class SqliteStore final : public KeyValueStore {
 public:
  static constexpr const char* FILE_NAME = "Brevanoxscores.sqlite";
  // Asked before each time the store opens its file (it may make it): an empty answer lets it
  // open; any other says why it may not (another copy of the game holds it), and the store then
  // keeps nothing.
  using FileClaim = std::function<std::string(const std::filesystem::path& file)>;
  // Told of a file before the store moves it aside: whoever claimed it lets go of it.
  using FileRelease = std::function<void(const std::filesystem::path& file)>;

  // Opens (or creates) the file in folder, creating the folder when it is missing.
  explicit SqliteStore(const std::filesystem::path& folder, FileClaim claim = {}, FileRelease release = {});
  ~SqliteStore() override;

  const std::filesystem::path& file() const { return _file; }
  // False when the file could not be opened, or can be read but not written.
  bool writable() const { return _db != nullptr; }
  // True also for a store read that cannot be written: its values are the player's.
  bool persists() const override { return writable() || !_readOnly.empty(); }
  std::string whyNotWritten() const override { return _readOnly; }

 protected:
  void commit(const Changes& changes, const std::vector<SetAsideValue>& setAside, Sync sync) override;

 private:
  void open(bool loadValues = true);
  // Has the claim cover the file before it is opened.
  void claimFile();
  // The checks of a file just opened, before anything is taken from it.
  void readChecked(bool foundEmpty);
  // Takes the values the open file holds.
  void load();
  // Why the file (or its folder) cannot be written; empty when it can.
  std::string whyReadOnly() const;
  void readWithoutWriting(const std::string& why);
  void openOnceWritable();
  // The first column of the first row SQLite answers to fixed SQL text.
  std::string answer(const char* sql);
  void setDurability();
  // Sets how the next commit reaches the device, when that changes.
  void syncCommits(Sync sync);
  // Refuses a table in another shape than the one the game makes.
  void checkTable(const char* name, const char* create);
  void setBrokenFileAside(const std::string& reason);
  // Writes the values set aside, inside the commit's transaction.
  void keepAside(const std::vector<SetAsideValue>& setAside);
  void reportUnavailable(const std::string& what, const std::string& why);

  void holdExclusively();

  std::filesystem::path _file;
  FileClaim _claim;
  FileRelease _release;
  std::unique_ptr<SqliteDatabase> _db;
  std::string _openError;
  // Why the store, read, cannot be written; empty when it can (or could not be read).
  std::string _readOnly;
  // How commits reach the device now: synced as they are made, from the start.
  Sync _sync = Sync::Now;
  // Whether the last commit failed: the next one must then write something.
  bool _lastFailed = false;
};

}  // namespace vt
