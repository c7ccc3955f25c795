/*
 * Places a file layer in front of SQLite's default one, so that writes, syncs and deletions can be
 * counted, refused or recorded. SQLite opens a file through probeOpen, which has the real layer
 * open it and gives SQLite a method table that forwards to the real file; writes, truncations,
 * syncs and deletions are counted and pass refused() first. The hooks and the SqliteVfsProbe
 * methods share the one state behind gProbe. A connection is watched only if the probe was there
 * when it was opened.
 */
#include "platform/store/SqliteVfsProbe.h"

#include <sqlite3.h>

#include <cstddef>
#include <fstream>
#include <stdexcept>

namespace vt {

namespace {

struct ProbeState {
  sqlite3_vfs vfs{};
  sqlite3_vfs* real = nullptr;
  bool installed = false;
  SqliteVfsProbe::Counts counts;
  // The position, from 1, of the first write or sync to refuse; empty while none is. The position
  // reached is kept in seen, which moves only while this is set.
  std::optional<long> failAt;
  long seen = 0;
  bool failed = false;
  // While power cuts are followed: the path of each open file, what the device holds of each
  // file, and that after each sync.
  bool followsPowerCuts = false;
  // Absolute and normalized, because probeOpen compares it with the parent of the path SQLite
  // passes.
  std::filesystem::path followed;
  std::map<const sqlite3_file*, std::string> paths;
  SqliteVfsProbe::Image durable;
  std::vector<SqliteVfsProbe::Image> afterSyncs;
};

// One state for the process, never freed: a connection opened through the probe keeps working
// (uncounted) after the probe is gone.
ProbeState* const gProbe = new ProbeState;

// Our part of a file, followed (at an aligned offset) by the real layer's own.
struct ProbeFile {
  // Must stay the first member: SQLite holds a pointer to it, which probeOf casts back to the
  // whole ProbeFile.
  sqlite3_file base;
  sqlite3_io_methods methods;
  bool mainDatabase;
};
// Rounds up to a multiple of 16: a ProbeFile of 161 bytes would put the real part at 176, one of
// 160 at 160.
constexpr std::size_t REAL_OFFSET = (sizeof(ProbeFile) + 15) / 16 * 16;

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + REAL_OFFSET); }
ProbeFile* probeOf(sqlite3_file* file) { return reinterpret_cast<ProbeFile*>(file); }

// Counts one write or sync and answers whether the stopped device refuses it.
bool refused() {
  if (!gProbe->failAt) return false;
  // With failAt at 3, calls 1 and 2 pass, and the third and all later ones are refused, since seen
  // keeps growing.
  if (++gProbe->seen < *gProbe->failAt) return false;
  gProbe->failed = true;
  return true;
}

// The bytes the file holds now, as the real layer reads them.
std::string bytesOf(sqlite3_file* real) {
  sqlite3_int64 size = 0;
  // An empty file and one whose size or bytes cannot be read give the same empty string.
  if (real->pMethods->xFileSize(real, &size) != SQLITE_OK || size <= 0) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (real->pMethods->xRead(real, bytes.data(), static_cast<int>(size), 0) != SQLITE_OK) return {};
  return bytes;
}

// A synced file is on the device as it stands.
void synced(sqlite3_file* file) {
  // A file outside the followed folder, or opened before following began, has no path here and
  // adds no image.
  const auto path = gProbe->paths.find(file);
  if (!gProbe->followsPowerCuts || path == gProbe->paths.end()) return;
  gProbe->durable[path->second] = bytesOf(realOf(file));
  // Copies the whole map, so each image keeps the other files as they stood at their own last
  // syncs.
  gProbe->afterSyncs.push_back(gProbe->durable);
}

int probeClose(sqlite3_file* file) {
  // The address may serve another file after the close. The bytes in durable stay, as closing a
  // file does not sync it.
  gProbe->paths.erase(file);
  return realOf(file)->pMethods->xClose(realOf(file));
}
int probeRead(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  return realOf(file)->pMethods->xRead(realOf(file), out, amount, offset);
}
int probeWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  ++gProbe->counts.writes;
  if (refused()) return SQLITE_IOERR_WRITE;
  return realOf(file)->pMethods->xWrite(realOf(file), data, amount, offset);
}
int probeTruncate(sqlite3_file* file, sqlite3_int64 size) {
  ++gProbe->counts.writes;
  if (refused()) return SQLITE_IOERR_TRUNCATE;
  return realOf(file)->pMethods->xTruncate(realOf(file), size);
}
int probeSync(sqlite3_file* file, int flags) {
  // Counted before the refusal, so attempts that fail are in the counts too, as with writes.
  ++gProbe->counts.syncs;
  if (refused()) return SQLITE_IOERR_FSYNC;
  const int rc = realOf(file)->pMethods->xSync(realOf(file), flags);
  if (rc == SQLITE_OK) synced(file);
  return rc;
}
int probeFileSize(sqlite3_file* file, sqlite3_int64* size) { return realOf(file)->pMethods->xFileSize(realOf(file), size); }
int probeLock(sqlite3_file* file, int level) { return realOf(file)->pMethods->xLock(realOf(file), level); }
int probeUnlock(sqlite3_file* file, int level) { return realOf(file)->pMethods->xUnlock(realOf(file), level); }
int probeCheckReservedLock(sqlite3_file* file, int* out) {
  return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out);
}
// SQLite tells the database file of every transaction it has committed, in either journal mode.
int probeFileControl(sqlite3_file* file, int op, void* arg) {
  // Only the main database file counts, so that a commit is not counted again through its log or
  // journal.
  if (op == SQLITE_FCNTL_COMMIT_PHASETWO && probeOf(file)->mainDatabase) ++gProbe->counts.commits;
  return realOf(file)->pMethods->xFileControl(realOf(file), op, arg);
}
int probeSectorSize(sqlite3_file* file) { return realOf(file)->pMethods->xSectorSize(realOf(file)); }
int probeDeviceCharacteristics(sqlite3_file* file) {
  return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}
int probeShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return realOf(file)->pMethods->xShmMap(realOf(file), region, size, extend, out);
}
int probeShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return realOf(file)->pMethods->xShmLock(realOf(file), offset, n, flags);
}
void probeShmBarrier(sqlite3_file* file) { realOf(file)->pMethods->xShmBarrier(realOf(file)); }
int probeShmUnmap(sqlite3_file* file, int deleteFlag) { return realOf(file)->pMethods->xShmUnmap(realOf(file), deleteFlag); }
int probeFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return realOf(file)->pMethods->xFetch(realOf(file), offset, amount, out);
}
int probeUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return realOf(file)->pMethods->xUnfetch(realOf(file), offset, page);
}

int probeOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  ProbeFile* probe = probeOf(file);
  sqlite3_file* real = realOf(file);
  // SQLite closes a file after a failed open only if its methods are set, so both parts start
  // without any.
  probe->base.pMethods = nullptr;
  real->pMethods = nullptr;
  const int rc = gProbe->real->xOpen(gProbe->real, name, real, flags, outFlags);
  if (!real->pMethods) return rc;
  // The same version of the methods as the real layer's, so that SQLite asks for nothing it lacks.
  probe->methods = {real->pMethods->iVersion, probeClose, probeRead, probeWrite, probeTruncate, probeSync,
                    probeFileSize, probeLock, probeUnlock, probeCheckReservedLock, probeFileControl,
                    probeSectorSize, probeDeviceCharacteristics, probeShmMap, probeShmLock, probeShmBarrier,
                    probeShmUnmap, probeFetch, probeUnfetch};
  probe->mainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  probe->base.pMethods = &probe->methods;
  if (gProbe->followsPowerCuts && name && std::filesystem::path(name).parent_path() == gProbe->followed) {
    gProbe->paths[file] = name;
    // A file opened again keeps the bytes of its last sync; reading it anew would take unsynced
    // writes as being on the device.
    if (!gProbe->durable.contains(name)) gProbe->durable[name] = bytesOf(real);
  }
  return rc;
}

int probeDelete(sqlite3_vfs*, const char* name, int syncDir) {
  // A deletion counts as a write and takes a position in the failFrom sequence.
  ++gProbe->counts.writes;
  if (refused()) return SQLITE_IOERR_DELETE;
  const int rc = gProbe->real->xDelete(gProbe->real, name, syncDir);
  if (rc == SQLITE_OK && gProbe->followsPowerCuts) gProbe->durable.erase(name);
  return rc;
}
int probeAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return gProbe->real->xAccess(gProbe->real, name, flags, out);
}
int probeFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return gProbe->real->xFullPathname(gProbe->real, name, size, out);
}

}  // namespace

SqliteVfsProbe::SqliteVfsProbe() {
  if (gProbe->installed) throw std::logic_error("only one SqliteVfsProbe at a time");
  sqlite3_initialize();
  // Looked up once per process: files still open from an earlier probe go on using this same real
  // layer.
  if (!gProbe->real) {
    gProbe->real = sqlite3_vfs_find(nullptr);
    // The real layer's own answers for everything but files, deletions and paths.
    gProbe->vfs = *gProbe->real;
    gProbe->vfs.zName = "vantrello-probe";
    gProbe->vfs.pNext = nullptr;
    // SQLite allocates this many bytes for each file, so they must hold our part, the padding and
    // the real layer's part.
    gProbe->vfs.szOsFile = static_cast<int>(REAL_OFFSET) + gProbe->real->szOsFile;
    gProbe->vfs.xOpen = probeOpen;
    gProbe->vfs.xDelete = probeDelete;
    gProbe->vfs.xAccess = probeAccess;
    gProbe->vfs.xFullPathname = probeFullPathname;
  }
  gProbe->installed = true;
  resetCounts();
  failFrom(std::nullopt);
  // The 1 makes this the default layer, used by connections that name no other.
  sqlite3_vfs_register(&gProbe->vfs, 1);
}

SqliteVfsProbe::~SqliteVfsProbe() {
  sqlite3_vfs_unregister(&gProbe->vfs);
  // Connections that outlive the probe still call these hooks, so refusals and following must end
  // here.
  failFrom(std::nullopt);
  gProbe->followsPowerCuts = false;
  gProbe->paths.clear();
  gProbe->installed = false;
}

SqliteVfsProbe::Counts SqliteVfsProbe::counts() const { return gProbe->counts; }

void SqliteVfsProbe::resetCounts() { gProbe->counts = {}; }

void SqliteVfsProbe::failFrom(std::optional<long> n) {
  gProbe->failAt = n;
  gProbe->seen = 0;
  gProbe->failed = false;
}

bool SqliteVfsProbe::failed() const { return gProbe->failed; }

void SqliteVfsProbe::followPowerCuts(const std::filesystem::path& folder) {
  gProbe->followsPowerCuts = true;
  gProbe->followed = std::filesystem::absolute(folder).lexically_normal();
  // Results of an earlier following last until this point, even past the end of the probe that
  // made them.
  gProbe->durable.clear();
  gProbe->afterSyncs.clear();
}

SqliteVfsProbe::Image SqliteVfsProbe::powerCutNow() const { return gProbe->durable; }

// Refers to the live list: later syncs add to it and the next followPowerCuts empties it.
const std::vector<SqliteVfsProbe::Image>& SqliteVfsProbe::powerCutsAfterSyncs() const { return gProbe->afterSyncs; }

void SqliteVfsProbe::writeImage(const Image& image, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // Only the file name is kept, so an image taken in one folder can be opened as a store in
  // another.
  for (const auto& [path, bytes] : image)
    std::ofstream(folder / path.filename(), std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace vt
