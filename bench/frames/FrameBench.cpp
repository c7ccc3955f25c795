// Times every frame of scripted sessions of the real game: the median, 95th and 99th percentile of
// a frame's drawing, and the share of frames whose pixels are those of the frame before.
//
//   frame_bench [--full] [--repeat N] [--session TEXT] [--shots FOLDER] [--frames]
//
// --full draws the whole stage every frame instead of what changed. Each session is played N times
// (3 by default); a frame's time is its fastest of those plays, since the frames are the same in
// each (virtual clock, seeded random source) and a busy machine only ever adds time. --shots writes
// every 60th measured frame of the first play to FOLDER, to see what the sessions show; --frames
// lists each measured frame of the first play with its time, the pixels it painted and a checksum
// of the whole picture, so that two builds can be shown to draw the same frames.
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frames/FrameSessions.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace vt {
namespace {

struct Options {
  bool full = false;
  int repeat = 3;
  std::string session;
  std::string shots;
  bool listFrames = false;
};

struct FrameSample {
  double ms = 0;
  bool unchanged = false;
  std::uint64_t checksum = 0;
};

// FNV-1a over the bytes of a picture.
std::uint64_t checksumOf(const unsigned char* data, std::size_t size) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
  return h;
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t index = std::min(values.size() - 1, static_cast<std::size_t>(share * (values.size() - 1) + 0.5));
  return values[index];
}

// Draws one frame the chosen way and tells whether its pixels are the previous frame's.
class FrameTimer {
 public:
  FrameTimer(bool full, bool checksums) : _full(full), _checksums(checksums) {}
  ~FrameTimer() {
    if (_fullSurface) cairo_surface_destroy(_fullSurface);
  }

  cairo_surface_t* surface() const { return _surface; }

  FrameSample draw(HeadlessHost& host) {
    const auto start = std::chrono::steady_clock::now();
    cairo_surface_t* surface = _surface = _full ? drawWhole(host.stage()) : host.renderStage();
    const auto end = std::chrono::steady_clock::now();
    FrameSample sample{std::chrono::duration<double, std::milli>(end - start).count()};
    const auto* data = cairo_image_surface_get_data(surface);
    const std::size_t size = std::size_t(cairo_image_surface_get_stride(surface)) * cairo_image_surface_get_height(surface);
    sample.unchanged = _previous.size() == size && std::memcmp(_previous.data(), data, size) == 0;
    if (_checksums) sample.checksum = checksumOf(data, size);
    _previous.assign(data, data + size);
    return sample;
  }

 private:
  cairo_surface_t* drawWhole(const Stage& stage) {
    if (!_fullSurface) _fullSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Stage::DESIGN_WIDTH, Stage::DESIGN_HEIGHT);
    stage.render(_fullSurface);
    cairo_surface_flush(_fullSurface);
    return _fullSurface;
  }

  bool _full;
  bool _checksums;
  cairo_surface_t* _fullSurface = nullptr;
  cairo_surface_t* _surface = nullptr;
  std::vector<unsigned char> _previous;
};

bool measure(const FrameSession& session, const Options& options) {
  std::vector<FrameSample> best;
  for (int play = 0; play < options.repeat; ++play) {
    FrameTimer timer(options.full, play == 0 && options.listFrames);
    std::vector<FrameSample> samples;
    std::string error;
    const bool ok = playSession(session, [&](HeadlessHost& host, bool measured) {
      const FrameSample sample = timer.draw(host);
      if (!measured) return;
      if (play == 0 && !options.shots.empty() && samples.size() % 60 == 0) {
        char name[64];
        std::snprintf(name, sizeof name, "-%05zu.png", samples.size());
        cairo_surface_write_to_png(timer.surface(), (options.shots + "/" + session.name + name).c_str());
      }
      if (play == 0 && options.listFrames)
        std::printf("  frame %zu: %.3f ms, %lld pixels painted, checksum %016llx\n", samples.size(), sample.ms,
                    host.changedRegion().area(), static_cast<unsigned long long>(sample.checksum));
      samples.push_back(sample);
    }, error);
    if (!ok) {
      std::fprintf(stderr, "%s: %s\n", session.name.c_str(), error.c_str());
      return false;
    }
    if (best.empty()) best = samples;
    for (std::size_t i = 0; i < std::min(best.size(), samples.size()); ++i) best[i].ms = std::min(best[i].ms, samples[i].ms);
  }
  std::vector<double> all, unchanged;
  for (const auto& s : best) (s.unchanged ? unchanged : all).push_back(s.ms);
  all.insert(all.end(), unchanged.begin(), unchanged.end());
  std::printf("%-20s %7zu %8.3f %8.3f %8.3f %9.1f%% %10.3f %10.3f\n", session.name.c_str(), best.size(),
              percentile(all, 0.5), percentile(all, 0.95), percentile(all, 0.99),
              best.empty() ? 0.0 : 100.0 * unchanged.size() / best.size(), percentile(unchanged, 0.5),
              percentile(unchanged, 0.95));
  return true;
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  vt::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--full") {
      options.full = true;
    } else if (arg == "--repeat" && i + 1 < argc) {
      options.repeat = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--frames") {
      options.listFrames = true;
    } else if (arg == "--shots" && i + 1 < argc) {
      options.shots = argv[++i];
    } else if (arg == "--session" && i + 1 < argc) {
      options.session = argv[++i];
    } else {
      std::fprintf(stderr, "usage: frame_bench [--full] [--repeat N] [--session TEXT] [--shots FOLDER] [--frames]\n");
      return 2;
    }
  }
  std::printf("frame drawing in ms (%s, fastest of %d plays per frame)\n",
              options.full ? "whole stage every frame" : "as the hosts draw", options.repeat);
  std::printf("%-20s %7s %8s %8s %8s %10s %10s %10s\n", "session", "frames", "median", "p95", "p99", "unchanged",
              "unch. med", "unch. p95");
  bool ok = true;
  for (const auto& session : vt::frameSessions())
    if (session.name.find(options.session) != std::string::npos) ok = vt::measure(session, options) && ok;
  return ok ? 0 : 1;
}
