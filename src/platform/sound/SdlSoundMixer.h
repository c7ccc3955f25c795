#pragma once
#include <memory>
#include <vector>

#include "platform/sound/SoundMixer.h"

namespace vt {

// Plays channels on the open SDL audio device (AudioDevice::openOutput) through SDL_mixer, one
// SDL_mixer channel per channel of the table. Timing still follows the scheduler's clock, since
// SDL_mixer reports no play position; its channels only make the sound.
class SdlSoundMixer final : public SoundMixer {
 public:
  explicit SdlSoundMixer(int channelCount = DEFAULT_CHANNELS);
  ~SdlSoundMixer() override;

  // The SDL_mixer volume (0..128) and playing state of a table channel, for checks.
  static int outputVolume(int slot);
  static bool outputPlaying(int slot);

 protected:
  void startOutput(int slot, const Sound& sound, Millis startMs, int passes, bool forever, double gain) override;
  void setOutputGain(int slot, double gain) override;
  void stopOutput(int slot) override;

 private:
  // What one SDL_mixer channel plays: the samples (kept alive while they may still sound, since
  // a channel's natural end is left to SDL_mixer) and, for a start past 0, a view into them.
  struct Output {
    std::shared_ptr<const SoundData> data;
    Mix_Chunk* view = nullptr;
  };
  void clear(int slot);

  std::vector<Output> _outputs;
};

}  // namespace vt
