/*
 * Holds what one stage has to load until OrderedLoader starts it. Requests and proxies go into a
 * single list in call order, and OrderedLoader copies them from there into a MultiLoader, so the
 * stage itself starts nothing.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/debugging/Logger.h"
#include "core/loaders/LoadEntry.h"

namespace vt {

// One numbered stage of a staged load: its entries in the order added, and its name.
class OrderedLoaderStage : public Loggable {
 public:
  OrderedLoaderStage() : _logger(std::make_unique<Logger>(*this)) {}

  void addURL(URLDataPtr request) { _urls.emplace_back(std::move(request)); }
  void addProxy(ZarvLoaderPtr object, LoadProxy::Start start, std::optional<PlainData::Array> args = std::nullopt) {
    _urls.emplace_back(LoadProxy{std::move(object), std::move(start), std::move(args)});
  }
  const std::vector<LoadEntry>& urls() const { return _urls; }
  const std::optional<std::string>& referenceText() const { return _referenceText; }
  void setReferenceText(std::optional<std::string> text) { _referenceText = std::move(text); }

  std::string qualifiedClassName() const override { return "com.zarv.core.loaders::OrderedLoaderStage"; }
  // Can be called again, since the logger is tested before use. A MultiLoader already filled from
  // this stage keeps its own copies of the entries.
  void destroy() override {
    if (_logger) _logger->destroy();
    _logger.reset();
    _urls.clear();
    _referenceText.reset();
  }

 private:
  std::vector<LoadEntry> _urls;
  std::optional<std::string> _referenceText;
  std::unique_ptr<Logger> _logger;
};

}  // namespace vt
