#pragma once
#include <memory>
#include <vector>

#include "effects/Ballistic.h"
#include "effects/FountainSetup.h"
#include "platform/core/SchedulerRef.h"
#include "platform/core/Timer.h"
#include "platform/display/Container.h"

namespace vt {

// Throws particles from their start points over a container and lets them fly under gravity and
// drag, each moved by its own Ballistic on every display frame.
class ParticleFountain {
 public:
  // Particles go on top of the container's children (index -1) or from `index` upwards.
  explicit ParticleFountain(std::shared_ptr<Container> container, int index = -1);
  ~ParticleFountain();
  ParticleFountain(const ParticleFountain&) = delete;
  ParticleFountain& operator=(const ParticleFountain&) = delete;

  // Builds the particles of a setup, hidden, in the container. Particles of an earlier setup are
  // stopped and removed first.
  void setup(std::shared_ptr<const FountainSetup> config);
  void start();
  // With cleanup every particle is hidden and removed, and the list emptied.
  void stop(bool cleanup = true);
  void pauseResume();

  bool running() const { return _running; }
  double gravity() const { return _gravity; }
  double drag() const { return _drag; }
  const std::vector<Ballistic>& particles() const { return _particles; }

  // The copy used for duplicates: pictures and animated clips (anything else is not copied: null).
  static DisplayObjectPtr clone(const DisplayObjectPtr& object);
  // Bell-shaped jitter in (-amplitude, amplitude): the mean of four uniform numbers, spread.
  static double randNormal(double amplitude);

 private:
  void listen();
  void unlisten();
  void step();
  void insert(const DisplayObjectPtr& object);

  std::shared_ptr<Container> _container;
  int _index;
  double _gravity = 0, _drag = 0;
  int _duration = 0;
  bool _running = false;
  std::vector<Ballistic> _particles;
  std::shared_ptr<const FountainSetup> _config;
  SchedulerRef _scheduler;
  Scheduler::Handle _frameListener = 0;
  std::unique_ptr<Timer> _durationTimer;
};

}  // namespace vt
