#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loaders/LoadEntry.h"
#include "core/loaders/MultiLoadEvents.h"

namespace vt {

// Loads a set of files (and proxies) at once. It reports one progress figure for the whole set and
// raises "complete" when every entry has finished, with their results in the order they finished.
// A failed entry never finishes, so its set never completes; its failure is passed on.
class MultiLoader : public ZarvEventDispatcher {
 public:
  explicit MultiLoader(std::shared_ptr<LoaderFactory> factory, std::optional<std::string> reference = std::nullopt);
  ~MultiLoader() override;

  void addURL(URLDataPtr request);
  void addProxy(ZarvLoaderPtr object, LoadProxy::Start start, std::optional<PlainData::Array> args = std::nullopt);
  // Starts every entry anew, with new loaders and an empty result list.
  void load();
  void removeEventListeners() override;
  void destroy() override;

  const std::optional<std::string>& referenceText() const { return _referenceText; }
  std::size_t entryCount() const { return _entries.size(); }

 private:
  void onLoaderEvent(Event& event);
  void detachLoaders();

  std::shared_ptr<LoaderFactory> _factory;
  std::optional<std::string> _referenceText;
  std::vector<LoadEntry> _entries;
  std::vector<ZarvLoaderPtr> _loaders;
  LoadAssetsPtr _results = std::make_shared<LoadAssets>();
  std::size_t _numberToLoad = 0;
  std::size_t _numberLoaded = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vt
