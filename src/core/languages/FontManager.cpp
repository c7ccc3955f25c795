#include "core/languages/FontManager.h"

#include <algorithm>
#include <cctype>

#include "core/debugging/Logger.h"
#include "core/languages/FontRegistry.h"

namespace vt {

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::optional<int> integer(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  try {
    return std::stoi(*text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

FontManager::FontManager(XmlElement configuration, std::string languageCode, std::shared_ptr<HostFontClass> fontClass)
    : ZarvEventDispatcher("com.zarv.core.languages::FontManager"),
      _xml(std::move(configuration)),
      _languageCode(std::move(languageCode)),
      _fontClass(std::move(fontClass)) {}

FontManager::~FontManager() = default;

void FontManager::generateConfiguration() {
  // Every generation starts afresh, and the document itself is never changed.
  _fonts.clear();
  _maps.clear();
  _characterSet.reset();
  _defaultFont = 0;
  _matched = false;
  _defaultBlock = XmlElement();
  readChildren(_xml);
  if (!_matched && _defaultBlock) applyBlock(_defaultBlock, true);
  Event event(_fonts.empty() ? NO_FONTS_FOUND : CONFIGURATION_CHANGED);
  dispatchEvent(event);
}

void FontManager::readChildren(const XmlElement& parent) {
  for (const auto& child : parent.children()) {
    const std::string name = child.name();
    if (name == "Languages") {
      applyBlock(child, false);
    } else if (name == "Font") {
      auto font = std::make_shared<FontObject>(child, _characterSet.value_or(""));
      if (!font->valid()) {
        if (_logger) _logger->error("Font entry skipped, its name parts may not hold \"_\", \".\", \"/\" or control characters: " + font->toString());
        continue;
      }
      auto same = std::find_if(_fonts.begin(), _fonts.end(), [&](const auto& entry) { return entry.first == font->id(); });
      if (same != _fonts.end()) {
        same->second = font;
      } else {
        _fonts.emplace_back(font->id(), font);
      }
    } else if (name == "FontMap") {
      if (auto map = integer(child.attribute("map"))) _maps[child.attribute("font").value_or("")] = *map;
    }
  }
}

void FontManager::applyBlock(const XmlElement& block, bool forced) {
  bool matches = forced;
  if (auto languages = block.attribute("languages"); languages && !forced) {
    std::size_t start = 0;
    const std::string list = lower(*languages) + ",";
    for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
      if (list.substr(start, comma - start) == lower(_languageCode)) matches = true;
  }
  if (matches) {
    _matched = true;
    if (auto number = integer(block.attribute("defaultFont"))) _defaultFont = *number;
    _characterSet = block.attribute("set").value_or("");
    readChildren(block);
  }
  if (!forced && block.attribute("defaultSet").value_or("") == "true") _defaultBlock = block;
}

std::shared_ptr<FontObject> FontManager::getFontByID(const std::string& id) const {
  auto byId = [&](const std::string& key) -> std::shared_ptr<FontObject> {
    for (const auto& [fontId, font] : _fonts)
      if (fontId == key) return font;
    return nullptr;
  };
  if (auto font = byId(id)) return font;
  if (auto map = _maps.find(id); map != _maps.end()) return byId(std::to_string(map->second));
  return byId(std::to_string(_defaultFont));
}

std::shared_ptr<FontObject> FontManager::getFontByFileName(const std::string& fileName) const {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = fileName.find('_', start)) != std::string::npos; start = at + 1)
    parts.push_back(fileName.substr(start, at - start));
  parts.push_back(fileName.substr(start));
  if (parts.size() < 4) return nullptr;
  for (const auto& [id, font] : _fonts)
    if (font->name() == parts[0] && font->style() == parts[1] && font->weight() == parts[2] &&
        font->characterSet() == parts[3])
      return font;
  return nullptr;
}

std::vector<std::string> FontManager::getAllFiles() const {
  std::vector<std::string> files;
  for (const auto& [id, font] : _fonts) files.push_back(font->fileName());
  return files;
}

bool FontManager::registerFont(const FontObject& font, const LoadedModule& file) {
  const std::string family = font.textFormat().font;
  if (_fontClass) {
    _fontClass->registerFont(family, file.path);
    return true;
  }
  return FontRegistry::registerFont(family, file.path);
}

void FontManager::setLanguageCode(std::string code) {
  _languageCode = std::move(code);
  generateConfiguration();
}

void FontManager::setXml(XmlElement configuration) {
  _xml = std::move(configuration);
  generateConfiguration();
}

void FontManager::destroy() {
  ZarvEventDispatcher::destroy();
  _xml = XmlElement();
  _languageCode.clear();
  for (auto& [id, font] : _fonts) font->destroy();
  _fonts.clear();
  _maps.clear();
  _characterSet.reset();
  _defaultBlock = XmlElement();
}

}  // namespace vt
