#include "core/languages/FontManager.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

struct Generated {
  std::shared_ptr<FontManager> manager;
  std::vector<std::string> events;
};

// Parses a configuration and generates it for one language, noting the event it raised.
Generated generate(const std::string& xml, const std::string& language) {
  auto parsed = XmlDocument::parse(xml);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  Generated g{std::make_shared<FontManager>(parsed.document->root(), language), {}};
  for (const auto& type : {FontManager::CONFIGURATION_CHANGED, FontManager::NO_FONTS_FOUND})
    g.manager->addEventListener(type, [events = &g.events](Event& e) { events->push_back(e.type()); });
  g.manager->generateConfiguration();
  return g;
}

std::string nameFor(const Generated& g, const std::string& id) {
  auto font = g.manager->getFontByID(id);
  return font ? font->name() + "/" + font->characterSet() : "none";
}

TEST(FontManager, LanguageBlocksTable) {
  const std::string config = R"(<c>
      <Languages languages="en,fr" set="latin" defaultFont="1"><Font name="Latin" id="1"/></Languages>
      <Languages languages="en, ja" set="cjk"><Font name="Cjk" id="2"/></Languages>
      <Languages languages="xx" set="first" defaultSet="true"><Font name="First" id="3"/></Languages>
      <Languages languages="yy" set="later" defaultSet="true" defaultFont="4"><Font name="Later" id="4"/></Languages>
    </c>)";
  using Files = std::vector<std::string>;
  const struct {
    const char* language;
    Files files;
  } rows[] = {
      {"FR", {"Latin_normal_normal_latin.ttf"}},                              // codes compare without case
      {"en", {"Latin_normal_normal_latin.ttf", "Cjk_normal_normal_cjk.ttf"}},  // every matching block is read
      {"ja", {"Later_normal_normal_later.ttf"}},  // " ja" keeps its blank; the later default block stands in
      {"de", {"Later_normal_normal_later.ttf"}},
  };
  for (const auto& row : rows) {
    auto g = generate(config, row.language);
    EXPECT_EQ(g.manager->getAllFiles(), row.files) << row.language;
    EXPECT_EQ(g.events, (std::vector<std::string>{FontManager::CONFIGURATION_CHANGED})) << row.language;
  }
  EXPECT_EQ(nameFor(generate(config, "de"), "anything"), "Later/later");  // its defaultFont answers
}

TEST(FontManager, IdsMapsAndTheDefaultFont) {
  auto g = generate(R"(<c>
      <Font name="Zero"/><Font name="One" id="1"/><Font name="OneAgain" id="1"/>
      <FontMap font="primary" map="1"/><FontMap font="lost" map="7"/>
    </c>)", "en");
  EXPECT_EQ(nameFor(g, "1"), "OneAgain/");      // the later of two entries with one id stays
  EXPECT_EQ(nameFor(g, "primary"), "OneAgain/");  // through its map
  EXPECT_EQ(nameFor(g, "lost"), "none");        // a map to a missing entry gives none, not the default
  EXPECT_EQ(nameFor(g, "secondary"), "Zero/");  // neither entry nor map: the default font 0
}

TEST(FontManager, FileNamesAndFormats) {
  auto g = generate(R"(<c><Languages languages="en" set="latin">
      <Font name="Sans" weight="Bold" id="0"/><Font name="../evil" id="5"/></Languages></c>)", "en");
  auto font = g.manager->getFontByID("0");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->fileName(), "Sans_normal_bold_latin.ttf");
  EXPECT_EQ(font->textFormat().font, "_Sans_");
  EXPECT_TRUE(font->textFormat().bold);
  EXPECT_FALSE(font->textFormat().italic);
  EXPECT_EQ(g.manager->getAllFiles(), (std::vector<std::string>{"Sans_normal_bold_latin.ttf"}));  // the unsafe name is skipped
  EXPECT_EQ(g.manager->getFontByFileName("Sans_normal_bold_latin"), font);
  EXPECT_EQ(g.manager->getFontByFileName("Sans_normal_bold"), nullptr);
  EXPECT_EQ(font->toString(), "Font :: id = 0 :: name = Sans :: weight =  bold :: style = normal :: character set = latin");
}

// A font's name parts become its file name, which is split back at "_" and "." and must stay in the
// fonts' folder: only those two, "/" and control characters are refused. Any script is welcome.
TEST(FontManager, FontNamePartsAreRefusedOnlyWhenUnsafeAsFileNames) {
  const struct {
    const char* name;
    const char* attributes;
    bool kept;
  } cases[] = {
      {"plain", R"(name="Sans")", true},
      {"blanks and hyphens", R"(name="Noto Sans-Mono")", true},
      {"letters of other scripts", "name=\"\u041D\u043E\u0442\u043E \u65E5\u672C\u8A9E \u00C9t\u00E9\"", true},
      {"marks and brackets", R"(name="Sans+ (Pro) &amp; 2")", true},
      {"no name", R"(id="0")", true},
      {"an underscore", R"(name="My_Font")", false},
      {"a full stop", R"(name="Font.v2")", false},
      {"a parent folder", R"(name="../evil")", false},
      {"a slash", R"(name="fonts/evil")", false},
      {"a tab", "name=\"Sans&#9;Serif\"", false},
      {"a control character of the second block", "name=\"Sans\u0085\"", false},
      {"in the style", R"(name="Sans" style="it_alic")", false},
      {"in the weight", R"(name="Sans" weight="bold.")", false},
  };
  for (const auto& c : cases) {
    auto g = generate(std::string("<c><Font ") + c.attributes + "/></c>", "en");
    EXPECT_EQ(g.manager->getAllFiles().size(), c.kept ? 1u : 0u) << c.name;
  }
  auto kept = generate("<c><Languages languages=\"ru\" set=\"\u043A\u0438\u0440\"><Font name=\"\u041D\u043E\u0442\u043E\"/>"
                       "</Languages></c>", "ru");
  ASSERT_EQ(kept.manager->getAllFiles().size(), 1u);
  const std::string file = kept.manager->getAllFiles().front();
  EXPECT_EQ(kept.manager->getFontByFileName(file.substr(0, file.rfind('.'))), kept.manager->getFontByID("0"))
      << "the file name splits back into its entry";
}

TEST(FontManager, NoFontsForTheLanguage) {
  auto g = generate(R"(<c><Languages languages="ja"><Font name="Cjk"/></Languages></c>)", "en");
  EXPECT_EQ(g.events, (std::vector<std::string>{FontManager::NO_FONTS_FOUND}));
  EXPECT_TRUE(g.manager->getAllFiles().empty());
}

}  // namespace
}  // namespace vt
