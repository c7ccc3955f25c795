/*
 * Keeps, for each slot, the values of its latest start, its current gain and the number of stops
 * since, so tests can check calls without audio.
 */
#pragma once
#include <map>

#include "platform/sound/SoundMixer.h"

namespace vt::test {

// A backend that records what the channel table asks of it.
class RecordingMixer final : public SoundMixer {
 public:
  struct Output {
    Millis startMs = -1;
    int passes = 0;
    bool forever = false;
    double gain = -1;
    int stops = 0;
  };
  using SoundMixer::SoundMixer;
  std::map<int, Output> outputs;

 protected:
  void startOutput(int slot, const Sound&, Millis startMs, int passes, bool forever, double gain) override {
    // Replaces the whole entry, so a reused slot counts its stops from 0 again.
    outputs[slot] = Output{startMs, passes, forever, gain, 0};
  }
  void setOutputGain(int slot, double gain) override { outputs[slot].gain = gain; }
  void stopOutput(int slot) override { ++outputs[slot].stops; }
};

}  // namespace vt::test
