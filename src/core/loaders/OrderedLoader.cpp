/*
 * Walks through numbered stages, giving each a fresh MultiLoader. startStage() drops the previous
 * loader, copies the stage's entries into a new one and starts it; onStageEvent() translates its
 * notices, and stageFinished() records the result, raises the stage event and moves on. Add stages
 * before filling them, and fill them before their turn comes, since entries are copied when a
 * stage starts. The stage map, the current number and the list of finished stages are the state
 * these steps share.
 */
#include "core/loaders/OrderedLoader.h"

#include <stdexcept>

#include "core/loaders/LocalFileReader.h"
#include "platform/core/Scheduler.h"

namespace vt {

namespace {

const char* const STAGE_EVENTS[] = {"complete", "progress", "open", "securityError", "httpStatus", "ioError"};

// Shows arguments for the log, with non-strings masked: "a" and 5 become "a,[value]".
std::string entryText(const PlainData::Array& args) {
  std::string text;
  for (const auto& arg : args)
    text += (text.empty() ? "" : ",") + (arg.kind() == PlainData::Kind::String ? arg.asString() : std::string("[value]"));
  return text;
}

}  // namespace

OrderedLoader::OrderedLoader(std::shared_ptr<LoaderFactory> factory, bool manual, std::optional<std::string> reference)
    : ZarvEventDispatcher("com.zarv.core.loaders::OrderedLoader"),
      _factory(std::move(factory)),
      _manual(manual),
      _referenceText(std::move(reference)) {}

// Removes the listeners, which capture a bare this, because the MultiLoader may be held elsewhere,
// for instance by startStage() or the scheduler.
OrderedLoader::~OrderedLoader() {
  if (_multiLoader)
    for (const char* type : STAGE_EVENTS) _multiLoader->removeEventListener(type, {this, "OrderedLoader"});
}

// Adding a number that already exists replaces that stage with an empty one, dropping its entries
// and name.
void OrderedLoader::addStage(std::int32_t stage) {
  if (_logger) _logger->info("Adding Stage '" + std::to_string(stage) + "'");
  _stages[stage] = std::make_shared<OrderedLoaderStage>();
}

OrderedLoaderStage& OrderedLoader::stageOrThrow(std::int32_t stage) {
  auto found = _stages.find(stage);
  if (found == _stages.end()) throw std::invalid_argument("This stage has not been created");
  return *found->second;
}

void OrderedLoader::addStageReference(const std::string& text, std::int32_t stage) {
  if (_logger) _logger->info("Adding reference '" + text + "' to stage '" + std::to_string(stage) + "'");
  stageOrThrow(stage).setReferenceText(text);
}

void OrderedLoader::addToStage(URLDataPtr request, std::int32_t stage) {
  if (_logger)
    _logger->info("Adding url '" + request->toString() + "' to stage '" + std::to_string(stage) + "'");
  // The log line above must come first, as the request is moved away here.
  stageOrThrow(stage).addURL(std::move(request));
}

void OrderedLoader::addProxyToStage(std::int32_t stage, ZarvLoaderPtr object, LoadProxy::Start start,
                                    std::optional<PlainData::Array> args) {
  if (_logger)
    _logger->info("Adding proxy object '" + (object ? object->qualifiedClassName() : std::string("null")) +
                  "' with load function '" + (start ? "function" : "null") + "' and args '" +
                  (args ? entryText(*args) : std::string("null")) + "' to stage '" + std::to_string(stage) + "'");
  stageOrThrow(stage).addProxy(std::move(object), std::move(start), std::move(args));
}

// Returns null for a number that was not added, which startStage() relies on to spot gaps.
std::shared_ptr<OrderedLoaderStage> OrderedLoader::getStage(std::int32_t stage) const {
  auto found = _stages.find(stage);
  return found == _stages.end() ? nullptr : found->second;
}

// The map is sorted, so its last key is the highest: stages 0 and 2 give 3, and stage 1 counts as
// a gap.
std::int32_t OrderedLoader::numStages() const { return _stages.empty() ? 0 : _stages.rbegin()->first + 1; }

// Begins again at stage 0 with a new list, leaving the list of an earlier "complete" to its
// holders. The stages are cleared after the last one finishes, so they must be added again before
// another run.
void OrderedLoader::load() {
  if (_logger) _logger->info("Beginning Load");
  _finishedStages = std::make_shared<LoadAssets>();
  startStage(0);
}

// Meant for manual mode. Past the last stage, startStage() logs an error and raises nothing.
void OrderedLoader::loadNextStage() { startStage(_currentStage + 1); }

// Gives the text "null" for an unknown or unnamed stage, so that it can go straight into messages.
std::string OrderedLoader::stageReference(std::int32_t stage) const {
  auto found = getStage(stage);
  return found && found->referenceText() ? *found->referenceText() : "null";
}

void OrderedLoader::startStage(std::int32_t stage) {
  const std::int32_t total = numStages();
  if (stage < 0 || stage >= total) {
    if (_logger) _logger->error("Stage '" + std::to_string(stage) + "' does not exist");
    return;
  }
  // Set before anything is loaded, because notices raised inside load() read it to tell which
  // stage they belong to.
  _currentStage = stage;
  if (_logger) _logger->info("Loading Stage '" + std::to_string(stage) + "' ref '" + stageReference(stage) + "'");
  // The old loader goes before the new one is made, so late notices from the previous stage can't
  // be counted for this one.
  dropMultiLoader();
  auto found = getStage(stage);
  if (!found) {
    // A gap in the numbering: the stage has nothing to load and counts as finished.
    if (_logger) _logger->error("Stage '" + std::to_string(stage) + "' ref 'null' has no assets to load");
    // An empty result takes the normal path, so "stageComplete" is still raised for the gap and
    // the order of stages holds.
    return stageFinished(std::make_shared<MultiLoadCompleteEvent>("complete", std::make_shared<LoadAssets>()));
  }
  _multiLoader = std::make_shared<MultiLoader>(_factory, found->referenceText());
  // Attached before load(), as the stage may finish inside that call.
  for (const char* type : STAGE_EVENTS)
    _multiLoader->addEventListener(type, [this](Event& e) { onStageEvent(e); }, {this, "OrderedLoader"});
  for (const auto& entry : found->urls()) {
    if (const auto* request = std::get_if<URLDataPtr>(&entry)) {
      _multiLoader->addURL(*request);
    } else {
      const auto& proxy = std::get<LoadProxy>(entry);
      _multiLoader->addProxy(proxy.object, proxy.start, proxy.args);
    }
  }
  const auto multi = _multiLoader;  // held while it loads: a stage may finish inside load()
  multi->load();
}

void OrderedLoader::onStageEvent(Event& event) {
  const std::string& type = event.type();
  if (type == "complete") {
    // The event belongs to the dispatch under way, so a copy on the heap is kept. The copy still
    // shares the MultiLoader's result list.
    if (auto* complete = dynamic_cast<MultiLoadCompleteEvent*>(&event))
      stageFinished(std::make_shared<MultiLoadCompleteEvent>(*complete));
  } else if (type == "progress") {
    const auto* progress = dynamic_cast<const ZarvProgressEvent*>(&event);
    const double stagePercent = progress ? progress->percentLoaded() : 0;
    // Every stage weighs the same, whatever its size. With 4 stages the share is 25, so stage 1 at
    // 50 percent gives 25 * 1 + 0.5 * 25 = 37.5 overall.
    const double share = 100.0 / numStages();
    OrderedLoaderProgressEvent overall("progress", share * _currentStage + stagePercent / 100 * share, stagePercent,
                                       progress ? progress->file() : std::nullopt, _currentStage, numStages(),
                                       progress ? progress->bytesLoaded() : 0, progress ? progress->bytesTotal() : 0,
                                       getStage(_currentStage) ? getStage(_currentStage)->referenceText() : std::nullopt,
                                       event.bubbles());
    dispatchEvent(overall);
  } else if (type == "ioError") {
    std::string text;
    // The failure text may arrive in either of two event types; for other types it stays empty.
    if (const auto* notice = dynamic_cast<const FileNotice*>(&event)) text = notice->text();
    if (const auto* error = dynamic_cast<const ZarvIOErrorEvent*>(&event)) text = error->text();
    // Names the stage, not the file: a stage called "fonts" reports "fonts Failed", with the cause
    // as the separate text.
    ZarvIOErrorEvent failed("ioError", stageReference(_currentStage) + " Failed", std::nullopt, event.bubbles(), text);
    dispatchEvent(failed);
  } else {
    auto copy = event.clone();
    dispatchEvent(*copy);
  }
}

void OrderedLoader::stageFinished(std::shared_ptr<MultiLoadCompleteEvent> result) {
  // Number, total and reference are taken before any dispatch, since a listener may start the next
  // stage and change them.
  const std::int32_t stage = _currentStage;
  const std::int32_t total = numStages();
  const auto reference = getStage(stage) ? getStage(stage)->referenceText() : std::nullopt;
  if (_logger)
    _logger->info("Stage '" + std::to_string(stage) + "' ref '" + stageReference(stage) + "' loaded successfully",
                  "Stage Loaded");
  // Recorded before the dispatch, so the results stay in stage order even if a listener starts the
  // next stage at once.
  _finishedStages->push_back(result);
  OrderedLoadStageCompleteEvent stageDone(OrderedLoadStageCompleteEvent::STAGE_COMPLETE, result->assets(), stage,
                                          total, reference);
  // The last stage raises its own event first and then the overall one. Clearing the stages
  // afterwards makes numStages() return 0.
  if (stage >= total - 1) {
    if (_logger) _logger->info("All Stages loaded successfully");
    dispatchEvent(stageDone);
    OrderedLoadCompleteEvent done("complete", _finishedStages, total, _referenceText);
    dispatchEvent(done);
    _stages.clear();
    return;
  }
  dispatchEvent(stageDone);
  // In manual mode nothing more happens until loadNextStage() is called.
  if (!_manual) startStage(stage + 1);
}

void OrderedLoader::dropMultiLoader() {
  if (!_multiLoader) return;
  // The listeners come off first, so nothing raised from here on reaches this object.
  for (const char* type : STAGE_EVENTS) _multiLoader->removeEventListener(type, {this, "OrderedLoader"});
  // This also empties the result list that the stage's completion events share, which is why
  // results must be read before the next stage starts.
  _multiLoader->destroy();
  // Its load() or its dispatch may still be on the stack; the memory goes at the end of the tick.
  if (auto* scheduler = Scheduler::installed()) scheduler->keepAlive(_multiLoader);
  _multiLoader.reset();
}

void OrderedLoader::removeEventListeners() {
  ZarvEventDispatcher::removeEventListeners();
  if (_multiLoader)
    for (const char* type : STAGE_EVENTS) _multiLoader->removeEventListener(type, {this, "OrderedLoader"});
}

void OrderedLoader::destroy() {
  if (_logger) _logger->info("Destroying OrderedLoader");
  ZarvEventDispatcher::destroy();
  dropMultiLoader();
  _stages.clear();
  // Replaced rather than cleared, so a listener still holding the old list keeps its entries.
  _finishedStages = std::make_shared<LoadAssets>();
  if (_factory) _factory->destroy();
}

}  // namespace vt
