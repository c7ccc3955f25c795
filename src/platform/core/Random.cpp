#include "platform/core/Random.h"

#include <chrono>
#include <stdexcept>

namespace vt {

std::shared_ptr<Random> Random::_shared;

std::size_t Random::index(std::size_t n) {
  if (n == 0) return 0;
  const auto k = static_cast<std::size_t>(next() * static_cast<double>(n));
  return k < n ? k : n - 1;
}

Random& Random::shared() {
  if (!_shared) {
    const auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    _shared = std::make_shared<SeededRandom>(seed);
  }
  return *_shared;
}

std::shared_ptr<Random> Random::setShared(std::shared_ptr<Random> source) {
  std::swap(_shared, source);
  return source;
}

double SeededRandom::next() {
  // The top 53 bits make a double in [0, 1) with every value equally likely.
  return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::next() {
  if (_next >= _values.size()) throw std::logic_error("ScriptedRandom ran out of values");
  return _values[_next++];
}

ScopedRandom::ScopedRandom(std::shared_ptr<Random> source) : _previous(Random::setShared(std::move(source))) {}

ScopedRandom::~ScopedRandom() { Random::setShared(std::move(_previous)); }

}  // namespace vt
