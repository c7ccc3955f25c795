#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// Which addresses the game may hand to the system browser: "https://" addresses whose host is
// one of the allowed hosts (compared without regard to case; no user part, an optional port).
// An address may hold only letters, digits and - . _ ~ : / ? # @ & = + , % (a % must begin a
// %XX escape); anything else, quotes, blanks, $ ; | ` and control characters among them, must be
// percent-encoded, so no address can mean anything to a shell or a launcher script.
class UrlPolicy {
 public:
  static constexpr std::size_t MAX_LENGTH = 2048;

  explicit UrlPolicy(std::vector<std::string> allowedHosts);

  // Why the address is refused; empty when it may be opened.
  std::string refusal(std::string_view url) const;

 private:
  std::vector<std::string> _allowedHosts;  // lower case
};

}  // namespace vt
