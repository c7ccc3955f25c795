#pragma once
#include <string>

#include "app/events/ClonableEvent.h"

namespace vt {

// A connection step failed. Part of the server vocabulary; the offline game never raises it.
class NetworkErrorEvent : public ClonableEvent<NetworkErrorEvent> {
 public:
  static inline const std::string CONNECTION_ERROR = "CONNECTION_ERROR";
  static inline const std::string TRYING_TO_INIT = "TRYING_TO_INIT";
  static inline const std::string TRYING_TO_BET = "TRYING_TO_BET";
  static inline const std::string TRYING_TO_CLOSE = "TRYING_TO_CLOSE";
  static inline const std::string TRYING_TO_POLL = "TRYING_TO_POLL";

  explicit NetworkErrorEvent(std::string trying) : ClonableEvent(CONNECTION_ERROR), _trying(std::move(trying)) {}

  const std::string& trying() const { return _trying; }

 private:
  std::string _trying;
};

}  // namespace vt
