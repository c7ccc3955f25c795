/*
 * Holds a load request's fields and writes them out as one line of text for reading. destroy
 * empties the request but leaves the object itself usable through its setters.
 */
#include "core/loaders/URLData.h"

#include "core/debugging/Logger.h"

namespace vt {

StandardURLData::StandardURLData(std::string type, std::string url, std::optional<std::string> domain,
                                 std::optional<Variables> variables, std::optional<std::string> securityDomain)
    : _type(std::move(type)),
      _url(std::move(url)),
      _domain(std::move(domain)),
      _variables(std::move(variables)),
      _securityDomain(std::move(securityDomain)),
      _logger(std::make_unique<Logger>(*this)) {}

// Defined here because the header only forward-declares Logger, and unique_ptr needs the full type
// to delete it.
StandardURLData::~StandardURLData() = default;

std::string StandardURLData::toString() const {
  std::string variables = "null";
  if (_variables) {
    variables.clear();
    // {b: 2, a: 1} gives "a=1&b=2", in the map's name order and without escaping; an empty map
    // gives "", not "null".
    for (const auto& [name, value] : *_variables) variables += (variables.empty() ? "" : "&") + name + "=" + value;
  }
  return "type = " + _type + "   url = " + _url + "   domain = " + _domain.value_or("null") +
         "   securityDomain = " + _securityDomain.value_or("null") + "   variables = " + variables;
}

void StandardURLData::destroy() {
  if (_logger) _logger->destroy();
  _logger.reset();
  _type.clear();
  _url.clear();
  _domain.reset();
  _variables.reset();
  _securityDomain.reset();
}

}  // namespace vt
