#pragma once
#include <string>

#include "app/events/ClonableEvent.h"

namespace vt {

// An error reported by a server. Part of the server vocabulary; the offline game never raises it.
class ServerErrorEvent : public ClonableEvent<ServerErrorEvent> {
 public:
  static inline const std::string SERVER_REPORTS_ERROR = "SERVER_REPORTS_ERROR";

  ServerErrorEvent(std::string message, std::string code, std::string shortCode)
      : ClonableEvent(SERVER_REPORTS_ERROR),
        _errorMessage(std::move(message)),
        _errorCode(std::move(code)),
        _errorCodeShort(std::move(shortCode)) {}

  const std::string& errorMessage() const { return _errorMessage; }
  const std::string& errorCode() const { return _errorCode; }
  const std::string& errorCodeShort() const { return _errorCodeShort; }

 private:
  std::string _errorMessage;
  std::string _errorCode;
  std::string _errorCodeShort;
};

}  // namespace vt
