// Synthesizes the generated sounds from a few voices: sine partials with envelopes and a seeded
// noise source, so the same table always gives the same samples.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "Sound.h"

namespace vt::media {
namespace {

constexpr double TAU = 2 * std::numbers::pi;

// A small linear congruential noise source with a fixed seed: deterministic output.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : _state(seed) {}
  double next() {
    _state = _state * 1664525u + 1013904223u;
    return (_state >> 8) / 8388608.0 - 1.0;
  }

 private:
  std::uint32_t _state;
};

double tone(double hz, double t) { return std::sin(TAU * hz * t); }
double bell(double hz, double t) { return tone(hz, t) + 0.4 * tone(hz * 2.01, t) + 0.2 * tone(hz * 3.02, t); }
double decay(double t, double rate) { return std::exp(-t * rate); }
// A short fade at both ends so that no sound starts or stops with a click.
double edges(double t, double length) { return std::clamp(std::min(t, length - t) / 0.01, 0.0, 1.0); }

// Plays `count` notes of `hz * ratio` one after the other, each `step` seconds long.
double arpeggio(const double* ratios, int count, double hz, double step, double t) {
  int i = std::min(static_cast<int>(t / step), count - 1);
  double local = t - i * step;
  return bell(hz * ratios[i], local) * decay(local, 5.0);
}

double sample(const SoundRow& row, double hz, double t, double length, Noise& noise) {
  static constexpr double MAJOR[] = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
  static constexpr double TUNE[] = {1.0, 1.5, 1.25, 1.5, 1.333, 1.25, 1.125, 1.0};
  switch (row.voice) {
    case Voice::SpinLoop: {
      // A steady hum, with a tick for every symbol passing; the loop length is a whole number
      // of ticks so the loop joins cleanly.
      double tick = std::fmod(t, 0.075);
      return 0.25 * tone(hz, t) * (0.7 + 0.3 * tone(3, t)) + 0.35 * noise.next() * decay(tick, 90);
    }
    case Voice::Anticipation:
      return 0.4 * tone(hz * (1 + 0.5 * t / length), t) * (0.6 + 0.4 * tone(8, t));
    case Voice::Thud:
      return 0.9 * tone(hz * (1.5 - t / length), t) * decay(t, 25) + 0.3 * noise.next() * decay(t, 60);
    case Voice::Click:
      return 0.6 * tone(hz, t) * decay(t, 80) + 0.3 * noise.next() * decay(t, 200);
    case Voice::Chime:
      return 0.5 * arpeggio(MAJOR, 4, hz, length / 5, t);
    case Voice::Coins: {
      double local = std::fmod(t, 0.09);
      double pitch = hz * (1 + 0.15 * std::floor(std::fmod(t * 11, 3)));
      return 0.45 * bell(pitch, local) * decay(local, 30);
    }
    case Voice::Fanfare: {
      double chord = bell(hz, t) + bell(hz * 1.25, t) + bell(hz * 1.5, t);
      return 0.22 * chord * (0.5 + 0.5 * decay(t, 1.2)) + 0.25 * arpeggio(MAJOR, 6, hz * 2, 0.12, t);
    }
    case Voice::Sting:
      return 0.5 * bell(hz * (1 + 0.3 * t / length), t) * decay(t, 4);
    case Voice::Music: {
      double beat = 0.5;
      int n = static_cast<int>(t / beat) % 8;
      double local = std::fmod(t, beat);
      double bass = 0.25 * tone(hz / 2 * TUNE[(n / 2) * 2 % 8], t) * decay(local, 3);
      return bass + 0.25 * bell(hz * TUNE[n], local) * decay(local, 6);
    }
    case Voice::Lose:
      return 0.5 * tone(hz * (1 - 0.5 * t / length), t) * (1 - t / length);
  }
  return 0;
}

}  // namespace

std::vector<float> synthesize(const SoundRow& row, int variant) {
  double length = row.lengthMs / 1000.0;
  double hz = row.pitchHz * std::pow(2.0, std::max(0, variant) / 12.0);
  Noise noise(0x5EEDu + static_cast<std::uint32_t>(std::max(0, variant)));
  std::vector<float> samples(static_cast<std::size_t>(row.lengthMs) * SAMPLE_RATE / 1000);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    double v = sample(row, hz, t, length, noise) * edges(t, length);
    samples[i] = static_cast<float>(std::clamp(v, -1.0, 1.0));
  }
  return samples;
}

void writeMp3(const std::filesystem::path& path, const std::vector<float>& samples) {
  SF_INFO info{};
  info.samplerate = SAMPLE_RATE;
  info.channels = 1;
  info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
  sf_count_t written = sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  int closed = sf_close(file);
  if (written != static_cast<sf_count_t>(samples.size()) || closed != 0)
    throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vt::media
