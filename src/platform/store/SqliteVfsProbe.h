#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vt {

// A layer over SQLite's own file layer that counts what reaches the device: the transactions
// committed, the writes and the syncs. It can also stop the device: from a chosen write on, every
// write and sync fails as a full disk would, which leaves on the device exactly what a kill at
// that write would leave. And it can follow what a power cut would leave: each file as it was at
// its last sync, every write since lost (the worst a device may do).
//
// While it lives it is the default file layer of every connection opened (one probe at a time).
// The store benchmark and the tests that fail a store's writes install it; the game never does.
class SqliteVfsProbe {
 public:
  struct Counts {
    long commits = 0;  // transactions committed
    long writes = 0;   // writes and truncations of any file (the store, its log, its index)
    long syncs = 0;    // syncs of any file to the device
  };

  SqliteVfsProbe();
  ~SqliteVfsProbe();
  SqliteVfsProbe(const SqliteVfsProbe&) = delete;
  SqliteVfsProbe& operator=(const SqliteVfsProbe&) = delete;

  Counts counts() const;
  void resetCounts();
  // The n-th write or sync from now on (1: the next one) and every one after it fail; none: the
  // device works again.
  void failFrom(std::optional<long> n);
  // Whether a write or sync has failed since failFrom was last called.
  bool failed() const;

  // The files of a store by path, with their bytes.
  using Image = std::map<std::filesystem::path, std::string>;
  // From now on, follows each file SQLite opens in `folder` as the device holds it through a
  // power cut: a file is taken to be there as it was found (a new one empty), each sync takes the
  // bytes it holds then, and a file deleted is gone (SQLite's own view of a deletion).
  void followPowerCuts(const std::filesystem::path& folder);
  // What a power cut now would leave.
  Image powerCutNow() const;
  // What a power cut right after each sync since followPowerCuts would have left, in order.
  const std::vector<Image>& powerCutsAfterSyncs() const;
  // Writes the image's files into `folder`, each under its own name.
  static void writeImage(const Image& image, const std::filesystem::path& folder);
};

}  // namespace vt
