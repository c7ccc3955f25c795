#pragma once
// A gamble on the virtual clock: the screen's own catalogue (every picture and sound the application
// lists for it), a scripted deal of the cards, the screen on a stage, and the reports it makes. The
// report is answered as the application answers it: the screen leaves the stage and is disposed
// before the report returns.
#include <memory>
#include <string>
#include <vector>

#include "app/events/GameFinishedEvent.h"
#include "app/money/MoneyFormatting.h"
#include "assets/AssetManifest.h"
#include "games/SubAdvancedPick3Maths.h"
#include "games/pick3/SubAdvancedPick3.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "superpick/PickItemFixture.h"
#include "superpick/ScriptedShuffle.h"

namespace vt::test {

class GambleFixture : public PickItemFixture {
 public:
  static inline const std::vector<std::int32_t> DECK = {-1, 2, -1, 2, -1, 2, -1, 2, -1, 2};
  static constexpr double BALANCE = 100000;

  GambleFixture() {
    _prefix = MoneyFormatting::prefix();
    MoneyFormatting::setPrefix("$");
    assets->game = SubAdvancedPick3::GAMENAME;
    Millis length = 1000;
    for (const ManifestEntry& entry : AssetManifest::catalogue()) {
      if (entry.game != SubAdvancedPick3::GAMENAME) continue;
      if (entry.kind() == AssetKind::Sound) sounds[entry.name] = length, assets->sounds[entry.name] = length++;
      if (entry.kind() == AssetKind::Picture) assets->picture(entry.name, sizeOf(entry.name).first, sizeOf(entry.name).second);
    }
  }
  ~GambleFixture() override {
    if (screen) screen->dispose();
    MoneyFormatting::setPrefix(_prefix);
  }

  // The four cards dealt, in card order, and the stake in cents.
  template <class Maths = SubAdvancedPick3Maths>
  void deal(const std::vector<std::int32_t>& cards, double stake) {
    auto script = std::make_shared<ScriptedRandom>(std::vector<double>{});
    vt::testing::scriptShuffle(*script, DECK, cards);
    {
      ScopedRandom scripted(script);
      maths = std::make_shared<Maths>(Money(BALANCE), Money(stake));
    }
    maths->addEventListener(GameFinishedEvent::GAME_FINISHED, [this](Event& e) {
      reports.push_back(static_cast<GameFinishedEvent&>(e));
      reportedAt = sched.now();
      // The application leaves the gamble for the slot game inside the report.
      stage->removeChild(screen);
      screen->dispose();
      screen.reset();
    });
    screen = std::make_shared<SubAdvancedPick3>(assets, maths, Money(stake));
  }
  // Shows the screen and waits for the play to start.
  void start() {
    stage->addChild(screen);
    sched.advance(SubAdvancedPick3::START_UP_DELAY + 50);
  }
  void touchCard(int n) {
    MouseEvent click(MouseEvent::CLICK, 0, 0);
    screen->items().at(static_cast<std::size_t>(n))->dispatchEvent(click);
  }
  void pressCollect() {
    MouseEvent click(MouseEvent::CLICK, 40, 510);
    screen->collectButton()->dispatchEvent(click);
  }
  std::string finalText() const { return screen->finalWinWindow()->text().toString(); }
  std::string bonusWinText() const { return screen->bonusWinWindow()->text().toString(); }
  bool played(const std::string& soundName) const {
    for (const RecordingMixer::Play& p : mixer.plays) {
      if (p.length == sounds.at(soundName)) return true;
    }
    return false;
  }

  std::shared_ptr<TestCatalogue> assets = std::make_shared<TestCatalogue>("TestPicks");
  std::map<std::string, Millis> sounds;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  ScopedRandom steady{std::make_shared<SeededRandom>(17)};
  std::shared_ptr<SubAdvancedPick3Maths> maths;
  std::shared_ptr<SubAdvancedPick3> screen;
  std::vector<GameFinishedEvent> reports;
  Millis reportedAt = -1;

 private:
  std::string _prefix;
  static std::pair<int, int> sizeOf(const std::string& name) {
    if (name.find("Image") != std::string::npos) return {180, 258};
    if (name == "Background") return {960, 576};
    if (name == "FinalWinWindow") return {624, 394};
    if (name == "WinningsWindow") return {180, 100};
    if (name.find("CollectWinBtn") != std::string::npos) return {150, 60};
    return {680, 140};
  }
};

}  // namespace vt::test
