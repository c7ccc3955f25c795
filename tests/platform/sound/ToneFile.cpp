#include "ToneFile.h"

#include "../store/TempFolder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace vt::test {

std::filesystem::path writeToneFile(const std::string& format, int lengthMs, int rate) {
  static const std::map<std::string, int> FORMATS = {
      {"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
      {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
      {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
  };
  // The files stay for the whole test program; their folder goes at its end.
  static const TempFolder folder;
  auto path = folder / ("tone" + std::to_string(lengthMs) + "." + format);

  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = FORMATS.at(format);
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) throw std::runtime_error(std::string("cannot write ") + path.string() + ": " + sf_strerror(nullptr));
  std::vector<float> samples(static_cast<std::size_t>(rate) * lengthMs / 1000);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = 0.3f * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / rate));
  }
  // A second at a time: the Vorbis encoder under libsndfile fails on one very long write.
  for (std::size_t at = 0; at < samples.size(); at += static_cast<std::size_t>(rate))
    sf_writef_float(file, samples.data() + at,
                    static_cast<sf_count_t>(std::min<std::size_t>(rate, samples.size() - at)));
  sf_close(file);
  return path;
}

}  // namespace vt::test
