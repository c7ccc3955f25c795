/*
 * Lets a test play the part of a loader inside a group: load() does nothing, and progress(),
 * complete() and fail() raise their events at once, within the call. Listeners have therefore run
 * by the time the test's next line is reached.
 */
#pragma once
#include <string>

#include "core/loaders/LoadEvents.h"
#include "core/loaders/LocalFileReader.h"
#include "core/loaders/ZarvLoader.h"

namespace vt {

// A loader driven by the test: it reports what the test tells it to, when it is told.
class FakeLoader : public ZarvLoader {
 public:
  explicit FakeLoader(std::string name = "fake") : ZarvLoader("com.test::FakeLoader", nullptr, true), _name(std::move(name)) {}
  double bytesLoaded() const override { return _loaded; }
  double bytesTotal() const override { return _total; }
  void load(const URLDataPtr&) override {}

  void progress(double loaded, double total) {
    // The counts are stored before the event goes out, so a listener that asks for them sees the
    // new ones. 50 of 100 gives 50 percent, and a total of 0 gives NaN.
    _loaded = loaded;
    _total = total;
    ZarvProgressEvent event("progress", total > 0 ? loaded / total * 100 : NAN, _name);
    dispatchEvent(event);
  }
  void complete() {
    LoadCompleteEvent event("complete", _name, std::string("data of ") + _name);
    dispatchEvent(event);
  }
  void fail() {
    FileNotice event("ioError", 0, 0, "File not found: " + _name);
    dispatchEvent(event);
  }
  std::string qualifiedClassName() const override { return "com.test::FakeLoader"; }

 private:
  std::string _name;
  double _loaded = 0;
  double _total = 0;
};

}  // namespace vt
