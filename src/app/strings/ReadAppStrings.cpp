#include "app/strings/ReadAppStrings.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/log/Loging.h"
#include "app/strings/STable.h"
#include "app/strings/SettingsSource.h"
#include "platform/core/Scheduler.h"
#include "platform/xml/XmlDocument.h"

namespace vt {

ReadAppStrings::ReadAppStrings() = default;

ReadAppStrings::~ReadAppStrings() { *_alive = false; }

std::filesystem::path ReadAppStrings::resolve(const std::string& fileName) {
  const std::filesystem::path path(fileName);
  if (path.is_absolute()) return path;
  std::error_code error;
  const auto binary = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? path : binary.parent_path() / path;
}

std::string ReadAppStrings::unescapeLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 'N')) {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void ReadAppStrings::loadXMLFile(const std::string& fileName) {
  const auto path = resolve(fileName);
  Scheduler::current().callLater([this, alive = _alive, path, fileName] {
    if (*alive) read(path, fileName);
  });
}

std::optional<std::string> ReadAppStrings::readFile(const std::filesystem::path& path, int& error) {
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  if (!file || file.bad()) {
    error = errno;
    return std::nullopt;
  }
  return text.str();
}

void ReadAppStrings::read(const std::filesystem::path& path, const std::string& fileName) {
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(path, sizeError);
  if (!sizeError && size > XmlDocument::MAX_BYTES) {
    Loging::log("Translation File " + path.string() + " is too large (" + std::to_string(size) + " bytes)");
    return finish(APP_STRINGS_IO_ERROR);
  }
  int error = 0;
  const std::optional<std::string> text = readFile(path, error);
  if (!text && (error == EACCES || error == EPERM))
    Loging::fail("Error trying to access " + fileName + " " + std::to_string(error) + " " + std::strerror(error));
  if (!text) {
    Loging::log("Translation File " + path.string() + " cannot be read: " + std::strerror(error));
    return finish(APP_STRINGS_IO_ERROR);
  }

  const auto parsed = XmlDocument::parse(*text);
  if (!parsed.ok()) {
    Loging::log("Translation File " + path.string() + " is not well-formed XML: " + parsed.error);
    return finish(APP_STRINGS_IO_ERROR);
  }
  SettingsSource::setFile(path.string());
  int entries = 0;
  for (const auto& entry : parsed.document->root().children("Text")) {
    const auto name = entry.attribute("name");
    if (!name) {
      Loging::log("Translation File " + path.string() + ": a Text entry without a name is skipped");
      continue;
    }
    STable::addTranslation(unescapeLineBreaks(*name), unescapeLineBreaks(entry.attribute("trans").value_or("")));
    ++entries;
  }
  Loging::log("Translation File " + path.string() + ": " + std::to_string(entries) + " entries");
  finish(APP_STRINGS_LOADED);
}

void ReadAppStrings::finish(const std::string& type) {
  Event done(type);
  dispatchEvent(done);
}

}  // namespace vt
