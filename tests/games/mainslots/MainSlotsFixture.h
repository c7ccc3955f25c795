#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/events/GameFinishedEvent.h"
#include "assets/IAssetAccess.h"
#include "games/mainslots/MainSlots.h"
#include "games/mainslots/LiveReelSet.h"
#include "machine/MainSlotsMaths.h"
#include "machine/MainSlotsPayTable.h"
#include "machine/reels/MainSlotsReels.h"
#include "slots/reels/Reel.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/sound/SilentSoundMixer.h"
#include "platform/sound/Sound.h"
#include "widgets/MSoundControl.h"

namespace vt::test {

// A catalogue holding the named pictures and sounds; a fetch of anything else fails, as the real
// catalogue's does.
class ScreenAssets : public IAssetAccess {
 public:
  explicit ScreenAssets(std::set<std::string> names) : _names(std::move(names)) {}

  std::shared_ptr<DisplayObject> getDisplayObject(const std::string& game, const std::string& name) override {
    return getBitmap(game, name);
  }
  std::shared_ptr<Bitmap> getBitmap(const std::string& game, const std::string& name) override {
    if (!_names.contains(game + ":" + name)) throw FatalError("Asked about unknown asset " + game + ":" + name);
    const bool strip = name == "Symbols";
    return std::make_shared<Bitmap>(std::make_shared<BitmapData>(strip ? 121 : 60, strip ? 3630 : 40, true, 0xFF336699));
  }
  std::shared_ptr<Sound> getSound(const std::string& game, const std::string& name) override {
    if (!_names.contains(game + ":" + name)) throw FatalError("Asked about unknown asset " + game + ":" + name);
    auto& sound = _sounds[game + ":" + name];
    if (!sound) sound = Sound::ofLength(soundLengths.contains(name) ? soundLengths.at(name) : 2000);
    return sound;
  }
  bool containsBitmap(const std::string& game, const std::string& name) override {
    return _names.contains(game + ":" + name) && name.find("Sound") == std::string::npos;
  }
  bool containsMedia(const std::string&, const std::string&) override { return false; }
  bool containsSound(const std::string& game, const std::string& name) override {
    return _names.contains(game + ":" + name) && name.find("Sound") != std::string::npos;
  }
  void load() override {}
  void dispose() override {}
  ListenerToken addEventListener(const std::string& type, EventDispatcher::Listener listener, ListenerKey key,
                                 bool useCapture, int priority) override {
    return _events.addEventListener(type, std::move(listener), std::move(key), useCapture, priority);
  }
  const std::shared_ptr<Sound>& sound(const std::string& name) { return _sounds["MainSlots:" + name]; }
  // Sound lengths by name; others last 2000 ms.
  std::map<std::string, Millis> soundLengths;

  // What this application's catalogue holds for the slot screen.
  static std::set<std::string> applicationSet() {
    std::set<std::string> names;
    for (const char* n :
         {"Background", "Symbols", "spin", "altSpin", "InternetBtn", "altInternetBtn", "LinesBtn", "altLinesBtn",
          "SoundButton", "altSoundButton", "GambleButton", "altGambleButton", "FreeBonusButton", "altFreeBonusButton",
          "StakeBtn", "altStakeBtn", "StakeDownButton", "altStakeDownButton", "MaxBetBtn", "altMaxBetBtn", "HelpButton",
          "altHelpButton", "AutoPlayBtn", "AutoPlayOn", "altAutoPlayBtn", "GameLevelWindow", "CreditWindow",
          "FreeSpinMessageWindow", "LineWindow", "WinWindow", "FixedWinWindow", "ProgressiveWindow", "BetPerLine",
          "TotalBetWindow", "AutoPlayWindow", "SpinSound0", "SpinSound1", "SpinSound2", "SpinSound3", "LastSpinSound",
          "ButtonSound", "CashSound", "Frame"})
      names.insert(std::string("MainSlots:") + n);
    for (int line = 1; line <= 18; ++line) names.insert("MainSlots:Line" + std::to_string(line));
    for (int level = 0; level <= 20; ++level) names.insert("Common:GameLevelBackgrounds" + std::to_string(level));
    return names;
  }
  // The same with the pictures of the three during-spin slots, which follow the scatters and the
  // jackpot symbol as the reels land: the slot's picture and one copy per reel cell.
  static std::set<std::string> withDuringSpinSlots() {
    auto names = applicationSet();
    for (int slot = 5; slot <= 7; ++slot) {
      const std::string base = "MainSlots:Foreground" + std::to_string(slot);
      names.insert(base);
      for (int cell = 0; cell < 15; ++cell) names.insert(base + "-" + std::to_string(cell));
    }
    return names;
  }

 private:
  std::set<std::string> _names;
  std::map<std::string, std::shared_ptr<Sound>> _sounds;
  EventDispatcher _events;
};

// The slot screen on a virtual clock with a scripted random source, a recording analytics service
// and a small stand-in for the game flow: each report credits the win and, unless it leads to
// another game, hands play straight back with a fresh maths object, as the application does.
class MainSlotsFixture : public ::testing::Test {
 protected:
  // The "More Games" address of a build that sets one: with none the button is not offered.
  static inline const std::string MORE_GAMES = "https://games.example/more";
  static constexpr int NORMAL_SET = 0;
  static constexpr int FREE_SPIN_SET = 1;
  static inline const std::vector<int> LOSING = {8, 21, 22, 5, 21};
  static inline const std::vector<int> THREE_SCATTERS = {19, 8, 13, 3, 9};  // pays 180 at 10 x 9, awards 10
  static inline const std::vector<int> THREE_BONUS = {38, 0, 24, 18, 9};    // pays 90, "ThreeBonusSymbol"
  static inline const std::vector<int> FOUR_TWOS = {37, 37, 13, 33, 9};     // one line of 400 at 10 x 9
  static inline const std::vector<int> FREE_SET_LOSING = {19, 21, 0, 26, 24};

  VirtualScheduler sched;
  SilentSoundMixer mixer{16};
  LogCapture logs;
  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>(std::vector<double>{});
  ScopedRandom scoped{random};
  std::shared_ptr<ScreenAssets> assets = std::make_shared<ScreenAssets>(ScreenAssets::applicationSet());
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<MainSlots> screen;
  // The slot maths of each game, as the flow makes it.
  std::function<std::shared_ptr<SlotsMaths>(Money balance)> newMaths = [](Money balance) -> std::shared_ptr<SlotsMaths> {
    return MainSlotsMaths::make(balance, Money::zero);
  };
  // The screen's reels as the application makes them: this machine's reel window with its win
  // presentation, opening on the stops the maths holds.
  std::function<SlotReelSetPtr(IAssetAccess&, const SlotsMaths&)> makeReels =
      [](IAssetAccess& catalogue, const SlotsMaths& slots) -> SlotReelSetPtr {
    return LiveReelSet::openingOn(std::make_shared<MainSlotsReels>(catalogue, *slots.currentPaytable()), slots);
  };

  // The pay-table pages the pay-table press lays over the screen; none by default.
  std::function<std::shared_ptr<Container>(IAssetAccess&, PayTablePtr, std::shared_ptr<IReelSetView>)>
      makePayTablePages;

  struct Report {
    std::string result;
    double win;
    double bonus;
  };
  std::vector<Report> reports;
  std::deque<std::pair<std::vector<int>, int>> draws;
  // Results after which the flow shows another game: the test brings play back with comeBack.
  bool away = false;
  // Further results after which the flow shows another game.
  std::set<std::string> alsoAway;
  double flowTotal = 0;

  void build(double balance = 20000, int level = 1) {
    pushStops(LOSING, NORMAL_SET);
    auto maths = newMaths(Money(balance));
    configure(*maths, level);
    maths->setLastGameLevel(level);
    follow(maths);
    screen = std::make_shared<MainSlots>(assets, maths, Money::zero,
                                         MainSlotsServices{analytics, makeReels, {}, MORE_GAMES, makePayTablePages});
  }
  void TearDown() override {
    if (screen) screen->dispose();
    MSoundControl::dispose();
  }

  // Drops the screen and the round's records, for a table of cases that builds one screen each.
  void dropScreen() {
    screen->dispose();
    screen.reset();
    reports.clear();
    draws.clear();
  }

  SlotsMaths& maths() { return *screen->slotsMaths(); }
  LiveReelSet& reels() { return static_cast<LiveReelSet&>(*screen->reels()); }
  ReelSet& reelWindow() { return *reels().window(); }

  // The stops of the reels that are drawn: a held reel draws none.
  void pushStops(const std::vector<int>& stops, int set, const ReelHolds& held = {}) {
    const auto& layout = MainSlotsPayTable::stripLayouts()[static_cast<std::size_t>(set)];
    for (std::size_t reel = 0; reel < stops.size(); ++reel)
      if (reel >= held.size() || !held[reel]) random->pushIndex(static_cast<std::size_t>(stops[reel]), layout[reel].size());
  }
  // The stops of a coming spin, drawn when its maths asks for them: the strip-set pick, then the
  // stops (queued in order; a spin without queued stops fails the test).
  void queueSpin(const std::vector<int>& stops, int set = NORMAL_SET) { draws.push_back({stops, set}); }
  // The fresh free-spin positions drawn when free spins start.
  void queueFreeSpinStart() { pushStops({0, 0, 0, 0, 0}, FREE_SPIN_SET); }

  void click(const std::shared_ptr<SimpleButton>& button) {
    ASSERT_TRUE(button);
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK, 0, 0));
  }
  void pressSpin() { click(screen->button(SlotButtonState::SPIN)); }

  // Plays one paid spin on the given stops and runs the clock until the screen is idle again.
  void playRound(const std::vector<int>& stops, Millis limit = 60000) {
    queueSpin(stops);
    pressSpin();
    runUntilIdle(limit);
  }
  void runUntilIdle(Millis limit = 60000) {
    for (Millis t = 0; t < limit && !screen->isIdle(); t += 50) sched.advance(50);
  }
  void runUntilReports(std::size_t count, Millis limit = 60000) {
    for (Millis t = 0; t < limit && reports.size() < count; t += 10) sched.advance(10);
  }

  std::vector<std::string> eventNames() const {
    std::vector<std::string> names;
    for (const auto& e : analytics->events()) names.push_back(e.name);
    return names;
  }
  long countEvents(const std::string& name) const {
    const auto names = eventNames();
    return std::count(names.begin(), names.end(), name);
  }
  const RecordingAnalytics::Call* lastEvent(const std::string& name) const {
    const RecordingAnalytics::Call* found = nullptr;
    for (const auto& e : analytics->calls())
      if (e.kind == "event" && e.name == name) found = &e;
    return found;
  }

  // Play comes back from another game with the flow's total since the last closed bet.
  void comeBack(double total) {
    away = false;
    auto old = screen->slotsMaths();
    old->addWin(Money(total - flowTotal));
    screen->bonusPlayed(true);
    handBack(total, true);
  }

 private:
  static void configure(SlotsMaths& maths, int level) {
    maths.setMaxNumGameLevels(21);
    maths.setGameLevel(level);
    maths.setGameName("MainSlots");
  }
  void follow(const std::shared_ptr<SlotsMaths>& maths) {
    SlotsMaths* spinning = maths.get();  // not owned: the listener lives inside the maths
    maths->addEventListener("REQUEST_SPIN", [this, spinning](Event&) {
      // Free spins without stops of their own lose.
      if (draws.empty() && spinning->inFreeSpin()) draws.push_back({FREE_SET_LOSING, FREE_SPIN_SET});
      ASSERT_FALSE(draws.empty()) << "a spin without queued stops";
      random->push(0.0);
      pushStops(draws.front().first, draws.front().second, spinning->holds());
      draws.pop_front();
    });
    maths->addEventListener(GameFinishedEvent::GAME_FINISHED, [this](Event& e) {
      const auto& finished = e.as<GameFinishedEvent>();
      reports.push_back({finished.results(), finished.totalWin().value(), finished.bonusWin().value()});
      flowTotal = finished.totalWin().value();
      screen->slotsMaths()->addWin(finished.totalWin());
      const std::string& result = finished.results();
      if (result.find("BonusSymbol") != std::string::npos || result == "BigWin" || result == "ShowHelp" ||
          alsoAway.contains(result)) {
        away = true;
        return;
      }
      handBack(flowTotal);
    });
  }
  void handBack(double total, bool fromOtherGame = false) {
    auto old = screen->slotsMaths();
    pushStops(LOSING, NORMAL_SET);
    auto next = newMaths(old->balance());
    // Starting free spins draws fresh positions on the free-spin strips.
    if (old->freeSpins() > 0 && (!old->inFreeSpin() || fromOtherGame)) queueFreeSpinStart();
    configure(*next, old->gameLevel());
    // The flow carries the jackpots over to the next game's maths.
    const auto& jackpots = old->progressiveJackpots();
    for (std::size_t i = 0; i < jackpots.size(); ++i) next->updateProgressive(jackpots[i], 0, static_cast<std::int32_t>(i));
    follow(next);
    flowTotal = 0;
    screen->returnToGame(Money(total), std::any{}, next);
  }
};

}  // namespace vt::test
