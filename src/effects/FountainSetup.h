#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace vt {

// A start value with its jitter amplitude (0 = none).
struct JitteredPoint {
  double x = 0, y = 0;
  double randomX = 0, randomY = 0;
};

// One kind of particle of a fountain.
struct ParticleSetup {
  // The first copy; further copies are clones of it. Or none, with a factory.
  DisplayObjectPtr object;
  // Makes each copy when there is no object.
  std::function<DisplayObjectPtr()> factory;
  // Number of copies; 0 = 1.
  int duplicate = 0;
  // Milliseconds over which the copies' starts are spread (only with `duplicate`).
  double streamTime = 0;
  // Start point in the container's coordinates and start speed in pixels per second (y down).
  JitteredPoint position;
  JitteredPoint speed;
  // Milliseconds from the start before the particle shows, with its jitter amplitude.
  int delay = 0;
  double randomDelay = 0;
  // Milliseconds after which the particle starts over from its start state; 0 = never.
  int repeat = 0;
};

// What a fountain throws and how. Zero gravity, drag or duration keep the fountain's earlier value.
struct FountainSetup {
  double gravity = 0;    // pixels per second squared, downwards
  double drag = 0;       // per second
  double duration = 0;   // ms after the start at which the fountain stops and clears; 0 = never
  std::vector<ParticleSetup> particles;
};

}  // namespace vt
