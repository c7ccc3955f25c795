#pragma once
#include <optional>

namespace vt {

// A layer over SQLite's own file layer that counts what reaches the device: the transactions
// committed, the writes and the syncs. It can also stop the device: from a chosen write on, every
// write and sync fails as a full disk would, which leaves on the device exactly what a kill at
// that write would leave.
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
};

}  // namespace vt
