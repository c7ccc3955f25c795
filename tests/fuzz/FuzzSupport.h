#pragma once
#include <string>
#include <string_view>

#include "platform/store/TempFolder.h"

namespace vt::fuzz {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// The fault of an error that says nothing, or none.
inline std::string unclear(const std::string& message, std::string_view expectedStart = {}) {
  if (message.empty()) return "the error has no message";
  if (!expectedStart.empty() && message.rfind(expectedStart, 0) != 0)
    return "the error \"" + message + "\" does not start with \"" + std::string(expectedStart) + "\"";
  return {};
}

// A fault when `ok` is false: "what" explains it.
inline std::string unless(bool ok, const std::string& what) { return ok ? std::string() : what; }

}  // namespace vt::fuzz
