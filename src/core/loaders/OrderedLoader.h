#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/loaders/MultiLoader.h"
#include "core/loaders/OrderedLoaderStage.h"

namespace vt {

// Loads numbered stages one after another, each through its own MultiLoader. It raises
// "stageComplete" after each stage and "complete" after the last, moving on by itself or, in
// manual mode, when the caller asks. A stage's results stay readable until the next stage starts.
class OrderedLoader : public ZarvEventDispatcher {
 public:
  explicit OrderedLoader(std::shared_ptr<LoaderFactory> factory, bool manual = false,
                         std::optional<std::string> reference = std::nullopt);
  ~OrderedLoader() override;

  void addStage(std::int32_t stage);
  // These three throw std::invalid_argument "This stage has not been created" for an unknown stage.
  void addStageReference(const std::string& text, std::int32_t stage);
  void addToStage(URLDataPtr request, std::int32_t stage);
  void addProxyToStage(std::int32_t stage, ZarvLoaderPtr object, LoadProxy::Start start,
                       std::optional<PlainData::Array> args = std::nullopt);
  std::shared_ptr<OrderedLoaderStage> getStage(std::int32_t stage) const;
  // The highest stage number added, plus 1; 0 once the last stage has finished.
  std::int32_t numStages() const;

  void load();
  void loadNextStage();
  std::int32_t currentStage() const { return _currentStage; }

  void removeEventListeners() override;
  void destroy() override;

 private:
  OrderedLoaderStage& stageOrThrow(std::int32_t stage);
  void startStage(std::int32_t stage);
  void onStageEvent(Event& event);
  void stageFinished(std::shared_ptr<MultiLoadCompleteEvent> result);
  void dropMultiLoader();
  std::string stageReference(std::int32_t stage) const;

  std::shared_ptr<LoaderFactory> _factory;
  bool _manual;
  std::optional<std::string> _referenceText;
  std::map<std::int32_t, std::shared_ptr<OrderedLoaderStage>> _stages;
  std::int32_t _currentStage = 0;
  std::shared_ptr<MultiLoader> _multiLoader;
  LoadAssetsPtr _finishedStages = std::make_shared<LoadAssets>();
};

}  // namespace vt
