// Every picture of the catalogue fetched once and held, as the screens hold theirs: the pixel
// memory the fetched pictures add beyond the decoded files, and the time a fetch takes. Each fetch
// is a picture of its own; "Shared" keeps the decoded pixels shared until a picture is changed,
// "Copied" gives each fetch a full copy at once, for comparison.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <set>
#include <vector>

#include "assets/AssetManifest.h"
#include "assets/LiveEmbbededAssets.h"
#include "assets/MediaFolder.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace vt {
namespace {

double pixelBytes(const BitmapData& data) {
  return data.surface() ? double(cairo_image_surface_get_stride(data.surface())) * data.height() : 0;
}

void fetchEveryPicture(benchmark::State& state, bool copied) {
  MediaFolder::setBuiltInFolder(VT_MEDIA_DIR);
  auto catalogue = AssetEmbbeded::create<LiveEmbbededAssets>();
  std::vector<const ManifestEntry*> pictures;
  for (const ManifestEntry& entry : AssetManifest::catalogue())
    if (entry.kind() == AssetKind::Picture) pictures.push_back(&entry);
  for (const ManifestEntry* entry : pictures) catalogue->getBitmap(entry->game, entry->name);  // decode once

  double decoded = 0, added = 0;
  for (auto _ : state) {
    std::vector<BitmapDataPtr> held;
    held.reserve(pictures.size());
    for (const ManifestEntry* entry : pictures) {
      BitmapDataPtr data = catalogue->getBitmap(entry->game, entry->name)->bitmapData();
      held.push_back(copied ? data->clone() : data);
    }
    state.PauseTiming();
    std::set<cairo_surface_t*> files, extra;
    decoded = added = 0;
    for (const ManifestEntry* entry : pictures) {
      const auto& file = MediaFolder::picture(entry->fileName());
      if (files.insert(file->surface()).second) decoded += pixelBytes(*file);
    }
    for (const auto& data : held)
      if (!files.contains(data->surface()) && extra.insert(data->surface()).second) added += pixelBytes(*data);
    state.ResumeTiming();
  }
  state.counters["pictures"] = double(pictures.size());
  state.counters["decodedMB"] = decoded / 1e6;
  state.counters["addedByFetchesMB"] = added / 1e6;
  state.SetItemsProcessed(state.iterations() * std::int64_t(pictures.size()));
  catalogue->dispose();
}

void BM_FetchEveryPictureShared(benchmark::State& state) { fetchEveryPicture(state, false); }
void BM_FetchEveryPictureCopied(benchmark::State& state) { fetchEveryPicture(state, true); }
BENCHMARK(BM_FetchEveryPictureShared)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FetchEveryPictureCopied)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vt
