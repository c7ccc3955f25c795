// Loading the clips: "init" once every clip is in (at once when there are none), "Asset Loaded"
// per clip, "ioError" for a clip that fails, and the one shared instance of each clip.
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "assets/EmbeddedClipLoader.h"
#include "platform/clip/ClipLoader.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace vt {
namespace {

using test::EventLog;
using test::ManualClipDecoder;
using test::ScopedClipDecoder;
using test::TableStore;

// Every event type a store raises in these tests, so that comparing a log with an exact list also
// proves which events did not come.
const std::vector<std::string> EVENTS = {"Asset Loaded", "init", "ioError"};

// Builds one game with a picture, an empty sound table and the requested clips, plus a game whose
// clip table is empty. clipTables(2) lists "Clip0" and "Clip1" backed by files "clip0" and
// "clip1": the store is asked by the capitalised name, the decoder by the file name.
TableStore::Tables clipTables(int clips) {
  TableStore::Tables t;
  t.pictures["Game"].emplace(std::map<std::string, PictureFactory>{{"Still", test::picture(0xFF000001)}});
  t.sounds["Game"].emplace();
  t.clips["Game"].emplace();
  t.clips["Quiet"].emplace();  // a game without clips does not hold completion back
  for (int i = 0; i < clips; ++i) t.clips["Game"]->emplace("Clip" + std::to_string(i), EmbeddedClip{"clip" + std::to_string(i)});
  return t;
}

// A store loaded in these tests gets the manual decoder, so no clip finishes until the test calls
// finish or fail. The decoder is declared first because installing it reads that member; the
// previous decoder returns when the fixture goes.
struct ClipLoading : ::testing::Test {
  std::shared_ptr<ManualClipDecoder> decoder = std::make_shared<ManualClipDecoder>();
  ScopedClipDecoder installed{decoder};
};

TEST_F(ClipLoading, WithoutClipsInitComesInsideLoad) {
  auto store = AssetEmbbeded::create<TableStore>(clipTables(0));
  EventLog before(*store, EVENTS);
  store->load();
  EXPECT_EQ(before.events(), (std::vector<std::string>{"init"}));
  // A log attached after load() stays empty: "init" is not repeated for late listeners, so they
  // have to be added beforehand.
  EventLog after(*store, EVENTS);
  EXPECT_TRUE(after.events().empty());
  LogCapture log;
  EXPECT_FALSE(store->containsMedia("Quiet", "Anything"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ClipLoading, InitListenersRunByPriority) {
  auto store = AssetEmbbeded::create<TableStore>(clipTables(0));
  IAssetAccess& access = *store;
  std::string order;
  access.addEventListener("init", [&](Event&) { order += "plain "; });
  // Higher priorities run first, whatever the order of adding: 100 comes before the default of the
  // listener added above, and -1 comes after it.
  access.addEventListener("init", [&](Event&) { order += "first "; }, {}, false, 100);
  access.addEventListener("init", [&](Event&) { order += "last"; }, {}, false, -1);
  store->load();
  EXPECT_EQ(order, "first plain last");
}

TEST_F(ClipLoading, InitFollowsTheLastOfTheClipsInAnyOrder) {
  auto store = AssetEmbbeded::create<TableStore>(clipTables(4));
  EventLog events(*store, EVENTS);
  store->load();
  // This must hold before going on, as finishing a file whose decode has not started throws.
  ASSERT_EQ(decoder->started().size(), 4u);  // every decode starts at once
  EXPECT_TRUE(events.events().empty());
  for (const char* file : {"clip2", "clip0", "clip3"}) decoder->finish(file);
  EXPECT_EQ(events.events(), std::vector<std::string>(3, "Asset Loaded"));
  // Capturing starts only now, so the message checked below must come from finishing the last
  // clip.
  LogCapture log;
  decoder->finish("clip1");
  EXPECT_EQ(events.events(), (std::vector<std::string>{"Asset Loaded", "Asset Loaded", "Asset Loaded",
                                                        "Asset Loaded", "init"}));
  EXPECT_TRUE(log.contains("AssetLoader finished loading."));
  // Each clip's own sound is muted once it is decoded.
  for (const auto& s : decoder->started()) EXPECT_TRUE(s->muted) << s->fileName;
}

TEST_F(ClipLoading, AFailedClipRaisesIoErrorAndNoInit) {
  auto store = AssetEmbbeded::create<TableStore>(clipTables(4));
  EventLog events(*store, EVENTS);
  std::string errorText;
  // EventLog keeps only the event types, so the error text needs a listener of its own.
  store->addEventListener("ioError", [&](Event& e) { errorText = e.as<IOErrorEvent>().text(); });
  store->load();
  auto first = decoder->finish("clip0");
  decoder->finish("clip1");
  decoder->fail("clip2", "clip file clip2 is missing");
  decoder->finish("clip3");
  // The failure does not stop the others: "clip3" still reports itself afterwards. With only three
  // of four clips in, "init" never follows.
  EXPECT_EQ(events.events(), (std::vector<std::string>{"Asset Loaded", "Asset Loaded", "ioError", "Asset Loaded"}));
  EXPECT_EQ(errorText, "clip file clip2 is missing");
  // The clips that did load are served.
  EXPECT_EQ(store->getDisplayObject("Game", "Clip0"), first);
  // A failed clip stays listed in the table, so asking for it gives null and does not throw as an
  // unlisted name would.
  EXPECT_EQ(store->getDisplayObject("Game", "Clip2"), nullptr);
}

TEST_F(ClipLoading, ClipsAreSharedAndListedBeforeTheyLoad) {
  auto store = AssetEmbbeded::create<TableStore>(clipTables(2));
  store->load();
  // containsMedia answers from the table and not from what has been decoded, so true does not mean
  // the clip can be fetched yet; the null two lines down shows the gap.
  EXPECT_TRUE(store->containsMedia("Game", "Clip1"));
  EXPECT_FALSE(store->containsMedia("Game", "Still"));
  EXPECT_EQ(store->getDisplayObject("Game", "Clip1"), nullptr);
  auto root = decoder->finish("clip1");
  EXPECT_EQ(store->getDisplayObject("Game", "Clip1"), root);
  EXPECT_EQ(store->getDisplayObject("Game", "Clip1"), root);
  // A picture of the same game is still a new picture per call.
  EXPECT_NE(store->getDisplayObject("Game", "Still"), store->getDisplayObject("Game", "Still"));
}

TEST_F(ClipLoading, ClipLookupsOutsideTheClipTableAreFatal) {
  auto store = AssetEmbbeded::create<TableStore>(clipTables(1));
  store->load();
  LogCapture log;
  EXPECT_THROW(store->containsMedia("slot", "stop"), FatalError);
  EXPECT_TRUE(log.contains("!!!!!!!!Asked for unknown game type"));
  EXPECT_THROW(store->getDisplayObject("Game", "NoClip"), FatalError);
  EXPECT_TRUE(log.contains("!!!!!!!!Asked for unknown clip: NoClip."));
  // "Clip0" exists in "Game", but the game is looked up first, so the error names the unknown game
  // and not the clip.
  EXPECT_THROW(store->getDisplayObject("Nowhere", "Clip0"), FatalError);
  EXPECT_TRUE(log.contains("!!!!!!!!Asked for unknown game type: Nowhere."));
}

TEST_F(ClipLoading, DisposeUnloadsInReverseAndLateNoticesAreDropped) {
  auto store = AssetEmbbeded::create<TableStore>(clipTables(3));
  EventLog events(*store, EVENTS);
  store->load();
  decoder->finish("clip0");
  // The reference stays usable after the store is disposed, because the decoder keeps its own
  // share of each started entry.
  ManualClipDecoder::Started& late = decoder->find("clip1");
  store->dispose();
  // All three are unloaded, the finished "clip0" as well as the two still decoding, in the reverse
  // of the order they were started.
  EXPECT_EQ(decoder->unloadOrder(), (std::vector<std::string>{"clip2", "clip1", "clip0"}));
  late.handlers.init(nullptr);  // a notice that was already on its way
  EXPECT_EQ(events.events(), (std::vector<std::string>{"Asset Loaded"}));
}

TEST_F(ClipLoading, TheStoreCanBeDisposedInsideItsOwnInit) {
  VirtualScheduler scheduler;
  auto store = AssetEmbbeded::create<TableStore>(clipTables(1));
  int inits = 0;
  // The listener captures the local pointer by reference, and that pointer keeps the store alive
  // while dispose() runs in the middle of its own event.
  store->addEventListener("init", [&](Event&) {
    ++inits;
    store->dispose();  // the application tears down on a failure raised from here
  });
  store->load();
  decoder->finish("clip0");
  // Runs whatever was still scheduled, so a second "init" or a late use of the disposed store
  // would show up here.
  scheduler.settle();
  EXPECT_EQ(inits, 1);
  // After dispose() the lookup returns false even for a clip that was listed and loaded, and it
  // does not throw.
  EXPECT_FALSE(store->containsMedia("Game", "Clip0"));
}

}  // namespace
}  // namespace vt
