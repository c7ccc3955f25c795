#pragma once
// The 'ZUV OVOD URO' screen on a virtual clock: this game's pictures and sounds in a small
// catalogue, a mixer that records what plays, a scripted random source that deals the prizes, and
// a record of the result the screen reports.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/events/GameFinishedEvent.h"
#include "games/SubAdvancedPick2Maths.h"
#include "games/pick2/SubAdvancedPick2.h"
#include "platform/core/FatalError.h"
#include "platform/core/Random.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "superpick/PickItemFixture.h"
#include "superpick/ScriptedShuffle.h"

namespace vt::test {

// The lengths that tell this game's sounds apart in the mixer's record.
struct ZuvSounds {
  static constexpr Millis LOSE = 1001, WIN = 1002, MUSIC = 60000, BONUS_WIN = 1004, BACK4 = 1005, BACK6 = 1006,
                          FORE3 = 1007;
};

// This game's catalogue: every picture at the size its effects are drawn for.
inline void fillZuvCatalogue(TestCatalogue& c) {
  c.game = SubAdvancedPick2::GAMENAME;
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    c.pictures["IdleImage" + n] = TestCatalogue::pixels(72, 180);
    c.pictures["SelectedImage" + n] = TestCatalogue::pixels(72, 180);
    c.pictures["WinImage" + n] = TestCatalogue::pixels(164, 454);
    c.pictures["LoseImage" + n] = TestCatalogue::pixels(197, 442);
  }
  c.pictures["Background"] = TestCatalogue::pixels(960, 576);
  c.pictures["RevealBtn"] = c.pictures["altRevealBtn"] = TestCatalogue::pixels(64, 64);
  c.pictures["FinalWinWindow"] = TestCatalogue::pixels(624, 394);
  c.pictures["WinningsWindow"] = TestCatalogue::pixels(122, 38);
  c.pictures["PicksLeft"] = TestCatalogue::pixels(60, 38);
  c.pictures["PickCaptionGraphic"] = TestCatalogue::pixels(120, 30);
  c.pictures["BackDrops0"] = TestCatalogue::pixels(960, 270);
  c.pictures["BackDrops1"] = c.pictures["BackDrops4"] = c.pictures["BackDrops5"] = TestCatalogue::pixels(960, 576);
  c.pictures["BackDrops6"] = TestCatalogue::pixels(197, 442);
  const std::pair<int, int> fore[] = {{148, 282}, {268, 209}, {73, 259},  {148, 282}, {73, 259},
                                      {134, 283}, {134, 283}, {120, 188}, {120, 188}, {456, 151},
                                      {150, 40},  {150, 40},  {80, 30}};
  for (int i = 0; i < 13; ++i) c.picture("Foreground" + std::to_string(i), fore[i].first, fore[i].second);
  c.sounds = {{"LoseSound", ZuvSounds::LOSE},        {"WinSound", ZuvSounds::WIN},
              {"BackgroundMusic", ZuvSounds::MUSIC}, {"BonusWinSound", ZuvSounds::BONUS_WIN},
              {"BackSound4", ZuvSounds::BACK4},      {"BackSound6", ZuvSounds::BACK6},
              {"ForeSound3", ZuvSounds::FORE3}};
}

// The scripted values while there are any, then a seeded engine: the effects draw numbers too (random
// paths), so only the draws a test pins down are scripted.
class ScriptedThenSeeded final : public Random {
 public:
  explicit ScriptedThenSeeded(std::shared_ptr<ScriptedRandom> scripted) : _scripted(std::move(scripted)) {}
  double next() override { return _scripted->remaining() > 0 ? _scripted->next() : _seeded.next(); }

 private:
  std::shared_ptr<ScriptedRandom> _scripted;
  SeededRandom _seeded{7};
};

class ZuvFixture : public PickItemFixture {
 public:
  static constexpr double STAKE = 90;

  ZuvFixture() { fillZuvCatalogue(*assets); }
  ~ZuvFixture() override {
    if (screen) screen->dispose();
  }

  // The maths with items 0 to 3 holding these prizes, and the screen built on it.
  void build(const std::vector<std::int32_t>& prizes = {0, 7, 0, 3}) {
    vt::testing::scriptShuffle<std::int32_t>(*random, {3, 0, 7, 0, 2}, prizes);
    maths = std::make_shared<SubAdvancedPick2Maths>(Money(20000), Money(STAKE));
    maths->addEventListener(GameFinishedEvent::GAME_FINISHED, [this](Event& e) {
      const auto& finished = e.as<GameFinishedEvent>();
      reported.push_back({finished.bonusWin().value(), finished.results(), sched.now()});
    });
    screen = std::make_shared<SubAdvancedPick2>(assets, maths, Money(STAKE));
    for (const auto& each : screen->items())
      each->addEventListener(SuperPickItem::ITEM_WINLOSE_END, [this](Event& e) {
        ended.push_back({e.as<SuperPickEvent>().itemNum(), sched.now()});
      });
  }
  // Built and shown, and play begun after the start delay.
  void buildAndStart(const std::vector<std::int32_t>& prizes = {0, 7, 0, 3}) {
    build(prizes);
    stage->addChild(screen);
    sched.advance(SubAdvancedPick2::START_DELAY);
  }

  SuperPickItem& item(int n) const { return *screen->items().at(static_cast<std::size_t>(n)); }
  std::vector<int> states() const {
    std::vector<int> out;
    for (const auto& each : screen->items()) out.push_back(each->State());
    return out;
  }
  // A player's touch on the item.
  void touch(int n) {
    MouseEvent click(MouseEvent::CLICK, 0, 0);
    item(n).dispatchEvent(click);
  }
  void pressReveal() {
    MouseEvent click(MouseEvent::CLICK, 0, 0);
    screen->revealButton()->dispatchEvent(click);
  }
  // Runs the clock until the item's result has ended; answers when that was.
  Millis settlePick(int n) {
    for (int i = 0; i < 400; ++i) {
      for (const auto& [num, at] : ended)
        if (num == n) return at;
      sched.advance(25);
    }
    ADD_FAILURE() << "item " << n << " never ended its result";
    return -1;
  }
  bool running(const PickLayers& layers, int i) const { return layers.tween(i) && layers.tween(i)->isRunning(); }
  std::vector<int> runningLayers(const PickLayers& layers) const {
    std::vector<int> out;
    for (int i = 0; i < PickLayers::NUM_LAYERS; ++i)
      if (running(layers, i)) out.push_back(i);
    return out;
  }
  int playsOf(Millis length) const {
    int n = 0;
    for (const auto& p : mixer.plays) n += p.length == length ? 1 : 0;
    return n;
  }
  std::string text(const MWindowPtr& window) const { return window->text().toString(); }

  struct Report {
    double win;
    std::string result;
    Millis at;
  };

  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>(std::vector<double>{});
  ScopedRandom scopedRandom{std::make_shared<ScriptedThenSeeded>(random)};
  std::shared_ptr<TestCatalogue> assets = std::make_shared<TestCatalogue>("TestPicks");
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::shared_ptr<SubAdvancedPick2Maths> maths;
  std::shared_ptr<SubAdvancedPick2> screen;
  std::vector<Report> reported;
  // Item number and time of every "win / lose ended".
  std::vector<std::pair<int, Millis>> ended;
};

}  // namespace vt::test
