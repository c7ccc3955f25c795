#pragma once
#include <memory>

#include "core/events/ZarvEventDispatcher.h"
#include "core/loaders/URLData.h"

namespace vt {

// Something that loads one thing and reports like a single-file loader: "open", "progress"
// (ZarvProgressEvent), "complete" (LoadCompleteEvent) and its failure notices.
class ZarvLoader : public ZarvEventDispatcher {
 public:
  using ZarvEventDispatcher::ZarvEventDispatcher;
  virtual double bytesLoaded() const = 0;
  virtual double bytesTotal() const = 0;
  virtual void load(const URLDataPtr& request) = 0;
};

using ZarvLoaderPtr = std::shared_ptr<ZarvLoader>;

// Makes the loader for a kind of file.
class LoaderFactory : public Loggable {
 public:
  virtual ZarvLoaderPtr createLoader(const std::string& type) = 0;
};

// A module loader for "class" (compared exactly), a text loader for every other kind. Its destroy
// does nothing, so it stays usable however often its owners destroy it.
class BaseLoaderFactory : public LoaderFactory {
 public:
  ZarvLoaderPtr createLoader(const std::string& type) override;
  std::string qualifiedClassName() const override { return "com.zarv.core.loaders::BaseLoaderFactory"; }
  void destroy() override {}
};

}  // namespace vt
