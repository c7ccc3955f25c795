#pragma once
#include <string>

#include "app/strings/IReadAppStrings.h"

namespace vt {

// The translation step of a hosted game: loads a language pack in dynamic-font mode, with the font
// class the host's wrapper offers. It fills no string table; texts reach the screen through the
// pack. Every ending of the load ends in one of its two events, so the caller never waits for good.
class ZarvReadAppStrings : public IReadAppStrings {
 public:
  ~ZarvReadAppStrings() override;
  void loadXMLFile(const std::string& fileName) override;

 private:
  void listen();
  void stopListening();
  void ended(const std::string& type, const std::string& why);
  bool _listening = false;
};

}  // namespace vt
