/*
 * Works out the folder for the game's files from an override or the environment, creates it, and
 * explains why a path cannot be written. locate() builds a path without checking it, so create()
 * is what shows that the folder is usable.
 */
#include "platform/paths/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace vt {

namespace {

const char* const APP_FOLDER = "vantrello";

std::filesystem::path homeFolder(const DataFolder::Environment& environment) {
  const char* home = environment("HOME");
  // An empty HOME counts as unset; otherwise the data path would become relative to the working
  // directory.
  if (home && *home) return home;
  // No HOME (started by a service manager, say): the account's home directory.
  if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) return account->pw_dir;
  return {};
}

}  // namespace

const char* DataFolder::processEnvironment(const char* name) { return std::getenv(name); }

std::filesystem::path DataFolder::locate(const std::string& override, const Environment& environment) {
  if (!override.empty()) return override;
  const char* xdg = environment("XDG_DATA_HOME");
  // A relative value is ignored, not resolved, and the home folder is used instead.
  if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / APP_FOLDER;
  const std::filesystem::path home = homeFolder(environment);
  if (home.empty()) return {};
  return home / ".local" / "share" / APP_FOLDER;
}

std::string DataFolder::create(const std::filesystem::path& folder) {
  if (folder.empty()) return "no data folder is known (HOME is not set)";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return "cannot create " + folder.string() + ": " + error.message();
  // Catches what create_directories may let pass without an error, such as a path that is not a
  // folder.
  if (!std::filesystem::is_directory(folder, error)) return folder.string() + " is not a folder";
  return {};
}

std::string DataFolder::whyReadOnly(const std::filesystem::path& path) {
  // A missing file is not reported, since it may still be created.
  if (access(path.c_str(), W_OK) == 0 || errno == ENOENT) return {};
  return path.string() + ": " + std::strerror(errno);
}

}  // namespace vt
