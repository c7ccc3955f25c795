#pragma once
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/loaders/URLData.h"
#include "core/loaders/ZarvLoader.h"
#include "platform/system/PlainData.h"

namespace vt {

// Something that loads by its own means and reports like a single-file loader. Its load starts
// when `start` is called with `args`.
struct LoadProxy {
  using Start = std::function<void(const PlainData::Array& args)>;
  ZarvLoaderPtr object;
  Start start;
  std::optional<PlainData::Array> args;
};

// One entry of a parallel or staged load: a request, or a proxy.
using LoadEntry = std::variant<URLDataPtr, LoadProxy>;

}  // namespace vt
