// The translation file lies beside the game, and a host's language pack comes from its host: each
// document ends in exactly one outcome, an error that says why or entries the table answers with,
// and the settings read from it stay within their ranges and never make a path.
#include <gtest/gtest.h>

#include "app/strings/ReadAppStrings.h"
#include "app/strings/RequiredFont.h"
#include "app/strings/STable.h"
#include "app/strings/SettingKeys.h"
#include "assets/AssetRedirect.h"
#include "core/languages/LanguagePack.h"
#include "fuzz/FuzzRun.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/xml/XmlDocument.h"

namespace vt::fuzz {
namespace {

std::string shippedTranslations() {
  return readBytes(std::string(VT_SOURCE_DIR) + "/data/Vantrello-translations-ENG.xml");
}

const std::vector<std::string> XML_DICTIONARY = {
    "<Text name=\"",
    "\" trans=\"",
    "\"/>",
    "<Text/>",
    "</Text>",
    "<Translations>",
    "</Translations>",
    "<?xml version=\"1.0\"?>",
    "<!DOCTYPE t [<!ENTITY e \"eeeeeeeeee\"><!ENTITY f \"&e;&e;&e;&e;\">]>",
    "&e;",
    "&f;",
    "&amp;",
    "&lt;",
    "&#10;",
    "&#x0;",
    "&#xD800;",
    "<![CDATA[",
    "]]>",
    "<!--",
    "-->",
    "\\n",
    "\\N",
    "{0}",
    "{1}",
    "REQUIRED_FONT",
    "REQUIRED_FONT_MIN_SIZE",
    "REQUIRED_FONT_EMBED",
    "MainSlots_Background",
    "Common_GameLevelBackgrounds3",
    "DoNotPlay",
    "../../etc/passwd",
    "MORE_GAMES_URL",
    "https://",
    "<multitext id=\"",
    "<phrase id=\"",
    "<vector id=\"",
    "<info id=\"en\" ",
    "debug=\"true\" ",
    "rtl=\"true\" ",
    "adjustsize=\"",
    "adjustx=\"",
    "text=\"",
    "qa=\"approved\"",
    "%1",
    "%2",
    "%10",
    "\xc3\xa9",
    "\xff\xfe",
    "\xe2\x80\xae",
};

const std::vector<std::string> PACK_SEEDS = {
    R"(<pack><info id="en" name="English" brand="b" product="p" debug="true" autoFontSize="true"/>
         <multitext id="7" text="Seven" qa="approved" adjustsize="2" adjustx="-3" adjusty="1e3"/>
         <phrase id="win" text="Win %1 of %2" qa="true"/><vector id="v" text="%1%1%2"/></pack>)",
    R"(<p><info id="fr" rtl="true" cjkh="false"/><multitext id="1e999" text="x"/><phrase id="" text="%0"/></p>)",
};

// The names the game asks the table for: settings and a few source texts.
const std::vector<std::pair<std::string, std::string>> REDIRECTED_ASSETS = {
    {"MainSlots", "Background"}, {"Common", "GameLevelBackgrounds3"}, {"ZUVOVODURO", "Music"}};

bool fileNameSafe(const std::string& text) {
  for (unsigned char c : text)
    if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
  return true;
}

// What the settings of the table come to.
std::string settingsSoundness() {
  RequiredFont::applySettings();
  if (RequiredFont::minFontSize() < 0 || RequiredFont::minFontSize() > RequiredFont::MAX_MIN_FONT_SIZE)
    return "a minimum font size out of range: " + std::to_string(RequiredFont::minFontSize());
  for (const auto& [game, asset] : REDIRECTED_ASSETS) {
    const auto target = SettingKeys::assetRedirection(game, asset);
    if (target && !fileNameSafe(*target)) return "a redirection that could make a path: " + *target;
    // A redirect is only looked up in the store's tables: it names a game and an asset, or nothing.
    const Redirect redirect = AssetRedirect::read(game, asset);
    if (redirect.kind == Redirect::Kind::Target && (redirect.game.empty() || redirect.name.empty()))
      return "a redirect to no asset: " + redirect.value;
    if (redirect.kind != Redirect::Kind::Target && !redirect.game.empty())
      return "a redirect that is no target names the game " + redirect.game;
  }
  return {};
}

TEST(Fuzz, TranslationFile) {
  VirtualScheduler sched;
  TempFolder folder;
  const auto file = folder.path() / "Vantrello-translations-ENG.xml";
  ReadAppStrings reader;
  std::vector<std::string> outcomes;
  reader.addEventListener(IReadAppStrings::APP_STRINGS_LOADED, [&](Event& e) { outcomes.push_back(e.type()); });
  reader.addEventListener(IReadAppStrings::APP_STRINGS_IO_ERROR, [&](Event& e) { outcomes.push_back(e.type()); });

  FuzzPlan plan;
  plan.name = "translation-file";
  plan.seeds = {shippedTranslations(),
                "<t><Text name=\"A\\nB {0}\" trans=\"C\\Nd {0}\"/><Text name=\"A\\nB {0}\"/></t>"};
  plan.dictionary = XML_DICTIONARY;
  plan.inputs = 5000;
  plan.maxBytes = 32 * 1024;
  plan.feed = [&](const std::string& input) -> std::string {
    writeBytes(file, input);
    outcomes.clear();
    LogCapture logs;
    reader.loadXMLFile(file.string());
    sched.settle();
    if (outcomes.size() != 1) return std::to_string(outcomes.size()) + " outcomes instead of one";
    if (outcomes[0] == IReadAppStrings::APP_STRINGS_IO_ERROR) {
      if (!logs.contains("is not well-formed XML: ")) return "a refused file without a reason in the log";
      return settingsSoundness();
    }
    // The last entry of a name is the one the table answers with.
    const auto parsed = XmlDocument::parse(input);
    if (!parsed.ok()) return "a file the reader took is not well-formed XML";
    const auto entries = parsed.document->root().children("Text");
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      const auto name = entry->attribute("name");
      if (!name || name->empty()) continue;
      const std::string key = ReadAppStrings::unescapeLineBreaks(*name);
      const std::string shown = ReadAppStrings::unescapeLineBreaks(entry->attribute("trans").value_or(""));
      if (STable::translate(key) != (shown.empty() ? key : shown))
        return "the table answers \"" + STable::translate(key) + "\" for \"" + key + "\"";
      break;
    }
    return settingsSoundness();
  };
  runFuzz(plan);
}

TEST(Fuzz, LanguagePack) {
  VirtualScheduler sched;
  FuzzPlan plan;
  plan.name = "language-pack";
  plan.seeds = PACK_SEEDS;
  plan.dictionary = XML_DICTIONARY;
  plan.inputs = 10000;
  plan.feed = [&](const std::string& input) -> std::string {
    LanguagePack::destroyInstance();
    const auto parsed = XmlDocument::parse(input);
    if (!parsed.ok()) return unclear(parsed.error);
    auto& pack = LanguagePack::getInstance();
    pack.setLanguageXML(parsed.document->root());
    sched.settle();
    // Every kind of entry is looked up with and without arguments, as components and code do.
    for (const auto& entry : parsed.document->root().children()) {
      const std::string id = entry.attribute("id").value_or("");
      const std::vector<std::string> args = {"5", "%1", "", "{0}"};
      for (const auto& phrase :
           {pack.getPhrase(id, args), pack.getVector(id, args), pack.getStatic(id), pack.getPhrase(id)})
        if (!phrase) return "a lookup of \"" + id + "\" gave nothing";
      pack.updateEntry(EntryKind::Multitext, entry);
      pack.updateEntry(EntryKind::Phrase, entry);
      pack.applyInfo(entry);
    }
    LanguagePack::destroyInstance();
    sched.settle();
    return {};
  };
  runFuzz(plan);
}

}  // namespace
}  // namespace vt::fuzz
