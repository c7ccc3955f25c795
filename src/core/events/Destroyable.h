#pragma once
#include <string>

namespace vt {

// A kit object that releases what it holds (listeners, loaders, loggers, references) when its
// owner calls destroy(); it is not used again afterwards.
class Destroyable {
 public:
  virtual ~Destroyable() = default;
  virtual void destroy() = 0;
};

// A kit object that may own a Logger. Its qualified class name ("package.path::Class") is the
// caller text of every message its Logger makes.
class Loggable : public Destroyable {
 public:
  virtual std::string qualifiedClassName() const = 0;
};

}  // namespace vt
