/*
 * Runs a set of entries side by side and merges their notices. load() gets a loader for each
 * entry, from the factory or from the proxy, listens to it and starts it; onLoaderEvent() then
 * collects results, averages progress and passes other notices on as clones. Completion is a plain
 * count against the number of entries. Listeners may restart or destroy this object during a
 * dispatch, so load() checks for both after each start.
 */
#include "core/loaders/MultiLoader.h"

#include "platform/core/Scheduler.h"

namespace vt {

namespace {
const char* const LOADER_EVENTS[] = {"complete", "open", "progress", "securityError", "httpStatus", "ioError", "error"};
}  // namespace

MultiLoader::MultiLoader(std::shared_ptr<LoaderFactory> factory, std::optional<std::string> reference)
    : ZarvEventDispatcher("com.zarv.core.loaders::MultiLoader"),
      _factory(std::move(factory)),
      _referenceText(std::move(reference)) {}

// The listeners capture a bare this, and the loaders may live on in other hands.
MultiLoader::~MultiLoader() { detachLoaders(); }

void MultiLoader::addURL(URLDataPtr request) { _entries.emplace_back(std::move(request)); }

void MultiLoader::addProxy(ZarvLoaderPtr object, LoadProxy::Start start, std::optional<PlainData::Array> args) {
  _entries.emplace_back(LoadProxy{std::move(object), std::move(start), std::move(args)});
}

void MultiLoader::load() {
  detachLoaders();
  _loaders.clear();
  // A new list instead of a cleared one: holders of an earlier run's list keep it, and the pointer
  // marks this run.
  _results = std::make_shared<LoadAssets>();
  _numberLoaded = 0;
  _numberToLoad = _entries.size();
  // An entry may finish inside its own start, and a listener of that may destroy this loader:
  // the loop works on a copy and stops once that has happened.
  const std::vector<LoadEntry> entries = _entries;
  const std::weak_ptr<bool> alive = _alive;
  // Holding the list keeps its address from being reused, so a differing _results means load() was
  // called again.
  const auto generation = _results;
  for (const auto& entry : entries) {
    ZarvLoaderPtr loader;
    if (const auto* request = std::get_if<URLDataPtr>(&entry)) {
      loader = _factory->createLoader((*request)->type());
    } else {
      loader = std::get<LoadProxy>(entry).object;
    }
    if (!loader) continue;
    _loaders.push_back(loader);
    // Listening comes before starting, because an entry may finish inside its own start.
    for (const char* type : LOADER_EVENTS)
      loader->addEventListener(type, [this](Event& e) { onLoaderEvent(e); }, {this, "MultiLoader"});
    if (const auto* request = std::get_if<URLDataPtr>(&entry)) {
      loader->load(*request);
    } else {
      const auto& proxy = std::get<LoadProxy>(entry);
      if (proxy.start) proxy.start(proxy.args.value_or(PlainData::Array{}));
    }
    if (alive.expired() || !*_alive || _results != generation) return;
  }
}

void MultiLoader::onLoaderEvent(Event& event) {
  const std::string& type = event.type();
  if (type == "complete") {
    if (auto* complete = dynamic_cast<LoadCompleteEvent*>(&event)) {
      _results->push_back(std::shared_ptr<Event>(complete->clone()));
    }
    // Counts notices, not stored results: a "complete" of another event type adds no result but
    // still counts.
    if (++_numberLoaded == _numberToLoad) {
      MultiLoadCompleteEvent done("complete", _results, _referenceText);
      dispatchEvent(done);
    }
  } else if (type == "progress") {
    // Entries without a known size add 0 but still count in the divisor: with two entries, one at
    // 50 of 100 bytes and one not begun, the set stands at 25 percent.
    double sum = 0;
    for (const auto& loader : _loaders)
      if (loader->bytesTotal() > 0) sum += loader->bytesLoaded() / loader->bytesTotal() * 100;
    const auto* progress = dynamic_cast<const ZarvProgressEvent*>(&event);
    MultiLoaderProgressEvent overall("progress", _numberToLoad ? sum / static_cast<double>(_numberToLoad) : 0,
                                     progress ? progress->file() : std::nullopt, _referenceText, event.bubbles(),
                                     progress ? progress->bytesLoaded() : 0, progress ? progress->bytesTotal() : 0);
    dispatchEvent(overall);
  } else {
    auto copy = event.clone();
    dispatchEvent(*copy);
  }
}

void MultiLoader::detachLoaders() {
  for (const auto& loader : _loaders) {
    for (const char* type : LOADER_EVENTS) loader->removeEventListener(type, {this, "MultiLoader"});
    // A loader may be in the middle of raising the notice that led here.
    if (auto* scheduler = Scheduler::installed()) scheduler->keepAlive(loader);
  }
}

void MultiLoader::removeEventListeners() {
  ZarvEventDispatcher::removeEventListeners();
  detachLoaders();
}

// The flag goes down first so that a load() still on the stack stops after its current entry.
void MultiLoader::destroy() {
  *_alive = false;
  ZarvEventDispatcher::destroy();
  for (const auto& result : *_results)
    if (auto* destroyable = dynamic_cast<Destroyable*>(result.get())) destroyable->destroy();
  _entries.clear();
  _loaders.clear();
  // Empties the list in place, so events that share it see it empty too.
  _results->clear();
  if (_factory) _factory->destroy();
}

}  // namespace vt
