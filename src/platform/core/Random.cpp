#include "platform/core/Random.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace vt {

std::shared_ptr<Random> Random::_shared;

namespace {

// floor(u * n) for n > 0, kept below n however the product was rounded. A count below 2^63 (every
// real one) converts through the signed type, which the processor does in one instruction (the
// unsigned conversions test the top bit and branch); the values are the same.
std::size_t scaled(double u, std::size_t n) {
  constexpr auto SIGNED_MAX = static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max());
  const std::size_t k =
      n <= SIGNED_MAX
          ? static_cast<std::size_t>(static_cast<std::int64_t>(u * static_cast<double>(static_cast<std::int64_t>(n))))
          : static_cast<std::size_t>(u * static_cast<double>(n));
  return k < n ? k : n - 1;
}

// The same for a count that fits an int: the product is the same double, truncated the same way.
int scaled(double u, int n) {
  const int k = static_cast<int>(u * static_cast<double>(n));
  return k < n ? k : n - 1;
}

}  // namespace

std::size_t Random::index(std::size_t n) { return n == 0 ? 0 : scaled(next(), n); }

void Random::indices(const std::size_t* sizes, std::size_t count, std::size_t* out) {
  for (std::size_t i = 0; i < count; ++i) out[i] = index(sizes[i]);
}

void Random::indices(const int* sizes, std::size_t count, int* out) {
  for (std::size_t i = 0; i < count; ++i)
    out[i] = sizes[i] <= 0 ? 0 : static_cast<int>(index(static_cast<std::size_t>(sizes[i])));
}

Random& Random::seededFromTime() {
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

void SeededRandom::indices(const std::size_t* sizes, std::size_t count, std::size_t* out) {
  // As index(): an empty range takes no draw.
  for (std::size_t i = 0; i < count; ++i) out[i] = sizes[i] == 0 ? 0 : scaled(draw(), sizes[i]);
}

void SeededRandom::indicesAcrossRenewal(const int* sizes, std::size_t count, int* out) {
  for (std::size_t i = 0; i < count; ++i) out[i] = sizes[i] <= 0 ? 0 : scaled(draw(), sizes[i]);
}

void SeededRandom::indices(const int* sizes, std::size_t count, int* out) {
  if (_engine.available() < count) return indicesAcrossRenewal(sizes, count, out);
  // Nearly every batch (a spin's five stops, say) fits in what the engine has left before it
  // renews its state, and is drawn without the renewal test per value. The two products of draw()
  // and scaled(), (m * 2^-53) * n, are taken as m * (n * 2^-53): scaling by a power of two is
  // exact, so both round the same exact product once and give the same double.
  const std::uint64_t* const first = _engine.untaken();
  const std::uint64_t* value = first;
  for (std::size_t i = 0; i < count; ++i) {
    const int n = sizes[i];
    if (n <= 0) {
      out[i] = 0;
      continue;
    }
    const int k = static_cast<int>(static_cast<double>(*value++ >> 11) * (static_cast<double>(n) * UNIT));
    out[i] = k < n ? k : n - 1;
  }
  _engine.take(static_cast<std::size_t>(value - first));
}

double ScriptedRandom::next() {
  if (_next >= _values.size()) throw std::logic_error("ScriptedRandom ran out of values");
  return _values[_next++];
}

ScopedRandom::ScopedRandom(std::shared_ptr<Random> source) : _previous(Random::setShared(std::move(source))) {}

ScopedRandom::~ScopedRandom() { Random::setShared(std::move(_previous)); }

}  // namespace vt
