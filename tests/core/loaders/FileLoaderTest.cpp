/*
 * Checks which events the file loaders raise, in which order, and which addresses they refuse.
 * Files lie in a temporary folder whose packs subfolder is the reader's root, so a test can also
 * place a file just outside the root. Reading happens on the virtual scheduler: a test calls
 * record(), then load(), and looks at events after settle().
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/loaders/ClassLoader.h"
#include "core/loaders/FileLoader.h"
#include "core/loaders/LoadEvents.h"
#include "core/loaders/LocalFileReader.h"
#include "platform/core/Scheduler.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Files in a temporary root folder, read on the virtual scheduler.
class FileLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() writes the final name over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/vt-loader-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    fs::create_directories(root + "/packs");
    LocalFileReader::setRoot(root + "/packs");
  }
  void TearDown() override {
    // The root is a static setting that outlives the fixture, so it is put back before its folder
    // is deleted.
    LocalFileReader::setRoot(".");
    fs::remove_all(root);
  }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before a
  // loader opens it. Binary mode keeps them unchanged.
  void write(const std::string& path, const std::string& bytes) { std::ofstream(root + "/" + path, std::ios::binary) << bytes; }
  // Every event the loader raises, as "type" or "type:detail".
  std::vector<std::string> record(ZarvLoader& loader) {
    for (const char* type : {"open", "progress", "complete", "ioError", "securityError"}) {
      loader.addEventListener(type, [this](Event& e) {
        std::string line = e.type();
        // Converting NaN to int is undefined, so it is written as a word. Other percentages are
        // cut to whole numbers.
        if (auto* p = dynamic_cast<ZarvProgressEvent*>(&e))
          line += ":" + (std::isnan(p->percentLoaded()) ? std::string("NaN") : std::to_string(int(p->percentLoaded())));
        if (auto* c = dynamic_cast<LoadCompleteEvent*>(&e)) {
          line += ":" + c->file().value_or("");
          // any_cast on a pointer yields null for another type instead of throwing, so one
          // listener serves both text and module results.
          if (auto* text = std::any_cast<std::string>(&c->data())) lastText = *text;
          if (auto* module = std::any_cast<std::shared_ptr<LoadedModule>>(&c->data())) lastModule = *module;
        }
        events.push_back(line);
      });
    }
    return {};
  }
  VirtualScheduler sched;
  std::string root;
  std::vector<std::string> events;
  std::string lastText;
  std::shared_ptr<LoadedModule> lastModule;
};

TEST_F(FileLoaderTest, LoadsTextOnALaterTickWithProgress) {
  write("packs/en.xml", std::string(200, 'x'));
  FileLoader loader;
  record(loader);
  // The query is not part of the file name: en.xml is read, and the complete event names it
  // without "?v=2".
  loader.load(std::make_shared<StandardURLData>("xml", "en.xml?v=2"));
  // load() itself raises nothing, so listeners added right after it would still hear every event.
  EXPECT_TRUE(events.empty());
  sched.settle();
  EXPECT_EQ(events, (std::vector<std::string>{"open", "progress:0", "progress:100", "complete:en.xml"}));
  EXPECT_EQ(lastText, std::string(200, 'x'));
  EXPECT_EQ(loader.bytesTotal(), 200);
}

TEST_F(FileLoaderTest, FailuresTable) {
  // This file really exists one level above the root, so its refusal can't be mistaken for a
  // missing file.
  write("secret.txt", "outside");
  const struct {
    const char* url;
    const char* expected;
  } rows[] = {
      {"missing.xml", "ioError"},
      {"../secret.txt", "securityError"},
      {"/etc/passwd", "securityError"},
      {"http://example.com/a.xml", "securityError"},
      {"file:///etc/passwd", "securityError"},
  };
  for (const auto& row : rows) {
    events.clear();
    FileLoader loader;
    record(loader);
    loader.load(std::make_shared<StandardURLData>("txt", row.url));
    sched.settle();
    // The whole list is compared, so a failed load raises exactly one of the recorded events, with
    // no "open" before it.
    EXPECT_EQ(events, (std::vector<std::string>{row.expected})) << row.url;
  }
}

TEST_F(FileLoaderTest, ALinkOutOfTheRootIsRefused) {
  write("secret.txt", "outside");
  // The link has a harmless name inside the root. Only resolving it shows that its target lies
  // outside.
  fs::create_symlink(root + "/secret.txt", root + "/packs/link.txt");
  FileLoader loader;
  record(loader);
  loader.load(std::make_shared<StandardURLData>("txt", "link.txt"));
  sched.settle();
  EXPECT_EQ(events, (std::vector<std::string>{"securityError"}));
}

TEST_F(FileLoaderTest, NothingIsRaisedAfterDestroy) {
  write("packs/en.xml", "<pack/>");
  FileLoader loader;
  record(loader);
  loader.load(std::make_shared<StandardURLData>("xml", "en.xml"));
  // The read is still pending here, as the scheduler has not run since load().
  loader.destroy();
  sched.settle();
  EXPECT_TRUE(events.empty());
  ClassLoader unused;
  EXPECT_NO_THROW(unused.destroy());  // nothing to close or detach
}

TEST_F(FileLoaderTest, ModulesAreFontFilesOnly) {
  // The explicit length of 8 is needed because the data begins with a zero byte: built from the
  // literal alone, the string would be empty.
  write("packs/Sans_normal_bold_latin.ttf", std::string("\0\1\0\0rest", 8));
  // The extension matches that of the real font, so the refusal has to come from the content.
  write("packs/program.ttf", "#!/bin/sh\n");
  ClassLoader fonts;
  record(fonts);
  fonts.load(std::make_shared<StandardURLData>("class", "Sans_normal_bold_latin.ttf"));
  sched.settle();
  ASSERT_EQ(events.back(), "complete:Sans_normal_bold_latin.ttf");
  ASSERT_NE(lastModule, nullptr);
  EXPECT_EQ(fs::path(lastModule->path).filename(), "Sans_normal_bold_latin.ttf");

  events.clear();
  ClassLoader program;
  record(program);
  program.load(std::make_shared<StandardURLData>("class", "program.ttf"));
  sched.settle();
  EXPECT_EQ(events.back(), "ioError");
}

TEST(BaseLoaderFactory, ClassGivesAModuleLoaderEverythingElseAText) {
  BaseLoaderFactory factory;
  EXPECT_NE(dynamic_cast<ClassLoader*>(factory.createLoader("class").get()), nullptr);
  // The type is compared with its case: "CLASS" gives a text loader, and so does an empty type.
  for (const char* type : {"xml", "txt", "", "CLASS"})
    EXPECT_NE(dynamic_cast<FileLoader*>(factory.createLoader(type).get()), nullptr) << type;
  factory.destroy();
  EXPECT_NE(factory.createLoader("xml"), nullptr);  // still usable
}

TEST(LocalFileReaderTest, AReaderWithAReadPendingEndsHarmlesslyAfterItsScheduler) {
  auto reader = std::make_unique<LocalFileReader>();
  {
    // The scheduler ends with this scope while the read is still queued. The reader outlives it,
    // must refuse a further read by throwing, and must then be destroyed without a scheduler to
    // turn to.
    VirtualScheduler sched;
    reader->read("anything.txt");
  }
  EXPECT_THROW(reader->read("anything.txt"), std::logic_error) << "no scheduler to read on";
  reader.reset();
}

}  // namespace
}  // namespace vt
