/*
 * Renames a file and its companions to a free name built from the UTC time and, if needed, a
 * counter. The main file goes first: if its rename throws, the companions still lie beside it
 * under their old names.
 */
#include "platform/store/FileAside.h"

#include <ctime>

namespace vt {

namespace {

std::string utcStamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

std::filesystem::path freeName(const std::filesystem::path& file, const std::string& stamp) {
  const std::string base = file.string() + ".broken-" + stamp;
  std::filesystem::path candidate = base;
  // symlink_status does not follow links, so a dangling link counts as a taken name too. With the
  // plain name and "-2" both taken, the result ends in "-3".
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate)); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

}  // namespace

std::filesystem::path moveAside(const std::filesystem::path& file, const std::vector<std::string>& companionSuffixes,
                                std::chrono::system_clock::time_point now) {
  const std::filesystem::path target = freeName(file, utcStamp(now));
  std::filesystem::rename(file, target);
  for (const std::string& suffix : companionSuffixes) {
    const std::filesystem::path companion = file.string() + suffix;
    if (std::filesystem::exists(std::filesystem::symlink_status(companion)))
      std::filesystem::rename(companion, target.string() + suffix);
  }
  return target;
}

}  // namespace vt
