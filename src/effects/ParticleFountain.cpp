/*
 * Turns a setup into hidden display objects with one Ballistic apiece, then drives them from a
 * frame listener. setup fills _particles with start values and delays, start gives them a common
 * start time and attaches step, and step hands the scheduler's time to each Ballistic. stop and
 * pauseResume work by detaching that listener. stop with cleanup also empties the list, so a later
 * start needs a new setup before it has anything to throw.
 */
#include "effects/ParticleFountain.h"

#include <algorithm>
#include <cmath>

#include "platform/clip/Clip.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"

namespace vt {

ParticleFountain::ParticleFountain(std::shared_ptr<Container> container, int index)
    : _container(std::move(container)), _index(index) {}

// The frame listener holds a bare this, so it has to go before the object does.
ParticleFountain::~ParticleFountain() { unlisten(); }

// Four draws that sum to 3 have the mean 0.75, and 2 * 0.75 - 1 = 0.5, so an amplitude of 10 gives
// 5; a mean of 0.5 gives 0.
double ParticleFountain::randNormal(double amplitude) {
  Random& random = Random::shared();
  double sum = 0;
  for (int i = 0; i < 4; ++i) sum += random.next();
  return amplitude * (2 * (sum / 4) - 1);
}

namespace {
void copyTransform(const DisplayObject& from, DisplayObject& to) {
  to.setX(from.x());
  to.setY(from.y());
  to.setScaleX(from.scaleX());
  to.setScaleY(from.scaleY());
  to.setRotation(from.rotation());
  to.setColorTransform(from.colorTransform());
}
}  // namespace

DisplayObjectPtr ParticleFountain::clone(const DisplayObjectPtr& object) {
  if (auto bitmap = std::dynamic_pointer_cast<Bitmap>(object)) {
    if (!bitmap->bitmapData()) return nullptr;
    auto copy = std::make_shared<Bitmap>(bitmap->bitmapData()->clone());
    copyTransform(*bitmap, *copy);
    return copy;
  }
  auto clip = std::dynamic_pointer_cast<Clip>(object);
  // A plain holder whose first child is the clip stands for that clip.
  if (auto holder = std::dynamic_pointer_cast<Container>(object); !clip && holder && holder->numChildren() > 0)
    clip = std::dynamic_pointer_cast<Clip>(holder->getChildAt(0));
  if (!clip) return nullptr;
  auto copy = std::make_shared<Clip>(clip->parts());
  copyTransform(*clip, *copy);
  // copyTransform leaves filters out, so a clip's are carried over here.
  copy->setFilters(clip->filters());
  return copy;
}

void ParticleFountain::insert(const DisplayObjectPtr& object) {
  if (_index < 0) {
    _container->addChild(object);
  } else {
    // The clamp covers a container with fewer children than the index. Stepping the index keeps
    // particles in insertion order: from 2, three of them land at 2, 3 and 4.
    _container->addChildAt(object, std::min(_index, _container->numChildren()));
    ++_index;
  }
}

void ParticleFountain::setup(std::shared_ptr<const FountainSetup> config) {
  // Particles of an earlier setup would otherwise stay in the container for good.
  if (!_particles.empty()) stop(true);
  _running = false;
  _particles.clear();
  _config = std::move(config);
  if (!_config) return;
  // Zero counts as not given: gravity, drag and duration then keep the value of an earlier setup,
  // or their initial 0.
  if (_config->gravity != 0) _gravity = _config->gravity;
  if (_config->drag != 0) _drag = _config->drag;
  if (_config->duration != 0) _duration = static_cast<int>(_config->duration);

  for (const ParticleSetup& entry : _config->particles) {
    const int copies = entry.duplicate != 0 ? entry.duplicate : 1;
    // Spreads the copies over the stream time: 4 copies over 1000 get extra delays of 0, 250, 500
    // and 750. Without a duplicate count the stream time has no effect.
    const double stream = entry.duplicate != 0 && entry.streamTime != 0 ? entry.streamTime : 0;
    for (int k = 0; k < copies; ++k) {
      DisplayObjectPtr object = entry.object;
      if (!object && entry.factory) object = entry.factory();
      // The first copy is the setup's own object and later ones are clones, while a factory is
      // called anew for each copy. A copy that comes out null is skipped.
      if (entry.object && k > 0) object = clone(entry.object);
      if (!object) continue;
      insert(object);
      double x = entry.position.x, y = entry.position.y;
      double vx = entry.speed.x, vy = entry.speed.y;
      int delay = entry.delay;
      if (entry.position.randomX != 0) x += randNormal(entry.position.randomX);
      if (entry.position.randomY != 0) y += randNormal(entry.position.randomY);
      if (entry.speed.randomX != 0) vx += randNormal(entry.speed.randomX);
      if (entry.speed.randomY != 0) vy += randNormal(entry.speed.randomY);
      // Negative jitter can outweigh the delay, so the result is held at 0 before the stream
      // offset is added.
      if (entry.randomDelay != 0) delay = std::max(0, static_cast<int>(delay + randNormal(entry.randomDelay)));
      if (stream != 0) delay = static_cast<int>(delay + stream * k / copies);
      Ballistic& particle = _particles.emplace_back(object);
      particle.show(false);
      particle.setup(_gravity, _drag, x, y, vx, vy, delay, entry.repeat);
    }
  }
}

void ParticleFountain::start() {
  listen();
  _running = true;
  const Millis now = Scheduler::current().now();
  for (Ballistic& particle : _particles) particle.start(now);
  if (_duration == 0) return;
  _durationTimer = std::make_unique<Timer>(_duration, 1);
  // This uses stop's default cleanup, so the particles are removed when the time is up. With a
  // duration of 0 there is no timer and they run until stop is called.
  _durationTimer->addEventListener(Timer::TIMER, [this](Event&) { stop(); }, {this, "duration"});
  _durationTimer->start();
}

void ParticleFountain::stop(bool cleanup) {
  unlisten();
  _running = false;
  if (_durationTimer) {
    _durationTimer->stop();
    // stop may be running inside this timer's own callback, so the scheduler keeps the timer alive
    // instead of it being destroyed here.
    Scheduler::current().keepAlive(std::shared_ptr<Timer>(std::move(_durationTimer)));
  }
  if (!cleanup) return;
  for (Ballistic& particle : _particles) {
    const DisplayObjectPtr& object = particle.particle();
    particle.show(false);
    // An object that has since moved to another parent is left there.
    if (object->parent() == _container.get()) _container->removeChild(object);
  }
  // The pixels of the copies go with them; the setup's own picture stays intact, as the caller may
  // start the same setup again.
  _particles.clear();
}

void ParticleFountain::pauseResume() {
  if (_running) {
    unlisten();
    _running = false;
  } else {
    listen();
    _running = true;
  }
}

void ParticleFountain::listen() {
  // A second listener would step every particle twice a frame.
  if (_frameListener) return;
  _scheduler = SchedulerRef::current();
  _frameListener = _scheduler->addFrameListener([this] { step(); });
}

void ParticleFountain::unlisten() {
  _scheduler.removeFrameListener(_frameListener);
  _frameListener = 0;
}

void ParticleFountain::step() {
  const Millis now = Scheduler::current().now();
  for (Ballistic& particle : _particles) particle.fall(now);
}

}  // namespace vt
