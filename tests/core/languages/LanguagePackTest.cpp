#include "core/languages/LanguagePack.h"

#include <gtest/gtest.h>

#include "app/strings/MSTable.h"
#include "core/XmlText.h"
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/loaders/LocalFileReader.h"
#include "platform/core/Scheduler.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// A pack folder in a temporary root, loaded on the virtual scheduler.
class LanguagePackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LanguagePack::destroyInstance();
    char pattern[] = "/tmp/vt-pack-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    fs::create_directories(root + "/packs");
    LocalFileReader::setRoot(root);
  }
  void TearDown() override {
    LanguagePack::destroyInstance();
    sched.settle();
    LocalFileReader::setRoot(".");
    fs::remove_all(root);
  }
  void write(const std::string& path, const std::string& bytes) {
    std::ofstream(root + "/" + path, std::ios::binary) << bytes;
  }
  void record(LanguagePack& pack) {
    for (const char* type : {"languagePackLoaded", "complete", "change", "ioError", "fontConfigurationError", "error"})
      pack.addEventListener(type, [this](Event& e) { events.push_back(e.type()); });
    pack.addEventListener("progress", [this](Event& e) {
      events.push_back("progress:" + std::to_string(int(e.as<ZarvProgressEvent>().percentLoaded())));
    });
  }
  std::vector<std::string> without(const std::string& prefix) const {
    std::vector<std::string> kept;
    for (const auto& e : events)
      if (e.rfind(prefix, 0) != 0) kept.push_back(e);
    return kept;
  }
  VirtualScheduler sched;
  std::string root;
  std::vector<std::string> events;
};

TEST_F(LanguagePackTest, ANewPackIsInDesignAndDebugModeWithoutALanguage) {
  auto& pack = LanguagePack::getInstance();
  EXPECT_TRUE(pack.inDesignMode());
  EXPECT_TRUE(pack.inDebugMode());
  EXPECT_EQ(pack.languageID(), std::nullopt);
  auto phrase = pack.getStatic("7");
  EXPECT_EQ(phrase->text(), "");
  EXPECT_EQ(phrase->qa(), "");
  EXPECT_EQ(phrase->id(), "7");
  EXPECT_EQ(MultilingualPhrase("direct").qa(), "false");
}

TEST_F(LanguagePackTest, InfoFlagsTable) {
  auto& pack = LanguagePack::getInstance();
  pack.setLanguageXML(parseXml(R"(<pack><info debug="TRUE" name="French" rtl="true" autoFontSize="true"/></pack>)"));
  EXPECT_FALSE(pack.inDebugMode());  // only exactly "true"
  EXPECT_FALSE(pack.inDesignMode());
  EXPECT_EQ(pack.languageID(), "");  // set, though empty
  EXPECT_EQ(pack.languageName(), "French");
  EXPECT_TRUE(pack.rtl());
  pack.setLanguageXML(parseXml(R"(<pack><info id="fr" debug="true" cjkh="true"/></pack>)"));
  EXPECT_TRUE(pack.inDebugMode());
  EXPECT_TRUE(pack.rtl());           // absent: keeps its value
  EXPECT_TRUE(pack.autoFontSize());  // absent: keeps its value
  EXPECT_TRUE(pack.cjkh());
  EXPECT_EQ(pack.languageName(), "");  // always replaced
}

TEST_F(LanguagePackTest, LookupsAndArgumentsTable) {
  auto& pack = LanguagePack::getInstance();
  pack.setLanguageXML(parseXml(R"(<pack><info id="en"/>
      <phrase id="win" text="Win %1 coins" qa="approved" adjustx="abc" adjustsize="-2"/>
      <phrase id="twice" text="%1 and %1"/>
      <phrase id="ten" text="%10 then %1"/>
      <phrase id="inject" text="%1 / %2"/>
      <vector id="win" text="Vector %1"/>
      <multitext id="12" text="Static" adjusty="4.5"/>
    </pack>)"));
  const std::vector<std::string> ten = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "J"};
  const struct {
    std::shared_ptr<MultilingualPhrase> phrase;
    const char* text;
  } rows[] = {
      {pack.getPhrase("win", std::vector<std::string>{"5"}), "Win 5 coins"},
      {pack.getPhrase("twice", std::vector<std::string>{"x"}), "x and %1"},
      {pack.getPhrase("ten", ten), "J then a"},  // a placeholder reads its whole number
      {pack.getPhrase("inject", std::vector<std::string>{"%2", "b"}), "%2 / b"},  // argument text is not re-read
      {pack.getVector("win", std::vector<std::string>{"5"}), "Vector 5"},
      {pack.getStatic("12"), "Static"},
      {pack.getPhrase("missing"), ""},
  };
  for (const auto& row : rows) EXPECT_EQ(row.phrase->text(), row.text);
  auto win = pack.getPhrase("win", std::vector<std::string>{"5"});
  EXPECT_EQ(win->args(), (std::vector<std::string>{"5"}));
  EXPECT_EQ(pack.getVector("win", std::vector<std::string>{"5"})->args(), std::nullopt);
  EXPECT_TRUE(std::isnan(win->adjustX()));
  EXPECT_EQ(win->adjustSize(), -2);
  EXPECT_EQ(win->adjustY(), 0);
  EXPECT_EQ(win->qa(), "approved");
  EXPECT_EQ(pack.getStatic("12")->adjustY(), 4.5);
  EXPECT_EQ(pack.getStatic("12")->qa(), "");
}

TEST_F(LanguagePackTest, StaticTextsAsDisplayStrings) {
  EXPECT_EQ(MSTable::multitext(12), std::nullopt);  // a new pack has no language yet
  auto& pack = LanguagePack::getInstance();
  pack.setLanguageXML(parseXml(R"(<pack><info/>
      <multitext id="12" text="Reviewed" qa="true"/>
      <multitext id="13" text="Unreviewed"/>
      <multitext id="-4" text="Negative" qa="false"/>
    </pack>)"));
  const auto reviewed = MSTable::multitext(12);  // an empty language id is still a language
  ASSERT_TRUE(reviewed.has_value());
  EXPECT_EQ(reviewed->type(), MString::PHRASE);
  EXPECT_EQ(reviewed->toString(), "Reviewed");
  EXPECT_EQ(reviewed->phrase()->qa(), "false");  // a new phrase from the text alone
  EXPECT_EQ(MSTable::multitext(-4)->toString(), "Negative");
  EXPECT_EQ(MSTable::multitext(13), std::nullopt);  // no review mark
  EXPECT_EQ(MSTable::multitext(99), std::nullopt);  // no entry
}

TEST_F(LanguagePackTest, ASecondDocumentOnlyAddsNewIds) {
  auto& pack = LanguagePack::getInstance();
  record(pack);
  pack.setLanguageXML(parseXml(R"(<p><info id="en"/><phrase id="a" text="first"/></p>)"));
  pack.setLanguageXML(parseXml(R"(<p><info id="en"/><phrase id="a" text="second"/><phrase id="b" text="new"/></p>)"));
  EXPECT_EQ(pack.getPhrase("a")->text(), "first");
  EXPECT_EQ(pack.getPhrase("b")->text(), "new");
  EXPECT_EQ(events, (std::vector<std::string>{"change", "languagePackLoaded", "complete", "change",
                                              "languagePackLoaded", "complete"}));
}

TEST_F(LanguagePackTest, PlainLoadFromAFile) {
  write("packs/en.xml", R"(<p><info id="en" product="Vantrello"/><phrase id="a" text="loaded"/></p>)");
  auto& pack = LanguagePack::getInstance();
  record(pack);
  pack.loadLanguagePack("packs/en.xml");
  sched.settle();
  EXPECT_EQ(without("progress"), (std::vector<std::string>{"change", "languagePackLoaded", "complete"}));
  EXPECT_EQ(pack.getPhrase("a")->text(), "loaded");
  EXPECT_THROW(pack.getFontFormat("primary"), std::logic_error);
}

TEST_F(LanguagePackTest, BrokenOrMissingPackFilesEndInIoError) {
  write("packs/broken.xml", "<p><info id=");
  for (const char* file : {"packs/broken.xml", "packs/missing.xml"}) {
    events.clear();
    LanguagePack::destroyInstance();
    auto& pack = LanguagePack::getInstance();
    record(pack);
    pack.loadLanguagePack(file);
    sched.settle();
    EXPECT_EQ(without("progress"), (std::vector<std::string>{"ioError"})) << file;
  }
}

TEST_F(LanguagePackTest, StagedLoadReadsConfigurationRegistersFontsThenReportsLoaded) {
  write("packs/fr.xml", R"(<p><info id="fr"/><phrase id="a" text="bonjour"/></p>)");
  write("packs/FontConfiguration_B.xml",
        R"(<c><Languages languages="fr" set="latin"><Font name="Sans" weight="bold" id="0"/></Languages></c>)");
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", root + "/packs/Sans_normal_bold_latin.ttf");
  struct Fonts : HostFontClass {
    std::vector<std::string> registered;
    void registerFont(const std::string& family, const std::string& file) override {
      registered.push_back(family + "@" + fs::path(file).filename().string());
    }
  };
  auto fonts = std::make_shared<Fonts>();
  auto& pack = LanguagePack::getInstance();
  record(pack);
  pack.loadLanguagePack("packs/fr.xml", true, fonts, "B");
  sched.settle();
  EXPECT_EQ(without("progress"), (std::vector<std::string>{"change", "languagePackLoaded", "complete"}));
  EXPECT_EQ(fonts->registered, (std::vector<std::string>{"_Sans_@Sans_normal_bold_latin.ttf"}));
  auto format = pack.getFontFormat("primary");
  ASSERT_TRUE(format.has_value());
  EXPECT_EQ(format->font, "_Sans_");
  EXPECT_TRUE(format->bold);
  EXPECT_EQ(pack.bytesTotal(), 100);

  // A second staged load reports success only once its own fonts are registered.
  events.clear();
  pack.loadLanguagePack("packs/fr.xml", true, fonts, "B");
  sched.settle();
  EXPECT_EQ(without("progress"), (std::vector<std::string>{"change", "languagePackLoaded", "complete"}));
}

TEST_F(LanguagePackTest, StagedLoadWithoutFontsForTheLanguage) {
  write("packs/de.xml", R"(<p><info id="de"/><phrase id="a" text="hallo"/></p>)");
  write("packs/FontConfiguration.xml", R"(<c><Languages languages="fr"><Font name="Sans"/></Languages></c>)");
  auto& pack = LanguagePack::getInstance();
  record(pack);
  pack.loadLanguagePack("packs/de.xml", true);
  sched.settle();
  EXPECT_EQ(without("progress"), (std::vector<std::string>{"change", "fontConfigurationError", "error"}));
  EXPECT_EQ(pack.getPhrase("a")->text(), "hallo");  // stage 0's entries stay usable
}

TEST_F(LanguagePackTest, AFailedFontFileStopsTheLoadWithTheStageName) {
  write("packs/fr.xml", R"(<p><info id="fr"/></p>)");
  write("packs/FontConfiguration.xml", R"(<c><Font name="Absent"/></c>)");
  auto& pack = LanguagePack::getInstance();
  std::string error;
  pack.addEventListener("ioError", [&](Event& e) { error = e.as<ZarvIOErrorEvent>().error().value_or(""); });
  record(pack);
  pack.loadLanguagePack("packs/fr.xml", true);
  sched.settle();
  EXPECT_EQ(error, "fonts Failed");
  EXPECT_EQ(without("progress"), (std::vector<std::string>{"change", "ioError"}));
}

TEST_F(LanguagePackTest, DestroyGivesAFreshPackNextTime) {
  auto& first = LanguagePack::getInstance();
  first.setLanguageXML(parseXml(R"(<p><info id="en"/></p>)"));
  first.destroy();
  auto& second = LanguagePack::getInstance();
  EXPECT_TRUE(second.inDesignMode());
  EXPECT_TRUE(second.inDebugMode());
  EXPECT_EQ(second.languageID(), std::nullopt);
}

}  // namespace
}  // namespace vt
