/*
 * Checks an address step by step, from length and scheme through its characters to the host, and
 * returns the first objection. The character check covers the whole address before it is cut up,
 * so a host quoted in a later message holds only permitted characters. Hosts are lowered both when
 * stored and when looked up, which lets plain equality ignore case.
 */
#include "platform/browser/UrlPolicy.h"

#include <algorithm>
#include <cctype>

namespace vt {

namespace {

const std::string_view SCHEME = "https://";
const std::string_view ALLOWED_PUNCTUATION = "-._~:/?#@&=+,%";

std::string lowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The first character that may not appear unescaped, or npos.
std::size_t firstForbidden(std::string_view url) {
  for (std::size_t i = 0; i < url.size(); ++i) {
    const char c = url[i];
    // In "%4" the index i + 2 equals the size, so the cut-off escape is refused without reading
    // past the end.
    if (c == '%' && !(i + 2 < url.size() && isHex(url[i + 1]) && isHex(url[i + 2]))) return i;
    if (!isAlnum(c) && ALLOWED_PUNCTUATION.find(c) == std::string_view::npos) return i;
  }
  return std::string_view::npos;
}

}  // namespace

UrlPolicy::UrlPolicy(std::vector<std::string> allowedHosts) {
  for (const std::string& host : allowedHosts) _allowedHosts.push_back(lowerCase(host));
}

std::string UrlPolicy::refusal(std::string_view url) const {
  if (url.size() > MAX_LENGTH) return "the address is longer than " + std::to_string(MAX_LENGTH) + " characters";
  if (lowerCase(url.substr(0, SCHEME.size())) != SCHEME) return "only https:// addresses are opened";
  if (const std::size_t bad = firstForbidden(url); bad != std::string_view::npos)
    return "the address holds a character that must be percent-encoded at position " + std::to_string(bad);
  const std::string_view rest = url.substr(SCHEME.size());
  // "Host:8443/a?b" gives the authority "Host:8443", then the host "Host" and the port "8443".
  // Without a delimiter npos makes substr take all that is left, and the same holds for the colon
  // below.
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return "addresses with a user part are not opened";
  const std::size_t colon = authority.find(':');
  const std::string_view host = authority.substr(0, colon);
  if (colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    const bool digits = std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
    // all_of is true for an empty range, so a colon with nothing after it needs the separate empty
    // test.
    if (port.empty() || port.size() > 5 || !digits)
      return "the address has an invalid port";
  }
  if (host.empty()) return "the address has no host";
  // The whole name must match: an entry does not cover its subdomains, and an empty list refuses
  // every host.
  if (std::find(_allowedHosts.begin(), _allowedHosts.end(), lowerCase(host)) == _allowedHosts.end())
    return "the host " + std::string(host) + " is not in the allowed list";
  return {};
}

}  // namespace vt
