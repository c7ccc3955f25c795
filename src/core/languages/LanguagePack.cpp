/*
 * Loads the translated texts of one language, answers lookups of them by kind and id, and tells
 * listeners about progress, changes and failures. A plain load parses a single XML file; a staged
 * load reads the pack, then the font configuration, then the font files that configuration names,
 * each stage started by the one before. Both meet in setLanguageXML, which stores the info, merges
 * the entries and raises the events. A debug pack also opens a live link that edits the same
 * entries. One slot owns the pack, and destroy() empties it.
 */
#include "core/languages/LanguagePack.h"

#include <cmath>
#include <stdexcept>

#include "core/languages/LiveUpdateLink.h"
#include "core/loaders/URLUtils.h"
#include "platform/core/Scheduler.h"

namespace vt {

namespace {

std::unique_ptr<LanguagePack>& slot() {
  static std::unique_ptr<LanguagePack> pack;
  return pack;
}

double adjustment(const PackEntries::Entry& entry, const char* name) {
  auto found = entry.find(name);
  // Absent or empty (a live update that left it out) reads as 0; a word reads as not a number.
  if (found == entry.end() || found->second.empty()) return 0;
  // stod stops at the first character it can't use, so the whole text must have been consumed:
  // "1.5" gives 1.5, but "12px" stops after 2 of 4 characters and gives NaN. A value outside the
  // range of double throws and ends as NaN too.
  try {
    std::size_t used = 0;
    const double value = std::stod(found->second, &used);
    return used == found->second.size() ? value : NAN;
  } catch (const std::exception&) {
    return NAN;
  }
}

std::string attribute(const PackEntries::Entry& entry, const char* name) {
  auto found = entry.find(name);
  return found == entry.end() ? "" : found->second;
}

// Fills "%1", "%2", ... in one pass: each placeholder reads its whole number, only the first of
// each number is filled, and text that an argument brings in is never read as a placeholder.
std::string fillArguments(const std::string& text, const std::vector<std::string>& args) {
  std::string out;
  std::vector<bool> used(args.size(), false);
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t end = i + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // A '%' with no digit after it stays as text, and at most nine digits are accepted, so stoul
    // can't overflow. With the one argument "3", "%1 of %12" becomes "3 of %12", since 12 is
    // beyond the list.
    if (text[i] == '%' && end > i + 1 && end - i <= 10) {
      const std::size_t number = std::stoul(text.substr(i + 1, end - i - 1));
      if (number >= 1 && number <= args.size() && !used[number - 1]) {
        used[number - 1] = true;
        out += args[number - 1];
        i = end - 1;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

LanguagePack& LanguagePack::getInstance() {
  auto& pack = slot();
  if (!pack) pack.reset(new LanguagePack());
  return *pack;
}

bool LanguagePack::exists() { return slot() != nullptr; }

void LanguagePack::destroyInstance() {
  if (auto& pack = slot()) pack->destroy();
}

LanguagePack::~LanguagePack() = default;

// Stores the settings before either load starts, because its handlers read them. Entries from an
// earlier load stay and win over new ones with the same id; call destroyInstance first to replace
// a language altogether.
void LanguagePack::loadLanguagePack(const std::string& path, bool dynamicFonts, std::shared_ptr<HostFontClass> fontClass,
                                    std::optional<std::string> brand) {
  _languagePackPath = path;
  _dynamicFonts = dynamicFonts;
  _fontClass = std::move(fontClass);
  _fontBrand = std::move(brand);
  dynamicFonts ? startStagedLoad() : startPlainLoad();
}

void LanguagePack::startPlainLoad() {
  if (_plainLoader) _plainLoader->destroy();
  _plainLoader = std::make_shared<FileLoader>();
  _plainLoader->addEventListener("progress", [this](Event& e) {
    const auto& progress = e.as<ZarvProgressEvent>();
    // The cast makes this a floating-point division: 512 of 2048 bytes gives 25, and 0 of 0 gives
    // NaN.
    const double percent = std::round(double(progress.bytesLoaded()) / progress.bytesTotal() * 100);
    raiseProgress(percent, _languagePackPath, progress.bytesLoaded(), progress.bytesTotal());
  });
  _plainLoader->addEventListener("complete", [this](Event& e) {
    const auto& complete = e.as<LoadCompleteEvent>();
    const std::string text = std::any_cast<std::string>(complete.data());
    // This handler runs inside the loader's own dispatch, so the scheduler takes a reference
    // before the pack drops its own.
    if (auto* scheduler = Scheduler::installed()) scheduler->keepAlive(_plainLoader);
    _plainLoader->destroy();
    // Let go before the parse, since that raises events: a listener that starts another load would
    // otherwise have its new loader dropped here.
    _plainLoader.reset();
    auto parsed = XmlDocument::parse(text);
    if (!parsed.ok()) {
      ZarvIOErrorEvent failed("ioError", "Language pack is not well-formed XML: " + parsed.error);
      return dispatchEvent(failed);
    }
    setLanguageXML(parsed.document->root());
  });
  for (const char* type : {"ioError", "securityError", "open", "httpStatus"})
    _plainLoader->addEventListener(type, [this](Event& e) { dispatchEvent(*e.clone()); });
  _plainLoader->load(std::make_shared<StandardURLData>(StandardURLData::XML_DATA, _languagePackPath));
}

void LanguagePack::startStagedLoad() {
  _fileExtension = URLUtils::getFileExtension(_languagePackPath);
  if (_stagedLoader) _stagedLoader->destroy();
  _stagedLoader = std::make_shared<OrderedLoader>(std::make_shared<BaseLoaderFactory>(), true);
  auto& loader = *_stagedLoader;
  const std::string folder = URLUtils::getURLNoFile(_languagePackPath);
  // With the folder "lang/", the brand "blue" and the extension "xml" this gives
  // "lang/FontConfiguration_blue.xml"; with no brand, or an empty one, the underscore goes too.
  const std::string configuration =
      folder + "FontConfiguration" + (_fontBrand && !_fontBrand->empty() ? "_" + *_fontBrand : "") + "." + _fileExtension;
  // The font stage starts without a file, as its names are known only after the configuration is
  // read; onStageComplete adds them.
  const std::pair<const char*, std::string> stages[] = {
      {"languagePack", _languagePackPath}, {"fontConfiguration", configuration}, {"fonts", ""}};
  for (int stage = 0; stage < 3; ++stage) {
    loader.addStage(stage);
    loader.addStageReference(stages[stage].first, stage);
    if (!stages[stage].second.empty())
      loader.addToStage(std::make_shared<StandardURLData>(StandardURLData::TXT_DATA, stages[stage].second), stage);
  }
  loader.addEventListener(OrderedLoadStageCompleteEvent::STAGE_COMPLETE,
                          [this](Event& e) { onStageComplete(e.as<OrderedLoadStageCompleteEvent>()); });
  loader.addEventListener("complete", [this](Event&) {
    _stagedLoadRunning = false;
    raiseLoaded();
  });
  loader.addEventListener("progress", [this](Event& e) {
    const double percent = e.as<ZarvProgressEvent>().percentLoaded();
    // The percent stands in for the byte counts, out of 100: 66.7 goes out as 66 percent and 66 of
    // 100, while bytesLoaded() keeps 66.7.
    raiseProgress(std::trunc(percent), std::nullopt, percent, 100);
  });
  for (const char* type : {"ioError", "securityError", "open", "httpStatus"})
    loader.addEventListener(type, [this](Event& e) {
      if (e.type() == "ioError" || e.type() == "securityError") _stagedLoadRunning = false;
      dispatchEvent(*e.clone());
    });
  // Set before load(), so that setLanguageXML holds back the loaded events however early the first
  // stage completes.
  _stagedLoadRunning = true;
  loader.load();
}

void LanguagePack::onStageComplete(const OrderedLoadStageCompleteEvent& stage) {
  const auto& assets = *stage.assets();
  auto textOf = [&](std::size_t i) {
    const auto* text = std::any_cast<std::string>(&std::static_pointer_cast<LoadCompleteEvent>(assets.at(i))->data());
    return text ? *text : std::string();
  };
  if (stage.stageNumber() == 0) {
    auto parsed = XmlDocument::parse(textOf(0));
    if (!parsed.ok()) {
      _stagedLoadRunning = false;
      ZarvIOErrorEvent failed("ioError", "Language pack is not well-formed XML: " + parsed.error);
      return dispatchEvent(failed);
    }
    // Must come before the next stage: it sets the language id that the font manager is built
    // with. The loaded events are held back, as the load is still running.
    setLanguageXML(parsed.document->root());
    _stagedLoader->loadNextStage();
  } else if (stage.stageNumber() == 1) {
    auto parsed = XmlDocument::parse(textOf(0));
    if (!parsed.ok()) {
      _stagedLoadRunning = false;
      ZarvIOErrorEvent failed("ioError", "Font configuration is not well-formed XML: " + parsed.error);
      return dispatchEvent(failed);
    }
    if (_fontManager) _fontManager->destroy();
    _fontManager = std::make_shared<FontManager>(parsed.document->root(), _languageID.value_or(""), _fontClass);
    bool found = false;
    // The listener writes to a local variable, so it has to be removed before this method returns.
    // Only an event raised during generateConfiguration() itself counts as found.
    _fontManager->addEventListener(FontManager::CONFIGURATION_CHANGED, [&found](Event&) { found = true; });
    _fontManager->generateConfiguration();
    _fontManager->removeEventListeners();
    if (!found) {
      _stagedLoadRunning = false;
      dispatchEvent(Event(FONT_CONFIGURATION_ERROR));
      dispatchEvent(Event("error"));
      return;
    }
    const std::string folder = URLUtils::getURLNoFile(_languagePackPath);
    for (const auto& file : _fontManager->getAllFiles())
      _stagedLoader->addToStage(std::make_shared<StandardURLData>(StandardURLData::CLASS_DATA, folder + file), 2);
    _stagedLoader->loadNextStage();
  } else {
    for (const auto& asset : assets) {
      const auto& complete = *std::static_pointer_cast<LoadCompleteEvent>(asset);
      const auto* module = std::any_cast<std::shared_ptr<LoadedModule>>(&complete.data());
      const std::string name = complete.file().value_or("");
      // Cuts the name at its first dot, so "Serif.bold.ttf" is looked up as "Serif".
      auto font = _fontManager->getFontByFileName(name.substr(0, name.find('.')));
      if (!module || !font) continue;  // a file that matches no configured font is left unused
      font->setFontLoader(*module);
      _fontManager->registerFont(*font, **module);
    }
  }
}

// The parse raises CHANGE before the loaded events. In dynamic-font mode a direct call with no
// font manager yet fills the entries but raises no loaded events.
void LanguagePack::setLanguageXML(const XmlElement& document) {
  parseLanguageXML(document);
  // In a staged load the pack is usable only once its fonts are registered.
  if (!_dynamicFonts || (_fontManager && !_stagedLoadRunning)) raiseLoaded();
}

void LanguagePack::raiseLoaded() {
  dispatchEvent(Event(LANGUAGEPACK_LOADED));
  LoadCompleteEvent complete("complete", std::nullopt, std::any());
  dispatchEvent(complete);
}

void LanguagePack::raiseProgress(double percent, std::optional<std::string> file, double loaded, double total) {
  _bytesLoaded = loaded;
  _bytesTotal = total;
  ZarvProgressEvent progress("progress", percent, std::move(file), false, static_cast<std::uint32_t>(loaded),
                             static_cast<std::uint32_t>(total));
  dispatchEvent(progress);
}

// A missing id, name, brand or product becomes an empty string, not an unset one, so languageID()
// has a value after any parse. The three layout flags keep their old value when their attribute is
// missing, whereas debug falls back to false. Only the exact text "true" turns a flag on.
void LanguagePack::applyInfo(const XmlElement& info) {
  auto text = [&](const char* name) { return info.attribute(name).value_or(""); };
  _inDebugMode = text("debug") == "true";
  _languageID = text("id");
  _languageName = text("name");
  _brand = text("brand");
  _product = text("product");
  if (auto value = info.attribute("autoFontSize")) _autoFontSize = *value == "true";
  if (auto value = info.attribute("rtl")) _rtl = *value == "true";
  if (auto value = info.attribute("cjkh")) _cjkh = *value == "true";
}

void LanguagePack::parseLanguageXML(const XmlElement& document) {
  _inDesignMode = false;
  // Comes first because the debug flag decides about the link, which reports this product and
  // language to the tool.
  applyInfo(document.child("info"));
  // One link per pack: a later debug parse keeps the link that is already open.
  if (_inDebugMode && !_link) _link = LiveUpdateLink::open(*this);
  _entries.merge(document);
  dispatchEvent(Event(CHANGE));
}

// Changes an entry already held; an unknown id returns false and raises nothing. Attributes
// missing from the update are stored as empty, so the text goes blank and an adjustment reads as
// 0, while "qa" isn't touched.
bool LanguagePack::updateEntry(EntryKind kind, const XmlElement& element) {
  auto id = element.attribute("id");
  auto* entry = id ? _entries.find(kind, *id) : nullptr;
  if (!entry) return false;
  for (const char* name : {"text", "adjustsize", "adjustx", "adjusty", "adjustwidth", "adjustheight", "adjustlinespacing"})
    (*entry)[name] = element.attribute(name).value_or("");
  LanguageUpdateEvent changed(*id);
  dispatchEvent(changed);
  return true;
}

// Never returns null: an unknown id gives a phrase with that id and empty text. Without arguments,
// placeholders stay in the text as written.
std::shared_ptr<MultilingualPhrase> LanguagePack::lookup(EntryKind kind, const std::string& id,
                                                         const std::optional<std::vector<std::string>>& args,
                                                         bool keepArgs) const {
  auto phrase = std::make_shared<MultilingualPhrase>("", "");
  phrase->setId(id);
  const auto* entry = _entries.find(kind, id);
  if (!entry) return phrase;
  phrase->setText(args ? fillArguments(attribute(*entry, "text"), *args) : attribute(*entry, "text"));
  phrase->setAdjustSize(adjustment(*entry, "adjustsize"));
  phrase->setAdjustX(adjustment(*entry, "adjustx"));
  phrase->setAdjustY(adjustment(*entry, "adjusty"));
  phrase->setAdjustWidth(adjustment(*entry, "adjustwidth"));
  phrase->setAdjustHeight(adjustment(*entry, "adjustheight"));
  phrase->setAdjustLineSpacing(adjustment(*entry, "adjustlinespacing"));
  phrase->setQa(attribute(*entry, "qa"));
  // Only getPhrase asks for this; getVector fills its placeholders but leaves the arguments off
  // the result.
  if (keepArgs) phrase->setArgs(args);
  return phrase;
}

std::shared_ptr<MultilingualPhrase> LanguagePack::getPhrase(const std::string& id,
                                                            const std::optional<std::vector<std::string>>& args) const {
  return lookup(EntryKind::Phrase, id, args, true);
}

std::shared_ptr<MultilingualPhrase> LanguagePack::getVector(const std::string& id,
                                                            const std::optional<std::vector<std::string>>& args) const {
  return lookup(EntryKind::Vector, id, args, false);
}

std::shared_ptr<MultilingualPhrase> LanguagePack::getStatic(const std::string& controlID) const {
  return lookup(EntryKind::Multitext, controlID, std::nullopt, false);
}

std::optional<FontFormat> LanguagePack::getFontFormat(const std::string& fontID) const {
  if (!_dynamicFonts)
    throw std::logic_error(
        "The language pack must be set to use Dynamic Fonts (see loadLanguagePack in the API) in order to use the "
        "Dynamic Font MLC");
  if (!_fontManager) return std::nullopt;
  auto font = _fontManager->getFontByID(fontID);
  if (!font) return std::nullopt;
  return font->textFormat();
}

// Drops the loads, the link and the data, then takes the pack out of the slot. Loaders and link
// are handed to the scheduler before their reset, since one of them may be dispatching the event
// that led here.
void LanguagePack::destroy() {
  auto* scheduler = Scheduler::installed();
  if (_plainLoader) {
    _plainLoader->destroy();
    if (scheduler) scheduler->keepAlive(_plainLoader);
    _plainLoader.reset();
  }
  _entries.clear();
  _inDesignMode = _inDebugMode = false;
  _languageID.reset();
  _languageName.reset();
  _brand.reset();
  _product.reset();
  _rtl = _cjkh = _autoFontSize = false;
  if (_fontManager) _fontManager->destroy();
  _fontManager.reset();
  if (_stagedLoader) {
    _stagedLoader->destroy();
    if (scheduler) scheduler->keepAlive(_stagedLoader);
    _stagedLoader.reset();
  }
  _stagedLoadRunning = false;
  if (_link) {
    _link->close();
    if (scheduler) scheduler->keepAlive(_link);
    _link.reset();
  }
  // No longer the one pack. It may be raising the event that led here, so it goes at the end of
  // the tick; nothing of it is touched after this.
  if (slot().get() == this) {
    // The check above keeps a second destroy() on a released pack from taking out a newer one.
    // With no scheduler, the pack is deleted as this block ends.
    std::shared_ptr<LanguagePack> dying(slot().release());
    if (scheduler) scheduler->keepAlive(dying);
  }
}

}  // namespace vt
