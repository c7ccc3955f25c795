/*
 * Runs the translation loader on real files in a temporary folder: a language pack, a font
 * configuration and a font file next to it. A load that does not throw reports its end as an
 * event, loaded or IO error, which the fixture collects. The work proceeds on the virtual
 * scheduler, so a test settles it before looking at the result. The language pack, the bridge and
 * the file root are shared by the whole process, and the fixture resets them.
 */
#include "bridge/ZarvReadAppStrings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "bridge/FakeWrapper.h"
#include "bridge/ZarvBrane.h"
#include "core/languages/LanguagePack.h"
#include "core/loaders/LocalFileReader.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

struct Game : Container {};
// Needed because setting a wrapper creates the main game, and the base class throws when that
// method is not overridden.
struct HostedBrane : ZarvBrane {
  std::shared_ptr<Container> createMainGame() override { return std::make_shared<Game>(); }
};
// Keeps the family names in order of registration and ignores the second argument, so no font is
// really installed.
struct RecordingFonts : HostFontClass {
  std::vector<std::string> families;
  void registerFont(const std::string& family, const std::string&) override { families.push_back(family); }
};

class ZarvReadAppStringsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZarvBrane::forgetInstanceForTests();
    LanguagePack::destroyInstance();
    // A writable array, because mkdtemp replaces the X characters in place with the name it has
    // chosen.
    char pattern[] = "/tmp/vt-hosted-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    fs::create_directories(root + "/packs");
    LocalFileReader::setRoot(root);
    write("packs/en.xml", R"(<p><info id="en"/><phrase id="a" text="one"/></p>)");
    write("packs/FontConfiguration.xml", R"(<c><Font name="Sans" weight="bold"/></c>)");
    // The name matches the configuration's entry, Sans with weight bold, and the first test
    // expects the family "_Sans_" from it. The copy throws if the DejaVu font is not installed on
    // the machine.
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", root + "/packs/Sans_normal_bold_.ttf");
    loader.addEventListener(IReadAppStrings::APP_STRINGS_LOADED, [this](Event& e) { ends.push_back(e.type()); });
    loader.addEventListener(IReadAppStrings::APP_STRINGS_IO_ERROR, [this](Event& e) { ends.push_back(e.type()); });
  }
  void TearDown() override {
    LanguagePack::destroyInstance();
    // Lets scheduled work run out while the root and its files are still there; both go away in
    // the next steps.
    sched.settle();
    ZarvBrane::forgetInstanceForTests();
    LocalFileReader::setRoot(".");
    fs::remove_all(root);
  }
  void write(const std::string& path, const std::string& bytes) { std::ofstream(root + "/" + path) << bytes; }

  // Declared ahead of the loader, so it is built first and outlives it.
  VirtualScheduler sched;
  std::string root;
  ZarvReadAppStrings loader;
  std::vector<std::string> ends;
};

TEST_F(ZarvReadAppStringsTest, LoadsWithTheHostsFontClassAndAgainIntoANewPack) {
  HostedBrane bridge;
  auto wrapper = std::make_shared<FakeWrapper>();
  auto fonts = std::make_shared<RecordingFonts>();
  wrapper->fontClass = true;
  wrapper->fonts = fonts;
  bridge.setZarvWrapper(wrapper);
  loader.loadXMLFile("packs/en.xml");
  sched.settle();
  EXPECT_EQ(ends, (std::vector<std::string>{IReadAppStrings::APP_STRINGS_LOADED}));
  EXPECT_EQ(fonts->families, (std::vector<std::string>{"_Sans_"}));
  // Kept for its address alone: the second load has to put a different pack in place without the
  // test destroying the first.
  const LanguagePack* first = &LanguagePack::getInstance();

  write("packs/fr.xml", R"(<p><info id="fr"/><phrase id="a" text="un"/></p>)");
  loader.loadXMLFile("packs/fr.xml");
  sched.settle();
  EXPECT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends.back(), IReadAppStrings::APP_STRINGS_LOADED);
  EXPECT_NE(&LanguagePack::getInstance(), first);
  // The phrase "a" was "one" in the first pack, so "un" shows that the lookup reads the new file.
  EXPECT_EQ(LanguagePack::getInstance().getPhrase("a")->text(), "un");
}

// The exception comes straight out of loadXMLFile, so nothing is settled here. Before it is
// thrown, the same text goes to the host as a log line and as an error, and to the local log.
TEST_F(ZarvReadAppStringsTest, AWrapperWithoutAFontClassIsFatal) {
  HostedBrane bridge;
  auto wrapper = std::make_shared<FakeWrapper>();
  // The wrapper's fontClass is left at false, which is the condition under test.
  bridge.setZarvWrapper(wrapper);
  wrapper->calls.clear();
  LogCapture capture;
  EXPECT_THROW(loader.loadXMLFile("packs/en.xml"), FatalError);
  const std::string text = "Zarv Wrapper does *NOT* support getFontClass needed for DynamicFontMLC - cannot continue";
  EXPECT_EQ(wrapper->calls,
            (std::vector<std::string>{"logMessage(error,ZarvReadAppStrings.loadXMLFile," + text + ",Brevanox game message)",
                                      "error(invalid," + text + ",com.brevanox.ZarvReadAppStrings.loadXMLFile)"}));
  EXPECT_TRUE(capture.contains("Error trying to access packs/en.xml " + text));
}

TEST_F(ZarvReadAppStringsTest, EveryFailedEndingIsAnIoErrorNeverAWait) {
  // The first row names a missing file and keeps the configuration from the setup. The second has
  // a good translation file, but a configuration whose one font is listed under "ja", with no font
  // file written for it.
  const struct {
    const char* file;
    const char* configuration;
  } rows[] = {
      {"packs/missing.xml", nullptr},
      {"packs/en.xml", R"(<c><Languages languages="ja"><Font name="Cjk"/></Languages></c>)"},
  };
  for (const auto& row : rows) {
    ends.clear();
    if (row.configuration) write("packs/FontConfiguration.xml", row.configuration);
    LanguagePack::destroyInstance();
    LogCapture capture;
    loader.loadXMLFile(row.file);
    sched.settle();
    // Comparing the whole list rules out a load that never ends, a second event and a loaded event
    // next to the error.
    EXPECT_EQ(ends, (std::vector<std::string>{IReadAppStrings::APP_STRINGS_IO_ERROR})) << row.file;
    EXPECT_TRUE(capture.contains("Translation File ")) << row.file;
  }
}

}  // namespace
}  // namespace vt
