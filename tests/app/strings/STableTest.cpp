/*
 * Checks the static table of translations and the settings read from it: the required font and the
 * redirection of assets. The same entries serve both uses, but a failed look-up differs: a
 * translation falls back to its key, a setting is reported as absent. Because the table is shared
 * by all tests in the process, those that change settings or install a look-up put them back at
 * the end.
 */
#include "app/strings/STable.h"

#include <gtest/gtest.h>

#include "app/strings/RequiredFont.h"
#include "app/strings/SettingKeys.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

TEST(STableTest, TranslationsAndSettings) {
  STable::addTranslation("STT HELLO", "BONJOUR");
  STable::addTranslation("STT EMPTY", "");
  // An entry equal to its key cannot be told from an untranslated one, so it gives no setting.
  STable::addTranslation("STT_SAME", "STT_SAME");
  EXPECT_EQ(STable::translate("STT HELLO"), "BONJOUR");
  EXPECT_EQ(STable::translate("STT EMPTY"), "STT EMPTY");
  EXPECT_EQ(STable::translate("STT NOT THERE"), "STT NOT THERE");
  EXPECT_EQ(STable::getSetting("STT HELLO"), "BONJOUR");
  EXPECT_FALSE(STable::getSetting("STT EMPTY"));
  EXPECT_FALSE(STable::getSetting("STT_SAME"));
  EXPECT_FALSE(STable::getSetting("STT NOT THERE"));
  // Found although no test adds it here, so the table does not start out empty.
  EXPECT_EQ(STable::translate("label3"), "This is a single line of rendered text");
}

TEST(STableTest, ExternalLookUpIsAskedWithXmlNames) {
  std::vector<std::string> asked;
  STable::setExternalLookUp([&](const std::string& name) {
    asked.push_back(name);
    // Returning the name unchanged says that it is unknown; translate then shows the original key,
    // not the escaped name.
    return name == "KNOWN" ? std::string("from outside") : name;
  });
  EXPECT_EQ(STable::translate("KNOWN"), "from outside");
  EXPECT_EQ(STable::translate("WIN {0}"), "WIN {0}");
  EXPECT_EQ(STable::translate("A\nB"), "A\nB");
  EXPECT_EQ(STable::translate("$5!"), "$5!");
  EXPECT_EQ(STable::translate("caf\u00E9 \u00B7"), "caf\u00E9 \u00B7");
  // The look-up refers to a local list and must be removed before the test ends.
  STable::setExternalLookUp(nullptr);
  // A blank becomes an underscore and other characters that do not fit an XML name become _xHHHH_,
  // with four hexadecimal digits. So "WIN {0}" is asked as WIN, an underscore for the blank, then
  // _x007B_ for the brace. The letter é is allowed and stays.
  EXPECT_EQ(asked, (std::vector<std::string>{"KNOWN", "WIN__x007B_0_x007D_", "A_x000A_B", "_x0024_5_x0021_",
                                             "caf\u00E9__x00B7_"}));
}

TEST(STableTest, FontSettingsAreValidated) {
  struct Case {
    const char* text;
    std::int32_t size;
  };
  // Fractions are cut off, blanks around the number are accepted, and the result is held between 0
  // and 200. The whole text must be a number, so 12px gives 0 and not 12.
  const Case cases[] = {{"12.7", 12}, {"abc", 0}, {"", 0}, {" 14 ", 14}, {"-3", 0},
                        {"1e12", RequiredFont::MAX_MIN_FONT_SIZE}, {"nan", 0}, {"12px", 0}};
  LogCapture logs;
  for (const auto& c : cases) EXPECT_EQ(RequiredFont::parseMinFontSize(c.text), c.size) << c.text;
  // A text that is no number is said, and so is one out of range.
  EXPECT_TRUE(logs.contains("REQUIRED_FONT_MIN_SIZE of \"12px\" is not a number; the default of 0 is used"));
  EXPECT_TRUE(logs.contains("REQUIRED_FONT_MIN_SIZE of \"nan\" is not a number"));
  EXPECT_TRUE(logs.contains("REQUIRED_FONT_MIN_SIZE of 1e12 is out of range; 200 is used"));
  EXPECT_FALSE(logs.contains("REQUIRED_FONT_MIN_SIZE of \"12.7\""));

  STable::addTranslation("REQUIRED_FONT", "Liberation Sans");
  STable::addTranslation("REQUIRED_FONT_MIN_SIZE", "12.7");
  STable::addTranslation("REQUIRED_FONT_EMBED", "TRUE");
  // Adding an entry changes only the table; the font values follow when the settings are applied.
  RequiredFont::applySettings();
  EXPECT_EQ(RequiredFont::fontName(), "Liberation Sans");
  EXPECT_EQ(RequiredFont::minFontSize(), 12);
  EXPECT_FALSE(RequiredFont::emBedFont()) << "only \"true\" turns embedding on";
  RequiredFont::setFontName("");
  EXPECT_EQ(RequiredFont::fontName(), "Liberation Sans") << "an empty name never clears the font";
  STable::addTranslation("REQUIRED_FONT_EMBED", "true");
  RequiredFont::applySettings();
  EXPECT_TRUE(RequiredFont::emBedFont());
  // Put the defaults back for other tests.
  STable::addTranslation("REQUIRED_FONT", "");
  STable::addTranslation("REQUIRED_FONT_MIN_SIZE", "");
  STable::addTranslation("REQUIRED_FONT_EMBED", "");
  // Size and embedding are set directly, without applying the emptied settings again.
  RequiredFont::setMinFontSize(0);
  RequiredFont::setEmBedFont(false);
}

TEST(STableTest, AssetRedirectionsMustBeAssetNames) {
  struct Case {
    const char* value;
    std::optional<std::string> redirect;
  };
  // A value with a path separator, dots or a blank is refused, and the asset then keeps its own
  // name.
  const Case cases[] = {
      {"Common_WinSound", "Common_WinSound"},
      {"DoNotPlay", "DoNotPlay"},
      {"SupportGame_TinyBadge_960_576", "SupportGame_TinyBadge_960_576"},
      {"Background", "Background"},  // no underscore: the catalogue reports that itself
      {"../../etc/passwd", std::nullopt},
      {"Common_Win Sound", std::nullopt},
      {"Common/WinSound", std::nullopt},
  };
  LogCapture logs;
  for (const auto& c : cases) {
    // The key is the game name and the asset name joined by an underscore. Each round overwrites
    // the same entry.
    STable::addTranslation("TestGame_Asset", c.value);
    EXPECT_EQ(SettingKeys::assetRedirection("TestGame", "Asset"), c.redirect) << c.value;
  }
  EXPECT_TRUE(logs.contains("Asset redirection TestGame_Asset = \"Common/WinSound\" is not a game and asset name; "
                            "it is ignored"));
  // An empty entry counts as no setting, which also clears the redirection for later tests.
  STable::addTranslation("TestGame_Asset", "");
  EXPECT_FALSE(SettingKeys::assetRedirection("TestGame", "Asset"));
}

}  // namespace
}  // namespace vt
