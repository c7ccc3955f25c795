/*
 * Checks the loading of a translation file: its way from disk through the XML reader into the
 * static STable, and the event that ends it. A load only schedules the read, so tests call it and
 * then settle the virtual scheduler before they look at events, table or log. Bad input must end
 * in a single error event and leave the table untouched, while refused access is logged as fatal
 * and raises no event. The last tests cover the start-up sequence that waits for the load and the
 * texts of the real translation file.
 */
#include "app/strings/ReadAppStrings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include "app/flow/LiveAppMaths.h"
#include "app/strings/STable.h"
#include "app/strings/SettingsSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// A loader on a virtual clock, with files written to a fresh folder; `events` lists what it raised.
class ReadAppStringsTest : public ::testing::Test {
 protected:
  VirtualScheduler sched;
  LogCapture logs;
  // Process number and test name keep runs side by side out of each other's files.
  fs::path folder = fs::temp_directory_path() / ("vt-strings-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ReadAppStrings loader;
  std::vector<std::string> events;

  void SetUp() override {
    fs::create_directories(folder);
    for (const auto* type : {&IReadAppStrings::APP_STRINGS_LOADED, &IReadAppStrings::APP_STRINGS_IO_ERROR})
      loader.addEventListener(*type, [this](Event& e) { events.push_back(e.type()); });
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
    return (folder / name).string();
  }
  // Growing an empty file by resizing gives it the wanted length without writing that much data.
  std::string sparse(const std::string& name, std::uintmax_t bytes) {
    const std::string path = write(name, "");
    fs::resize_file(path, bytes);
    return path;
  }
  // Opening a pipe for reading normally blocks until a writer appears, so a loader that opened it
  // plainly would hang the test.
  std::string pipe() {
    const fs::path path = folder / "pipe.xml";
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path.string();
  }
  // Expects an empty event list on entry, so a test that loads more than once must clear it in
  // between.
  void load(const std::string& path) {
    loader.loadXMLFile(path);
    EXPECT_TRUE(events.empty()) << "the file is read on a later tick";
    sched.settle();
  }
};

TEST_F(ReadAppStringsTest, GoodFileFillsTheTable) {
  // In this raw string a backslash and n are two characters, as in a real file. The loader turns
  // them into a line break, in names as well as in translations, and takes a capital N the same
  // way; the look-ups below therefore use real line breaks.
  load(write("good.xml", R"(<?xml version="1.0"?>
<AnyRoot>
  <Text name="RAS FREE SPINS OVER\nYOU WIN\N{0}" trans="FIN\nGAGNE {0}"/>
  <Text name="RAS EMPTY" trans=""/>
  <Text name="RAS TWICE" trans="first"/>
  <Text name="RAS TWICE" trans="second"/>
  <Text name="RAS NO TRANS"/>
  <Text trans="no name is skipped"/>
  <Other name="RAS OTHER" trans="ignored"/>
  <Group><Text name="RAS NESTED" trans="ignored"/></Group>
  <Text name="RAS &amp; ENTITY" trans="&lt;ok&gt; \t"/>
</AnyRoot>)"));
  EXPECT_EQ(events, std::vector<std::string>{"App strings loaded"});
  EXPECT_EQ(STable::translate("RAS FREE SPINS OVER\nYOU WIN\n{0}"), "FIN\nGAGNE {0}");
  // An empty translation counts as none: the key itself is shown and no setting is found.
  EXPECT_EQ(STable::translate("RAS EMPTY"), "RAS EMPTY");
  EXPECT_FALSE(STable::getSetting("RAS EMPTY"));
  // When a name occurs twice, the later entry wins.
  EXPECT_EQ(STable::translate("RAS TWICE"), "second");
  EXPECT_EQ(STable::translate("RAS NO TRANS"), "RAS NO TRANS");
  EXPECT_EQ(STable::translate("RAS OTHER"), "RAS OTHER");
  // Only Text elements directly under the root are read, whatever the root is called.
  EXPECT_EQ(STable::translate("RAS NESTED"), "RAS NESTED");
  EXPECT_EQ(STable::translate("RAS & ENTITY"), "<ok> \\t") << "only backslash-n is unescaped";
  // Messages about its settings (an asset redirection that leads nowhere) name the file.
  EXPECT_EQ(SettingsSource::file(), (folder / "good.xml").string());
  // The file name is static state, and the next test expects it to be empty.
  SettingsSource::setFile("");
}

TEST_F(ReadAppStringsTest, UnreadableFilesEndInOneErrorAndChangeNothing) {
  struct Case {
    const char* name;
    std::string path;
  };
  // The first two files hold a complete entry before the damage. It must not reach the table, so
  // entries may be added only once the whole document has proved well-formed.
  const Case cases[] = {
      {"malformed", write("bad.xml", R"(<Root><Text name="RAS BROKEN" trans="x"/><Text name=)")},
      {"unclosed root", write("open.xml", R"(<Root><Text name="RAS BROKEN" trans="x"/>)")},
      {"empty", write("empty.xml", "")},
      {"not xml", write("text.xml", "just some words")},
      {"missing", (folder / "no-such-file.xml").string()},
      {"a folder", folder.string()},
      // Neither waited on nor read without end.
      {"a pipe with no writer", pipe()},
      {"a device of endless zeros", "/dev/zero"},
      {"a file of 200 MB", sparse("huge.xml", 200u << 20)},
  };
  for (const auto& c : cases) {
    events.clear();
    load(c.path);
    EXPECT_EQ(events, std::vector<std::string>{"App strings IO error"}) << c.name;
    // Lets more time pass to catch a second event that comes late.
    sched.advance(1000);
    EXPECT_EQ(events.size(), 1u) << c.name << ": exactly one ending";
  }
  EXPECT_EQ(STable::translate("RAS BROKEN"), "RAS BROKEN");
  EXPECT_EQ(SettingsSource::file(), "") << "no settings came from a file";
  EXPECT_TRUE(logs.contains("Translation File " + (folder / "bad.xml").string() + " is not well-formed XML: "))
      << "the reason is logged";
  EXPECT_TRUE(logs.contains("Translation File /dev/zero is not a file"));
  // 200 shifted left by 20 bits is 200 times 1048576, or 209715200 bytes.
  EXPECT_TRUE(logs.contains("Translation File " + (folder / "huge.xml").string() + " is too large (209715200 bytes)"));
}

// A loader whose reads fail with a given system error, as a file the system keeps from the game.
class RefusingReadAppStrings : public ReadAppStrings {
 public:
  // Takes the system error number that each read will report.
  explicit RefusingReadAppStrings(int error) : _error(error) {}

 protected:
  // An empty result together with the error number tells the loader that the read failed, and why.
  std::optional<std::string> readFile(const std::filesystem::path&, int& error) override {
    error = _error;
    return std::nullopt;
  }

 private:
  int _error;
};

// Access refused is fatal and ends in neither event; any other failed read is the plain error.
TEST_F(ReadAppStringsTest, AccessRefusedIsFatalAndOtherFailedReadsAreAnError) {
  struct Case {
    int error;
    std::vector<std::string> events;
    bool fatal;
  };
  // EACCES and EPERM both mean that access was refused; EIO stands in for the other failures.
  for (const Case& c : {Case{EACCES, {}, true}, Case{EPERM, {}, true},
                        Case{EIO, {"App strings IO error"}, false}}) {
    SCOPED_TRACE(c.error);
    RefusingReadAppStrings refusing(c.error);
    std::vector<std::string> raised;
    for (const auto* type : {&IReadAppStrings::APP_STRINGS_LOADED, &IReadAppStrings::APP_STRINGS_IO_ERROR})
      refusing.addEventListener(*type, [&raised](Event& e) { raised.push_back(e.type()); });
    // The capture is shared by all rounds, so an earlier fatal line must not be found again in a
    // later one.
    logs.clear();
    refusing.loadXMLFile("Vantrello-translations-ENG.xml");
    sched.settle();
    EXPECT_EQ(raised, c.events);
    EXPECT_EQ(logs.contains("!!!!!!!!Error trying to access Vantrello-translations-ENG.xml " + std::to_string(c.error) +
                            " " + std::strerror(c.error)),
              c.fatal);
  }
}

TEST_F(ReadAppStringsTest, StartUpGoesOnAfterGoodAndBadFilesAlike) {
  // The first file is well-formed but holds no texts, the second never closes its root. Start-up
  // must go on after both, so the done event is raised once in either case.
  for (const std::string& path : {write("ok.xml", "<R/>"), write("bad.xml", "<R>")}) {
    LiveAppMaths app(100);
    int done = 0;
    app.addEventListener(AppMaths::TRANSLATIONS_DONE, [&](Event&) { ++done; });
    app.setTranslationFile(path);
    app.translationsLoad();
    // Nothing may be reported before the scheduler has run.
    EXPECT_EQ(done, 0);
    sched.settle();
    EXPECT_EQ(done, 1) << path;
  }
}

// Each level's words are found under the key the game looks up, and read right: the level's
// number after a single blank, no doubled blank anywhere, every amount with its thousands grouped
// in threes ("$1,000,000", not "$1000,000").
TEST_F(ReadAppStringsTest, ShippedFileHoldsTheLevelTexts) {
  // The build copies the translation file next to the binaries.
  load("Vantrello-translations-ENG.xml");
  // Without a loaded table the checks below would say nothing, so the test ends here if the load
  // failed.
  ASSERT_EQ(events, std::vector<std::string>{"App strings loaded"});
  const LiveAppMaths app(100);
  const auto keys = STable::getInternalKeylist();
  const std::regex amount(R"(\$[0-9,]+)"), grouped(R"(\$[0-9]{1,3}(,[0-9]{3})*)");
  for (std::size_t level = 2; level < app.gameLevelDescriptions().size(); ++level) {
    const std::string& key = app.gameLevelDescriptions()[level].string();
    // A look-up that finds nothing hands back the key, which could pass for a translation, so the
    // key list is searched first.
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << "level " << level;
    const std::string shown = STable::translate(key);
    // The line break after the number keeps level 2 from being satisfied by the text of level 20.
    EXPECT_NE(shown.find("YOU ARE ON LEVEL " + std::to_string(level) + "\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("  "), std::string::npos) << shown;
    // The first pattern picks out a whole run of digits and commas, the second must match all of
    // it: $1,000,000 passes, $1000,000 fails on its four leading digits. The iterator points into
    // the text, which is why that is kept in a variable.
    for (auto it = std::sregex_iterator(shown.begin(), shown.end(), amount); it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(std::regex_match(it->str(), grouped)) << it->str() << " in the words of level " << level;
  }
}

}  // namespace
}  // namespace vt
