/*
 * Asks the caller's lookup function when one is given, else the process environment, and falls
 * back to the configured text.
 */
#include "platform/analytics/AnalyticsKey.h"

#include <cstdlib>

namespace vt {

std::string analyticsKey(const std::string& configured, const std::function<const char*(const char*)>& environment) {
  const char* const NAME = "VANTRELLO_ANALYTICS_KEY";
  const char* fromEnvironment = environment ? environment(NAME) : std::getenv(NAME);
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  return configured;
}

}  // namespace vt
