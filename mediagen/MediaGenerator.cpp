/*
 * Turns manifest entries into media files on disk and gathers small copies of the pictures on one
 * contact sheet. generateAll has several threads call generate, which writes a sound, a clip or a
 * picture by the entry's kind and returns a thumbnail. Stale files are removed and the thumbnails
 * kept only after every file has succeeded, so writeContactSheet has something to show only once
 * generateAll has returned normally.
 */
#include "MediaGenerator.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "Canvas.h"
#include "Clip.h"
#include "Look.h"
#include "Page.h"
#include "ReelArt.h"
#include "Sound.h"
#include "WrittenCaption.h"

namespace vt::media {
namespace {

constexpr int THUMB_W = 150;
constexpr int THUMB_H = 110;

// A small copy of a picture for the contact sheet.
std::shared_ptr<Canvas> thumbnailOf(Canvas& source, int width, int height) {
  // The tighter side sets one scale for both, and the 1.0 keeps small pictures from being
  // enlarged: 300x110 gives 0.5 and a 150x55 copy.
  double scale = std::min({1.0, THUMB_W / static_cast<double>(width), THUMB_H / static_cast<double>(height)});
  auto thumb = std::make_shared<Canvas>(std::max(1, static_cast<int>(width * scale)),
                                        std::max(1, static_cast<int>(height * scale)));
  // Must come before the source is set, as cairo places a source by the transformation in force at
  // that call.
  cairo_scale(thumb->cr(), scale, scale);
  cairo_set_source_surface(thumb->cr(), source.surface(), 0, 0);
  cairo_paint(thumb->cr());
  return thumb;
}

// An upper-case letter must follow "alt", so "altSpin" counts and "alternate" does not.
bool isPressedFace(const std::string& file) {
  return (file.starts_with("alt") && file.size() > 3 && std::isupper(static_cast<unsigned char>(file[3]))) ||
         file.ends_with("_Down");
}

}  // namespace

int trailingNumber(const std::string& name) {
  std::size_t end = name.size(), start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
  // No digits, or more than six, gives -1; the limit keeps std::stoi within the range of int.
  if (start == end || end - start > 6) return -1;
  return std::stoi(name.substr(start));
}

MediaGenerator::MediaGenerator(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::vector<ManifestEntry> MediaGenerator::distinctFiles() {
  std::vector<ManifestEntry> files;
  std::set<std::string> seen;
  // The catalogue goes first, so its entry wins when a support entry has the same file name.
  for (const auto* list : {&AssetManifest::catalogue(), &AssetManifest::support()})
    for (const ManifestEntry& entry : *list)
      if (seen.insert(entry.fileName()).second) files.push_back(entry);
  return files;
}

MediaGenerator::Thumbnail MediaGenerator::generate(const ManifestEntry& entry) const {
  std::filesystem::path path = _folder / entry.fileName();
  std::string label = entry.game + "-" + entry.file;
  if (entry.kind() == AssetKind::Sound) {
    const SoundRow& row = findSound(entry.game, entry.name);
    writeMp3(path, synthesize(row, trailingNumber(entry.name)));
    // The null picture makes generateAll leave sounds off the contact sheet.
    return {label, nullptr};
  }
  if (entry.kind() == AssetKind::Clip) {
    const ClipRow& row = findClip(entry.game, entry.name);
    writeClip(row, path);
    Canvas first(row.frameWidth, row.frameHeight);
    drawClipFrame(first, row, 0, 0, 0);
    return {label + " (clip)", thumbnailOf(first, row.frameWidth, row.frameHeight)};
  }
  std::unique_ptr<Canvas> canvas = paintPicture(entry);
  if (entry.format == MediaFormat::Jpeg) canvas->writeJpeg(path);
  else canvas->writePng(path);
  const int width = canvas->width(), height = canvas->height();
  return {label + " " + std::to_string(width) + "x" + std::to_string(height), thumbnailOf(*canvas, width, height)};
}

std::unique_ptr<Canvas> MediaGenerator::paintPicture(const ManifestEntry& entry, bool withCaption) {
  const LookRow& row = findLook(entry.game, entry.file);
  int number = trailingNumber(entry.file);
  int width = row.width, height = row.height;
  // Names count from 1 and the size function from 0, so a name ending in 7 passes 6.
  if (row.look == Look::PayLine) payLineSize(number - 1, width, height);
  const WrittenCaption* written = findWrittenCaption(entry.game, entry.file);
  if (written) height = heightHolding(*written, height);
  auto canvas = std::make_unique<Canvas>(width, height);
  if (!withCaption) canvas->leaveOutTexts();
  PaintJob job{row, entry.game, entry.file, number, isPressedFace(entry.file), written};
  if (entry.format == MediaFormat::Jpeg && (row.drawn.pageX != 0 || row.drawn.pageY != 0))
    paintPageUnder(*canvas, entry.game, row.drawn.pageX, row.drawn.pageY);
  if (row.drawn.whole()) {
    painterFor(row.look)(*canvas, job);
  } else {
    // A look that fills only part of the picture paints on its own canvas, with its origin at that
    // part's corner, and is then laid at its place. Leaving out texts is set per canvas, so it is
    // repeated here.
    Canvas part(row.drawn.width, row.drawn.height);
    if (!withCaption) part.leaveOutTexts();
    painterFor(row.look)(part, job);
    cairo_set_source_surface(canvas->cr(), part.surface(), row.drawn.x, row.drawn.y);
    cairo_paint(canvas->cr());
  }
  // Plates come last, over whatever the look painted there, and are drawn even when the caption is
  // left out.
  for (const TextPlate& plate : textPlates())
    if (plate.game == entry.game && plate.file == entry.file)
      drawPlate(*canvas, plate.x, plate.y, plate.width, plate.height, plate.colour);
  return canvas;
}

void MediaGenerator::removeStaleFiles(const std::vector<ManifestEntry>& files) const {
  // Files an older generator made under names the catalogue no longer has would otherwise be
  // served as if they were current.
  std::set<std::string> current;
  for (const ManifestEntry& e : files) {
    current.insert(e.fileName());
    // A clip also has a frame sheet under a second name; without this line the sheet would be
    // deleted just after it was made.
    if (e.kind() == AssetKind::Clip) current.insert(clipSheetName(e.game, e.file));
  }
  for (const auto& file : std::filesystem::directory_iterator(_folder)) {
    std::string ext = file.path().extension().string();
    bool media = ext == ".png" || ext == ".jpg" || ext == ".mp3" || ext == ".clip";
    if (media && file.is_regular_file() && !current.contains(file.path().filename().string()))
      std::filesystem::remove(file.path());
  }
}

int MediaGenerator::generateAll(int threads) {
  std::filesystem::create_directories(_folder);
  std::vector<ManifestEntry> files = distinctFiles();
  // Sized before the threads start: each worker writes only the slots whose index it took from the
  // atomic counter, so results need no lock and keep the order of files.
  std::vector<Thumbnail> results(files.size());
  std::atomic<std::size_t> next{0};
  std::mutex failureMutex;
  std::string failure;
  auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++) {
      try {
        results[i] = generate(files[i]);
      } catch (const std::exception& e) {
        // An exception that left a thread would end the program, so its text is kept instead. The
        // other files are still tried, and the first failure recorded is reported.
        std::lock_guard lock(failureMutex);
        if (failure.empty()) failure = files[i].fileName() + ": " + e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  // The calling thread works too: 4 starts three more, and 1 or less starts none.
  for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  // All threads have joined, so failure is read without the lock. Throwing here leaves stale files
  // and earlier thumbnails untouched.
  if (!failure.empty()) throw std::runtime_error(failure);
  removeStaleFiles(files);
  _thumbnails.clear();
  for (Thumbnail& t : results)
    if (t.picture) _thumbnails.push_back(std::move(t));
  return static_cast<int>(files.size());
}

void MediaGenerator::writeContactSheet(const std::filesystem::path& path) const {
  constexpr int CELL_W = THUMB_W + 10, CELL_H = THUMB_H + 34, COLUMNS = 12;
  // Rounds up: 25 thumbnails give (25 + 11) / 12 = 3 rows.
  int rows = (static_cast<int>(_thumbnails.size()) + COLUMNS - 1) / COLUMNS;
  Canvas sheet(CELL_W * COLUMNS, CELL_H * rows);
  sheet.verticalGradient(0, 0, sheet.width(), sheet.height(), Colour::hex(0x202028), Colour::hex(0x202028));
  for (std::size_t i = 0; i < _thumbnails.size(); ++i) {
    double x = (i % COLUMNS) * CELL_W + 5, y = (i / COLUMNS) * CELL_H + 4;
    // A checkerboard behind each picture shows its transparent parts.
    for (int cy = 0; cy < THUMB_H; cy += 10)
      for (int cx = 0; cx < THUMB_W; cx += 10) {
        sheet.setColour(((cx + cy) / 10) % 2 ? Colour::hex(0x6A6A72) : Colour::hex(0x4A4A52));
        cairo_rectangle(sheet.cr(), x + cx, y + cy, 10, 10);
        cairo_fill(sheet.cr());
      }
    const Canvas& thumb = *_thumbnails[i].picture;
    cairo_set_source_surface(sheet.cr(), const_cast<Canvas&>(thumb).surface(), x + (THUMB_W - thumb.width()) / 2.0,
                             y + (THUMB_H - thumb.height()) / 2.0);
    cairo_paint(sheet.cr());
    sheet.text(_thumbnails[i].label, x, y + THUMB_H + 1, THUMB_W, 28, 10, Colour::hex(0xE0E0E0), Align::Centre,
               false);
  }
  sheet.writePng(path);
}

}  // namespace vt::media
