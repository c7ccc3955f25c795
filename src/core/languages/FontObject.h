#pragma once
#include <memory>
#include <string>

#include "core/events/Destroyable.h"
#include "core/loaders/ClassLoader.h"
#include "platform/xml/XmlDocument.h"

namespace vt {

// The character format a text field takes from a configured font.
struct FontFormat {
  std::string font;
  bool bold = false;
  bool italic = false;
};

// One configured font: a Font element of the font configuration and the character set in force.
class FontObject : public Loggable {
 public:
  static inline const std::string FILE_EXTENSION = ".ttf";

  FontObject(const XmlElement& font, std::string characterSet);

  const std::string& name() const { return _name; }
  const std::string& style() const { return _style; }
  const std::string& weight() const { return _weight; }
  const std::string& characterSet() const { return _characterSet; }
  const std::string& id() const { return _id; }
  // "Name_style_weight_set.ttf": the font file that holds this font.
  std::string fileName() const;
  // The family "_Name_", bold and italic as the entry says.
  FontFormat textFormat() const;
  // Name, style, weight and set hold no "_", ".", "/" or control character, so the file name
  // stays inside its folder and splits back into its four parts.
  bool valid() const;

  const std::shared_ptr<LoadedModule>& fontLoader() const { return _fontLoader; }
  void setFontLoader(std::shared_ptr<LoadedModule> loader) { _fontLoader = std::move(loader); }

  std::string toString() const;
  std::string qualifiedClassName() const override { return "com.zarv.core.languages::FontObject"; }
  void destroy() override;

 private:
  std::string _name, _style, _weight, _characterSet, _id;
  std::shared_ptr<LoadedModule> _fontLoader;
};

}  // namespace vt
