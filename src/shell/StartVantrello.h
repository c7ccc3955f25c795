#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace vt {

class FolderLock;
class Stage;
class Vantrello;

// A run's claim on its data folder (see FolderLock): taken before anything is read or written
// there, and held until the game is torn down.
struct DataFolderClaim {
  std::filesystem::path folder;
  // The lock; none when the folder cannot be used, and then nothing is kept.
  std::shared_ptr<FolderLock> lock;
  // Set when another copy of the game owns the folder: the game must not start, and the text
  // (beginning "vantrello: ") tells the player why.
  std::string refusal;
  bool refused() const { return !refusal.empty(); }
};

// Claims the data folder asked for (empty: the usual one). When it cannot be used at all, says so
// once, with the system's reason: the game then plays without keeping anything.
DataFolderClaim claimDataFolder(const std::string& dataDir);

// What the process tells the game at its start: whether it runs headless (no programs are started
// then, links are only recorded) and the data folder it has claimed.
struct StartOptions {
  bool headless = false;
  DataFolderClaim data;
};

// Starts the game on a stage: the launcher shows its splash and loads the main object, built on
// the store and analytics file in the claimed data folder (in memory only when it cannot be
// used) and on this application's games. The stage holds the launcher; the pointer returned is
// for the host to look at. A refused claim starts nothing and answers null.
std::shared_ptr<Vantrello> startVantrello(Stage& stage, const StartOptions& options);

}  // namespace vt
