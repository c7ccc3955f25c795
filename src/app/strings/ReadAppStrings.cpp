#include "app/strings/ReadAppStrings.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "app/log/Loging.h"
#include "app/strings/STable.h"
#include "app/strings/SettingsSource.h"
#include "platform/core/Scheduler.h"
#include "platform/paths/FileRead.h"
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
  const FileRead file = readFileWithin(path, XmlDocument::MAX_BYTES);
  if (file) return std::string(file.bytes.begin(), file.bytes.end());
  // Else a file that grew past the bound, or became something else, after it was checked.
  error = file.errorNumber ? file.errorNumber : file.fault == FileRead::Fault::TooLarge ? EFBIG : EINVAL;
  return std::nullopt;
}

void ReadAppStrings::read(const std::filesystem::path& path, const std::string& fileName) {
  std::error_code statusError;
  const auto status = std::filesystem::status(path, statusError);
  if (!statusError && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    Loging::log("Translation File " + path.string() + " is not a file");
    return finish(APP_STRINGS_IO_ERROR);
  }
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
