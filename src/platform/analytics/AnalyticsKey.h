#pragma once
#include <functional>
#include <string>

namespace vt {

// The analytics application key, a setting: the environment variable VANTRELLO_ANALYTICS_KEY
// when it is set and not empty, else the configured value. Empty when neither gives one. The key
// is secret to the service: nothing logs it or writes it to a file.
std::string analyticsKey(const std::string& configured,
                         const std::function<const char*(const char*)>& environment = nullptr);

}  // namespace vt
