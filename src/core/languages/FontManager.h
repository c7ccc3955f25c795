#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/languages/HostFontClass.h"
#include "core/events/ZarvEventDispatcher.h"
#include "core/languages/FontObject.h"
#include "platform/xml/XmlDocument.h"

namespace vt {

// Reads a font configuration for one language: which fonts it needs (Font), which font ids map to
// which font (FontMap), and which font answers an id without either (the block's defaultFont).
//   <any><Languages languages="en,fr" set="latin" defaultFont="1" defaultSet="true">
//          <Font name="Sans" weight="bold" id="1"/><FontMap font="primary" map="1"/></Languages></any>
class FontManager : public ZarvEventDispatcher {
 public:
  static inline const std::string CONFIGURATION_CHANGED = "fontConfigurationChanged";
  static inline const std::string NO_FONTS_FOUND = "noFontsForLanguageFound";

  FontManager(XmlElement configuration, std::string languageCode, std::shared_ptr<HostFontClass> fontClass = nullptr);
  ~FontManager() override;

  // Builds the tables for the language and raises exactly one of the two events before returning.
  void generateConfiguration();
  std::shared_ptr<FontObject> getFontByID(const std::string& id) const;
  // The entry whose name, style, weight and set are the four "_" parts of `fileName`.
  std::shared_ptr<FontObject> getFontByFileName(const std::string& fileName) const;
  std::vector<std::string> getAllFiles() const;
  // Registers a loaded font file's font under its entry's family, through the host's font class
  // when one was given, else with the display tree's own font registry.
  bool registerFont(const FontObject& font, const LoadedModule& file);

  void setLanguageCode(std::string code);
  void setXml(XmlElement configuration);
  void destroy() override;

 private:
  void readChildren(const XmlElement& parent);
  void applyBlock(const XmlElement& block, bool forced);

  XmlElement _xml;
  std::string _languageCode;
  std::shared_ptr<HostFontClass> _fontClass;
  // Kept in id order of arrival; a later entry with the same id replaces an earlier one.
  std::vector<std::pair<std::string, std::shared_ptr<FontObject>>> _fonts;
  std::map<std::string, int> _maps;
  std::optional<std::string> _characterSet;
  int _defaultFont = 0;
  bool _matched = false;
  XmlElement _defaultBlock;
};

}  // namespace vt
