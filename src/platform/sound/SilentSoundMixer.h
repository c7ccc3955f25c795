#pragma once
#include "platform/sound/SoundMixer.h"

namespace vt {

// A mixer that makes no sound: channels keep time on the scheduler's clock exactly as they would
// on the speakers. Headless runs, machines without an audio device, and tests.
class SilentSoundMixer final : public SoundMixer {
 public:
  explicit SilentSoundMixer(int channelCount = DEFAULT_CHANNELS) : SoundMixer(channelCount) {}

 protected:
  void startOutput(int, const Sound&, Millis, int, bool, double) override {}
  void setOutputGain(int, double) override {}
  void stopOutput(int) override {}
};

}  // namespace vt
