#pragma once

namespace vt {

// An object that holds pictures, timers, sounds or listeners and lets them go on dispose(). The
// display-tree teardown calls it on every object that offers it.
class Disposable {
 public:
  virtual ~Disposable() = default;
  virtual void dispose() = 0;
};

// An object with running activity that killAll() stops; called before dispose() in a teardown.
class Killable {
 public:
  virtual ~Killable() = default;
  virtual void killAll() = 0;
};

// A display object showing content it loaded from outside; unloadAndStop() stops that content and
// lets it go at once. A teardown that removes loaders calls it.
class ContentLoader {
 public:
  virtual ~ContentLoader() = default;
  virtual void unloadAndStop() = 0;
};

}  // namespace vt
