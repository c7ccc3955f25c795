#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/RandomEngine.h"

namespace vt {

// Uniform random reals in [0, 1). An index into n items is floor(u * n): never modulo, never
// rounding, so that every item is equally likely.
class Random {
 public:
  virtual ~Random() = default;
  virtual double next() = 0;
  std::size_t index(std::size_t n);
  // out[i] = index(sizes[i]) for i = 0 to count - 1, drawn in that order: the same values as count
  // calls of index(). A source may override it to draw the batch without a virtual call per value
  // (a spin draws one stop per reel).
  virtual void indices(const std::size_t* sizes, std::size_t count, std::size_t* out);
  // The same draws for counts that fit an int (a reel's stops, say), written as ints, so a caller
  // that keeps ints needs no buffer of its own to convert from. A count of 0 or less takes no draw
  // and gives 0.
  virtual void indices(const int* sizes, std::size_t count, int* out);

  // The game's shared source; seeded from the time unless a seed is given on the command line.
  // Inline: every spin asks for it.
  static Random& shared() { return _shared ? *_shared : seededFromTime(); }
  // Installs a new shared source and returns the previous one (which may be empty).
  static std::shared_ptr<Random> setShared(std::shared_ptr<Random> source);

 private:
  // Installs a source seeded from the clock as the shared one, where none is.
  static Random& seededFromTime();

  static std::shared_ptr<Random> _shared;
};

// A seeded 64-bit engine (the values of std::mt19937_64, RandomEngine.h): the same seed gives the
// same game.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : _engine(seed) {}
  double next() override { return draw(); }
  void indices(const std::size_t* sizes, std::size_t count, std::size_t* out) override;
  void indices(const int* sizes, std::size_t count, int* out) override;

 private:
  // The top 53 bits make a double in [0, 1) with every value equally likely.
  static constexpr double UNIT = 0x1.0p-53;
  double draw() { return static_cast<double>(_engine() >> 11) * UNIT; }
  // indices() one value at a time, for a batch that runs past the engine's renewal: out of line,
  // so that the batch that does not (nearly every one) saves no registers for the renewal call.
  [[gnu::noinline]] void indicesAcrossRenewal(const int* sizes, std::size_t count, int* out);

  RandomEngine _engine;
};

// Returns the given values in order (tests). Running out is a test error and throws.
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::vector<double> values) : _values(std::move(values)) {}
  double next() override;
  void push(double value) { _values.push_back(value); }
  // Appends the value for which index(n) gives k.
  void pushIndex(std::size_t k, std::size_t n) { push((static_cast<double>(k) + 0.5) / static_cast<double>(n)); }
  std::size_t remaining() const { return _values.size() - _next; }

 private:
  std::vector<double> _values;
  std::size_t _next = 0;
};

// Installs a source as the shared one for its lifetime (tests).
class ScopedRandom {
 public:
  explicit ScopedRandom(std::shared_ptr<Random> source);
  ~ScopedRandom();
  ScopedRandom(const ScopedRandom&) = delete;
  ScopedRandom& operator=(const ScopedRandom&) = delete;

 private:
  std::shared_ptr<Random> _previous;
};

}  // namespace vt
