/*
 * Carries the results and progress of grouped loads from the loaders to their listeners. Two
 * chains build on each other: completion events add stage counts and then a stage number to a
 * shared result list, and progress events add a stage's own percent to the overall one. Completion
 * events hold the list by shared pointer, so copies of an event see the same list, including later
 * changes to it. Each class overrides clone() so that a copy made through an Event reference keeps
 * its full type.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loaders/LoadEvents.h"

namespace vt {

// The results of a set of loads: the "complete" events of its entries in the order they finished,
// or (for a staged load) the "complete" events of its stages in stage order.
using LoadAssets = std::vector<std::shared_ptr<Event>>;
using LoadAssetsPtr = std::shared_ptr<LoadAssets>;

// Reports that a set has finished. Whoever raised the event may still hold the list and empty it
// later, so a listener that needs the results for longer should copy the entries, not just the
// pointer.
class MultiLoadCompleteEvent : public Event, public Loggable {
 public:
  MultiLoadCompleteEvent(std::string type, LoadAssetsPtr assets, std::optional<std::string> reference = std::nullopt,
                         bool bubbles = false)
      : Event(std::move(type), bubbles), _assets(std::move(assets)), _referenceText(std::move(reference)) {}

  const LoadAssetsPtr& assets() const { return _assets; }
  const std::optional<std::string>& referenceText() const { return _referenceText; }
  // Copies the pointer, not the results: the clone and this event share one list.
  std::unique_ptr<Event> clone() const override { return std::make_unique<MultiLoadCompleteEvent>(*this); }
  std::string qualifiedClassName() const override { return "com.zarv.core.events::MultiLoadCompleteEvent"; }
  // Lets go of this event's hold on the list without emptying it; other holders keep their
  // results. assets() is null afterwards.
  void destroy() override {
    _assets.reset();
    _referenceText.reset();
  }

 private:
  LoadAssetsPtr _assets;
  std::optional<std::string> _referenceText;
};

// Adds the number of stages to the result list. OrderedLoader raises it as "complete" with one
// entry per finished stage, each entry being that stage's own completion event.
class OrderedLoadCompleteEvent : public MultiLoadCompleteEvent {
 public:
  OrderedLoadCompleteEvent(std::string type, LoadAssetsPtr assets, std::int32_t totalStages,
                           std::optional<std::string> reference = std::nullopt, bool bubbles = false)
      : MultiLoadCompleteEvent(std::move(type), std::move(assets), std::move(reference), bubbles),
        _totalStages(totalStages) {}

  std::int32_t totalStages() const { return _totalStages; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<OrderedLoadCompleteEvent>(*this); }
  // Clears its own field first, then lets the base release the list and the reference.
  void destroy() override {
    _totalStages = 0;
    MultiLoadCompleteEvent::destroy();
  }

 private:
  std::int32_t _totalStages;
};

// Reports one finished stage. Stage numbers count from 0, so the last of 3 stages has stageNumber
// 2 and totalStages 3.
class OrderedLoadStageCompleteEvent : public OrderedLoadCompleteEvent {
 public:
  static inline const std::string STAGE_COMPLETE = "stageComplete";

  OrderedLoadStageCompleteEvent(std::string type, LoadAssetsPtr assets, std::int32_t stageNumber,
                                std::int32_t totalStages, std::optional<std::string> reference = std::nullopt,
                                bool bubbles = false)
      : OrderedLoadCompleteEvent(std::move(type), std::move(assets), totalStages, std::move(reference), bubbles),
        _stageNumber(stageNumber) {}

  std::int32_t stageNumber() const { return _stageNumber; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<OrderedLoadStageCompleteEvent>(*this); }
  // The number falls back to 0, which is also the first stage's number, so it can't show whether
  // the event was destroyed.
  void destroy() override {
    _stageNumber = 0;
    OrderedLoadCompleteEvent::destroy();
  }

 private:
  std::int32_t _stageNumber;
};

// Here percent covers the whole set, while MultiLoader fills the file and byte counts from the
// single entry whose notice caused the event. The two therefore need not agree: 50 of 50 bytes may
// come with 25 percent.
class MultiLoaderProgressEvent : public ZarvProgressEvent {
 public:
  MultiLoaderProgressEvent(std::string type, double percent, std::optional<std::string> file = std::nullopt,
                           std::optional<std::string> reference = std::nullopt, bool bubbles = false,
                           std::uint32_t bytesLoaded = 0, std::uint32_t bytesTotal = 0)
      : ZarvProgressEvent(std::move(type), percent, std::move(file), bubbles, bytesLoaded, bytesTotal),
        _referenceText(std::move(reference)) {}

  const std::optional<std::string>& referenceText() const { return _referenceText; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<MultiLoaderProgressEvent>(*this); }
  void destroy() override {
    _referenceText.reset();
    ZarvProgressEvent::destroy();
  }

 private:
  std::optional<std::string> _referenceText;
};

// Carries two percents: the inherited one spans all stages, stagePercent just the current stage.
// Both run on a scale of 100, not 1.
class OrderedLoaderProgressEvent : public MultiLoaderProgressEvent {
 public:
  OrderedLoaderProgressEvent(std::string type, double percent, double stagePercent, std::optional<std::string> file,
                             std::int32_t currentStage, std::int32_t totalStages, std::uint32_t bytesLoaded,
                             std::uint32_t bytesTotal, std::optional<std::string> reference = std::nullopt,
                             bool bubbles = false)
      : MultiLoaderProgressEvent(std::move(type), percent, std::move(file), std::move(reference), bubbles, bytesLoaded,
                                 bytesTotal),
        _stagePercent(stagePercent),
        _currentStage(currentStage),
        _totalStages(totalStages) {}

  double stagePercent() const { return _stagePercent; }
  std::int32_t currentStage() const { return _currentStage; }
  std::int32_t totalStages() const { return _totalStages; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<OrderedLoaderProgressEvent>(*this); }

 private:
  double _stagePercent;
  std::int32_t _currentStage;
  std::int32_t _totalStages;
};

}  // namespace vt
