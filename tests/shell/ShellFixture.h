#pragma once
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game/GameBase.h"
#include "app/maths/GameMaths.h"
#include "app/store/FreeBonus.h"
#include "shell/VantrelloMain.h"
#include "assets/AssetEmbbeded.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/host/AppLifecycle.h"
#include "platform/sound/SilentSoundMixer.h"
#include "platform/store/MemoryStore.h"

namespace vt::shelltest {

// What the fake games were told, in order, as "Game.call(args)" entries.
struct Journal {
  std::vector<std::string> entries;
  void add(std::string entry) { entries.push_back(std::move(entry)); }
  // The entries since the mark, joined with "; ".
  std::string since(std::size_t mark) const;
  std::size_t mark() const { return entries.size(); }
};

// A game that records every hook the main object calls and reports results on request.
class FakeGame : public GameBase {
 public:
  FakeGame(std::string name, std::shared_ptr<GameMaths> maths, Money bonus, Journal& journal);

  void returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) override;
  void disableMenu() override { _journal.add(_label + ".disableMenu"); }
  void bonusPlayed(bool played) override { _journal.add(_label + ".bonusPlayed(" + (played ? "true" : "false") + ")"); }
  bool isIdle() const override { return idle; }
  bool inFreeGame() const override { return inFreeSpins; }
  void enableFreeBonusSelection(bool on) override;
  void dispose() override;
  void stopEffects() override { _journal.add(_label + ".stopEffects"); }

  // Ends the game as the real one would: through its maths.
  void report(double win, const std::string& result, std::optional<double> bonus = std::nullopt, bool spin = false);

  Money bonus;
  bool idle = true;
  bool inFreeSpins = false;
  bool freeBonusShown = false;
  bool disposed = false;

 private:
  std::string _label;
  Journal& _journal;
};

// A catalogue with no assets whose "init" comes when the test says (at once by default).
class FakeAssets : public AssetEmbbeded {
 public:
  FakeAssets(std::optional<Millis> initAt, std::optional<std::string> error) : _initAt(initAt), _error(std::move(error)) {}
  void load() override;
  void dispose() override {
    disposed = true;
    AssetEmbbeded::dispose();
  }
  bool disposed = false;

 protected:
  PictureTable createBitmapMap() override { return {}; }
  SoundTable createSoundsMap() override { return {}; }
  ClipTable createMediaMap() override { return {}; }

 private:
  std::optional<Millis> _initAt;
  std::optional<std::string> _error;  // reported instead of "init"
};

struct ShellOptions {
  std::map<std::string, double> stored;      // the store as an earlier run left it
  std::optional<Millis> assetsInitAt = 0;   // none: the catalogue never reports "init"
  std::vector<std::string> failingGames;    // factories that report a fatal failure
  std::optional<std::string> assetsError;   // the catalogue reports this load error
  std::int32_t stageBackgroundMode = GameSettings::NO_BACKGND_ON_STAGE;
  // Games that bring their own stage background, by name.
  std::map<std::string, DisplayObjectPtr> ownStageBackgrounds;
};

// The main object on a stage, on the virtual clock, with a memory store, recorded analytics and
// fake games for every game name of the flow table.
class ShellRig {
 public:
  explicit ShellRig(ShellOptions options = {});
  ~ShellRig();

  // Adds the main object to the stage: the start-up begins.
  void start();
  // Start, then run until the first game is on screen.
  void startAndPlay();

  FakeGame& current() const;
  FakeGame& game(const std::string& name) const;
  std::shared_ptr<FakeGame> built(const std::string& name) const;
  // The analytics events logged so far, as "name{key=value,...}" texts.
  std::vector<std::string> events() const;
  std::optional<double> stored(const std::string& key) const { return store->get(key); }
  // Runs a step that may end in a fatal failure, as a scheduler callback would.
  template <class F>
  void guarded(F&& step) {
    try {
      step();
    } catch (const FatalError&) {
    }
  }

  VirtualScheduler sched;
  SilentSoundMixer mixer;
  AppLifecycle lifecycle;
  LogCapture logs;
  Journal journal;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::shared_ptr<MemoryStore> store;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<FakeAssets> assets;
  std::shared_ptr<VantrelloMain> main;
  std::map<std::string, std::vector<std::shared_ptr<FakeGame>>> games;
  ShellOptions options;
};

}  // namespace vt::shelltest
