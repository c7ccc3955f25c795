/*
 * Filters the recorded calls down to copies of the events, which stay valid after clear().
 */
#include "platform/analytics/RecordingAnalytics.h"

namespace vt {

std::vector<RecordingAnalytics::Call> RecordingAnalytics::events() const {
  std::vector<Call> result;
  for (const Call& call : _calls)
    if (call.kind == "event") result.push_back(call);
  return result;
}

}  // namespace vt
