#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/strings/MultilingualPhrase.h"
#include "core/events/Destroyable.h"
#include "core/languages/FontManager.h"
#include "core/languages/HostFontClass.h"
#include "core/languages/PackEntries.h"
#include "core/loaders/FileLoader.h"
#include "core/loaders/OrderedLoader.h"
#include "platform/core/EventDispatcher.h"

namespace vt {

class LiveUpdateLink;

// "idChanged": a live update changed the entry with this id.
class LanguageUpdateEvent : public Event, public Destroyable {
 public:
  static inline const std::string ID_CHANGED = "idChanged";
  explicit LanguageUpdateEvent(std::string id) : Event(ID_CHANGED), _id(std::move(id)) {}
  const std::string& id() const { return _id; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<LanguageUpdateEvent>(*this); }
  std::string toString() const { return "type=" + type() + "   id=" + _id + "   bubbles=false   cancelable=false"; }
  void destroy() override { _id.clear(); }

 private:
  std::string _id;
};

// The translated texts of one language for a hosted game: static texts by control id, phrases with
// numbered arguments and vectors, each with its layout adjustments and review mark. Loaded from
// one pack file, or in dynamic-font mode in three stages with its font configuration and fonts.
// One pack per process.
class LanguagePack : public EventDispatcher, public Destroyable {
 public:
  static inline const std::string LANGUAGEPACK_LOADED = "languagePackLoaded";
  static inline const std::string FONT_CONFIGURATION_ERROR = "fontConfigurationError";
  static inline const std::string CHANGE = "change";

  static LanguagePack& getInstance();
  // Destroys the pack, if there is one; the next getInstance makes a new, empty one.
  static void destroyInstance();
  static bool exists();

  ~LanguagePack() override;

  void loadLanguagePack(const std::string& path, bool dynamicFonts = false,
                        std::shared_ptr<HostFontClass> fontClass = nullptr,
                        std::optional<std::string> brand = std::nullopt);
  // Parses an already parsed pack document, then raises "languagePackLoaded" and "complete"
  // (in dynamic-font mode only once the fonts are there).
  void setLanguageXML(const XmlElement& document);

  std::shared_ptr<MultilingualPhrase> getPhrase(const std::string& id,
                                                const std::optional<std::vector<std::string>>& args = std::nullopt) const;
  std::shared_ptr<MultilingualPhrase> getVector(const std::string& id,
                                                const std::optional<std::vector<std::string>>& args = std::nullopt) const;
  std::shared_ptr<MultilingualPhrase> getStatic(const std::string& controlID) const;
  // The format of the font configured for `fontID`; none before the configuration is read. Throws
  // std::logic_error unless the last load was in dynamic-font mode.
  std::optional<FontFormat> getFontFormat(const std::string& fontID) const;

  const std::optional<std::string>& languageID() const { return _languageID; }
  const std::optional<std::string>& languageName() const { return _languageName; }
  const std::optional<std::string>& brand() const { return _brand; }
  const std::optional<std::string>& product() const { return _product; }
  const std::string& languagePackPath() const { return _languagePackPath; }
  bool rtl() const { return _rtl; }
  bool cjkh() const { return _cjkh; }
  bool autoFontSize() const { return _autoFontSize; }
  bool inDebugMode() const { return _inDebugMode; }
  bool inDesignMode() const { return _inDesignMode; }
  // Whether the last load was in dynamic-font mode (getFontFormat answers only then).
  bool dynamicFonts() const { return _dynamicFonts; }
  double bytesLoaded() const { return _bytesLoaded; }
  double bytesTotal() const { return _bytesTotal; }

  // Live updates of one entry or of the info; used by the translator's link.
  bool updateEntry(EntryKind kind, const XmlElement& element);
  void applyInfo(const XmlElement& info);
  // The number of the live-update channel this pack reached.
  int connectionNumber() const { return _connectionNumber; }
  void setConnectionNumber(int number) { _connectionNumber = number; }

  void destroy() override;

 private:
  LanguagePack() = default;
  void parseLanguageXML(const XmlElement& document);
  void startPlainLoad();
  void startStagedLoad();
  void onStageComplete(const class OrderedLoadStageCompleteEvent& stage);
  void onFontsConfigured();
  void raiseLoaded();
  void raiseProgress(double percent, std::optional<std::string> file, double loaded, double total);
  std::shared_ptr<MultilingualPhrase> lookup(EntryKind kind, const std::string& id,
                                             const std::optional<std::vector<std::string>>& args, bool keepArgs) const;

  PackEntries _entries;
  std::optional<std::string> _languageID, _languageName, _brand, _product;
  bool _rtl = false, _cjkh = false, _autoFontSize = false;
  bool _inDebugMode = true, _inDesignMode = true;
  std::string _languagePackPath;
  bool _dynamicFonts = false;
  bool _stagedLoadRunning = false;
  std::shared_ptr<HostFontClass> _fontClass;
  std::optional<std::string> _fontBrand;
  std::string _fileExtension = "xml";
  double _bytesLoaded = 0, _bytesTotal = 0;
  int _connectionNumber = 0;
  std::shared_ptr<LiveUpdateLink> _link;
  std::shared_ptr<FontManager> _fontManager;
  std::shared_ptr<OrderedLoader> _stagedLoader;
  std::shared_ptr<FileLoader> _plainLoader;
};

}  // namespace vt
