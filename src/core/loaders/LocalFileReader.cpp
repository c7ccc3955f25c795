/*
 * Turns a relative address into file bytes in two steps: read() resets the state and queues a
 * callback, and finish() checks the address, finds the file and raises the notices. A failed check
 * ends the read with one error notice. Listeners run inside finish(), so each raise() that has
 * more work after it is tested before going on.
 */
#include "core/loaders/LocalFileReader.h"

#include <filesystem>
#include <stdexcept>

#include "platform/paths/FileRead.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

// One folder shared by all readers; being a local static, it exists from the first call on.
std::string& rootFolder() {
  static std::string folder = ".";
  return folder;
}

// Why an address may not be read, or "" when it may.
std::string refusal(const std::string& address) {
  if (address.empty()) return "an empty address";
  // A lone colon is enough to refuse, which also covers drive forms such as "C:file".
  if (address.find("://") != std::string::npos || address.find(':') != std::string::npos)
    return "only local files are read: " + address;
  const fs::path path(address);
  if (path.is_absolute()) return "an absolute path: " + address;
  // Steps are compared whole: "a..b" passes, while "a/../b" is refused although it would stay
  // inside.
  for (const auto& step : path)
    if (step == "..") return "a path that leaves the root folder: " + address;
  return {};
}

}  // namespace

void LocalFileReader::setRoot(std::string root) { rootFolder() = std::move(root); }
const std::string& LocalFileReader::root() { return rootFolder(); }

// The queued callback holds a bare this, so it must not outlive the reader.
LocalFileReader::~LocalFileReader() { _scheduler.cancel(_pending); }

void LocalFileReader::read(const std::string& url) {
  _scheduler.cancel(_pending);
  _bytesLoaded = _bytesTotal = 0;
  _data.clear();
  _path.clear();
  _scheduler = SchedulerRef::current();
  _pending = _scheduler->callLater([this, url] {
    // Cleared before finish() so that a nonzero handle seen in raise() means a listener called
    // read() again.
    _pending = 0;
    finish(url);
  });
}

void LocalFileReader::close() {
  if (!_pending) throw std::logic_error("No read under way");
  _scheduler.cancel(_pending);
  _pending = 0;
}

void LocalFileReader::finish(const std::string& url) {
  // The query is cut off: "a.xml?v=2" reads "a.xml".
  const std::string address = url.substr(0, url.find('?'));
  if (const auto why = refusal(address); !why.empty()) return void(raise("securityError", "Refused " + why));
  const fs::path path = fs::path(root()) / address;
  std::error_code ec;
  // A link inside the root may still point outside it.
  const auto real = fs::weakly_canonical(path, ec);
  const auto realRoot = fs::weakly_canonical(root(), ec);
  // Whole path steps are compared, not characters: with root /srv/kit, /srv/kit2/a.xml stops at
  // "kit" and is refused.
  const auto [rootEnd, unused] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
  if (ec || rootEnd != realRoot.end()) return void(raise("securityError", "Refused a path that leaves the root folder: " + url));
  if (!fs::is_regular_file(path, ec)) return void(raise("ioError", "File not found: " + address));
  const auto size = fs::file_size(path, ec);
  if (ec || size > MAX_BYTES) return void(raise("ioError", "File too large to load: " + address));
  _bytesTotal = static_cast<double>(size);
  _path = path.string();
  if (!raise("open")) return;
  // The file may have grown since its size was taken, so the limit is applied again while reading.
  const FileRead file = readFileWithin(path, MAX_BYTES);
  if (file.fault == FileRead::Fault::TooLarge) return void(raise("ioError", "File too large to load: " + address));
  if (!file) return void(raise("ioError", "File could not be read: " + address));
  _data.assign(file.bytes.begin(), file.bytes.end());
  _bytesLoaded = static_cast<double>(_data.size());
  if (raise("progress")) raise("complete");
}

bool LocalFileReader::raise(const std::string& type, std::string text) {
  // A listener may drop the reader; nothing of it is touched after that.
  std::weak_ptr<bool> alive = _alive;
  FileNotice notice(type, _bytesLoaded, _bytesTotal, std::move(text));
  dispatchEvent(notice);
  // The expiry test must come first, since _pending belongs to the reader that may be gone.
  return !alive.expired() && _pending == 0;
}

}  // namespace vt
