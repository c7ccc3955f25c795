/*
 * Checks the two loaders that run others: MultiLoader, which completes when its entries have all
 * finished, and OrderedLoader, which runs numbered stages one after another. The entries are
 * FakeLoaders, finished either by the test or by the start function given with them. In automatic
 * mode the next stage starts by itself, while manual mode waits for loadNextStage(). The recorded
 * event lists are compared whole, so an extra or misplaced event fails a test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/loaders/FakeLoader.h"
#include "core/loaders/MultiLoader.h"
#include "core/loaders/OrderedLoader.h"
#include "platform/core/Scheduler.h"

namespace vt {
namespace {

// A factory that counts how often its owners destroy it.
struct CountingFactory : BaseLoaderFactory {
  // The override only counts and leaves the base class's destroy() uncalled.
  int destroyed = 0;
  void destroy() override { ++destroyed; }
};

// The cast is unchecked, so the result must be a LoadCompleteEvent, which is what
// FakeLoader::complete() raises.
std::string fileOf(const std::shared_ptr<Event>& result) {
  return std::static_pointer_cast<LoadCompleteEvent>(result)->file().value_or("");
}

class StagedLoadersTest : public ::testing::Test {
 protected:
  // Loaders are kept in the order they are made, so fakes[0] is the first one a test asked for,
  // whatever its stage.
  std::shared_ptr<FakeLoader> fake(const std::string& name) {
    auto loader = std::make_shared<FakeLoader>(name);
    fakes.push_back(loader);
    return loader;
  }
  // Notes every event of a staged loader as "type", "type:stage" or "type:percent".
  void record(EventDispatcher& loader) {
    for (const char* type : {"stageComplete", "complete", "progress", "ioError"}) {
      loader.addEventListener(type, [this](Event& e) {
        std::string line = e.type();
        // A plain complete event matches none of these casts and is noted by its type alone.
        if (auto* stage = dynamic_cast<OrderedLoadStageCompleteEvent*>(&e)) line += ":" + std::to_string(stage->stageNumber());
        else if (auto* progress = dynamic_cast<ZarvProgressEvent*>(&e)) line += ":" + std::to_string(int(progress->percentLoaded()));
        else if (auto* error = dynamic_cast<ZarvIOErrorEvent*>(&e)) line += ":" + error->error().value_or("");
        events.push_back(line);
      });
    }
  }
  VirtualScheduler sched;
  std::vector<std::shared_ptr<FakeLoader>> fakes;
  std::vector<std::string> events;
};

TEST_F(StagedLoadersTest, MultiLoaderResultsComeInTheOrderEntriesFinish) {
  MultiLoader loader(std::make_shared<BaseLoaderFactory>(), "set");
  // With no start function nothing finishes the entry by itself, so the test decides when, and in
  // which order, entries end.
  loader.addProxy(fake("A"), nullptr);
  loader.addProxy(fake("B"), nullptr);
  LoadAssetsPtr results;
  loader.addEventListener("complete", [&](Event& e) { results = e.as<MultiLoadCompleteEvent>().assets(); });
  loader.load();
  fakes[1]->complete();
  EXPECT_EQ(results, nullptr);
  fakes[0]->complete();
  ASSERT_NE(results, nullptr);
  ASSERT_EQ(results->size(), 2u);
  EXPECT_EQ(fileOf((*results)[0]), "B");
  EXPECT_EQ(fileOf((*results)[1]), "A");
}

TEST_F(StagedLoadersTest, MultiLoaderPercentAveragesOverAllEntries) {
  MultiLoader loader(std::make_shared<BaseLoaderFactory>());
  loader.addProxy(fake("A"), nullptr);
  loader.addProxy(fake("B"), nullptr);  // no size reported yet
  // A value no progress event gives, so a missing event can't pass for a percentage.
  double percent = -1;
  loader.addEventListener("progress", [&](Event& e) { percent = e.as<ZarvProgressEvent>().percentLoaded(); });
  loader.load();
  fakes[0]->progress(50, 100);
  // The entry without a size counts as 0 and still takes its share: (50 + 0) / 2 = 25.
  EXPECT_DOUBLE_EQ(percent, 25);
}

TEST_F(StagedLoadersTest, AutomaticStagesRunInOrderAndFinishWithComplete) {
  auto factory = std::make_shared<CountingFactory>();
  OrderedLoader loader(factory, false, "all");
  for (int stage = 0; stage < 3; ++stage) {
    loader.addStage(stage);
    loader.addStageReference("stage" + std::to_string(stage), stage);
    // Each entry finishes inside its own start: the stage ends within its multi-loader's load().
    auto entry = fake("f" + std::to_string(stage));
    loader.addProxyToStage(stage, entry, [entry](const PlainData::Array&) { entry->complete(); });
  }
  record(loader);
  LoadAssetsPtr finalAssets;
  loader.addEventListener("complete", [&](Event& e) { finalAssets = e.as<OrderedLoadCompleteEvent>().assets(); });
  loader.load();
  // No settle() comes before this: all three stages ran nested inside load(), each started by the
  // end of the one before.
  EXPECT_EQ(events, (std::vector<std::string>{"stageComplete:0", "stageComplete:1", "stageComplete:2", "complete"}));
  ASSERT_NE(finalAssets, nullptr);
  // The final event gathers the results of all stages, one entry from each, although the finished
  // stages themselves are gone from the loader.
  EXPECT_EQ(finalAssets->size(), 3u);
  EXPECT_EQ(loader.numStages(), 0);
  EXPECT_EQ(factory->destroyed, 2);  // once per stage start after the first
  loader.destroy();
  // Destroying the loader reaches the factory twice more, from 2 to 4, so a factory's destroy()
  // has to bear repeated calls.
  EXPECT_EQ(factory->destroyed, 4);
  sched.settle();  // the kept-alive multi-loaders go now
}

TEST_F(StagedLoadersTest, ManualModeWaitsAndTakesEntriesAddedDuringStageComplete) {
  OrderedLoader loader(std::make_shared<BaseLoaderFactory>(), true);
  for (int stage = 0; stage < 3; ++stage) loader.addStage(stage);
  loader.addProxyToStage(0, fake("pack"), nullptr);
  loader.addProxyToStage(1, fake("config"), nullptr);
  record(loader);
  // The entry for stage 2 is added while the end of stage 1 is still being announced. That is
  // early enough, because stage 2 starts only with the next loadNextStage().
  loader.addEventListener(OrderedLoadStageCompleteEvent::STAGE_COMPLETE, [&](Event& e) {
    if (e.as<OrderedLoadStageCompleteEvent>().stageNumber() == 1) loader.addProxyToStage(2, fake("font"), nullptr);
  });
  loader.load();
  fakes[0]->complete();
  EXPECT_EQ(events, (std::vector<std::string>{"stageComplete:0"}));
  // A finished stage stays the current one until loadNextStage() is called.
  EXPECT_EQ(loader.currentStage(), 0);
  loader.loadNextStage();
  fakes[1]->complete();
  loader.loadNextStage();
  // The third fake exists only if the listener ran, so its presence is checked before it is
  // indexed.
  ASSERT_EQ(fakes.size(), 3u);
  fakes[2]->complete();
  EXPECT_EQ(events, (std::vector<std::string>{"stageComplete:0", "stageComplete:1", "stageComplete:2", "complete"}));
}

TEST_F(StagedLoadersTest, OverallPercentSpansTheStages) {
  OrderedLoader loader(std::make_shared<BaseLoaderFactory>(), true);
  for (int stage = 0; stage < 3; ++stage) {
    loader.addStage(stage);
    loader.addProxyToStage(stage, fake("f"), nullptr);
  }
  record(loader);
  loader.load();
  fakes[0]->progress(0, 100);
  fakes[0]->complete();
  loader.loadNextStage();
  fakes[1]->progress(50, 100);
  fakes[1]->complete();
  loader.loadNextStage();
  fakes[2]->progress(100, 100);
  std::vector<std::string> progress;
  // Only lines that begin with "progress" are kept, as stageComplete events are noted in the same
  // list.
  for (const auto& line : events)
    if (line.rfind("progress", 0) == 0) progress.push_back(line);
  // Each of the three stages is worth a third. Half of the second gives (1 + 0.5) / 3 = 50
  // percent, and all of the third gives 100.
  EXPECT_EQ(progress, (std::vector<std::string>{"progress:0", "progress:50", "progress:100"}));
}

TEST_F(StagedLoadersTest, AFailedEntryStopsItsStageWithTheStageName) {
  OrderedLoader loader(std::make_shared<BaseLoaderFactory>());
  loader.addStage(0);
  loader.addStageReference("fonts", 0);
  loader.addProxyToStage(0, fake("font"), nullptr);
  record(loader);
  loader.load();
  fakes[0]->fail();
  // The error carries the name given by addStageReference(), not the file's message, and neither
  // stageComplete nor complete follows it.
  EXPECT_EQ(events, (std::vector<std::string>{"ioError:fonts Failed"}));
}

TEST_F(StagedLoadersTest, StagesMustExistBeforeTheyAreFilled) {
  OrderedLoader loader(std::make_shared<BaseLoaderFactory>());
  loader.addStage(0);
  // Caught by hand because the message is checked as well as the type. Note the argument order:
  // addToStage() takes the stage last, addProxyToStage() takes it first.
  try {
    loader.addToStage(std::make_shared<StandardURLData>("xml", "a.xml"), 9);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "This stage has not been created");
  }
  EXPECT_THROW(loader.addStageReference("x", 1), std::invalid_argument);
  // Asking for an unknown stage gives null and does not create it, and the failed calls above add
  // none either: the count stays at 1.
  EXPECT_EQ(loader.getStage(9), nullptr);
  ASSERT_NE(loader.getStage(0), nullptr);
  EXPECT_TRUE(loader.getStage(0)->urls().empty());
  EXPECT_EQ(loader.numStages(), 1);
}

TEST_F(StagedLoadersTest, AGapInTheNumberingIsSkippedInAutomaticMode) {
  OrderedLoader loader(std::make_shared<BaseLoaderFactory>());
  loader.addStage(0);
  loader.addStage(2);
  auto first = fake("a");
  auto last = fake("c");
  loader.addProxyToStage(0, first, [first](const PlainData::Array&) { first->complete(); });
  loader.addProxyToStage(2, last, [last](const PlainData::Array&) { last->complete(); });
  record(loader);
  loader.load();
  // The missing number 1 still raises its stageComplete, so a listener can hear of a stage that
  // was never added.
  EXPECT_EQ(events, (std::vector<std::string>{"stageComplete:0", "stageComplete:1", "stageComplete:2", "complete"}));
}

}  // namespace
}  // namespace vt
