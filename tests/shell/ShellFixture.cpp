#include "shell/ShellFixture.h"

#include <algorithm>

#include "app/flow/LiveAppMaths.h"
#include "app/log/Loging.h"
#include "platform/clip/ClipLoader.h"
#include "platform/text/NumberText.h"

namespace vt::shelltest {

std::string Journal::since(std::size_t mark) const {
  std::string text;
  for (std::size_t i = mark; i < entries.size(); ++i) {
    if (!text.empty()) text += "; ";
    text += entries[i];
  }
  return text;
}

FakeGame::FakeGame(std::string name, std::shared_ptr<GameMaths> maths, Money bonusAmount, Journal& journal)
    : GameBase(std::move(maths)), bonus(bonusAmount), _label(std::move(name)), _journal(journal) {
  _journal.add(_label + ".new(" + numberText(bonus.value()) + ")");
}

void FakeGame::returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) {
  _journal.add(_label + ".returnToGame(" + numberText(finalWin.value()) + ")");
  GameBase::returnToGame(finalWin, resultTable, std::move(maths));
}

void FakeGame::enableFreeBonusSelection(bool on) {
  freeBonusShown = on;
  _journal.add(_label + ".enableFreeBonusSelection(" + (on ? "true" : "false") + ")");
}

void FakeGame::dispose() {
  disposed = true;
  _journal.add(_label + ".dispose");
  GameBase::dispose();
}

void FakeGame::report(double win, const std::string& result, std::optional<double> bonusAmount, bool spin) {
  if (spin) maths()->dispatchEvent(Event(AppMaths::REQUEST_SPIN));
  std::optional<Money> stake;
  if (bonusAmount) stake = Money(*bonusAmount);
  maths()->gameResult(Money(win), result, {}, stake);
}

void FakeAssets::load() {
  if (!_initAt) return;
  Scheduler::current().schedule(*_initAt, [this] {
    if (_error)
      dispatchEvent(IOErrorEvent(*_error));
    else
      dispatchEvent(Event(INIT));
  });
}

namespace {
const std::vector<std::string> GAME_NAMES = {
    "MainSlots",         "SubAdvancedPick2",  "SubAdvancedPick3",  "SubSimpleScreen4",
    "SubSimpleScreen5",  "SubSimpleScreen6",  "SubSimpleScreen7",  "SubSimpleScreen8",
    "SubSimpleScreen9",  "SubSimpleScreen13", "SubSimpleScreen14", "SubSimpleScreen15"};
}  // namespace

ShellRig::ShellRig(ShellOptions opts) : options(std::move(opts)) {
  GameBase::setCurrentSoundLevel(1);  // process-wide: every test starts from the default
  store = std::make_shared<MemoryStore>(options.stored);
  ShellServices services;
  services.store = store;
  services.analytics = analytics;
  services.analyticsKey = "TESTKEY";
  services.stageBackgroundMode = options.stageBackgroundMode;
  services.makeAssets = [this] {
    assets = AssetEmbbeded::create<FakeAssets>(options.assetsInitAt, options.assetsError);
    return assets;
  };
  for (const auto& name : GAME_NAMES) {
    const bool fails = std::ranges::find(options.failingGames, name) != options.failingGames.end();
    services.games[name] = [this, name, fails](std::shared_ptr<IAssetAccess>, std::shared_ptr<GameMaths> maths,
                                               Money bonus) -> std::shared_ptr<GameBase> {
      if (fails) Loging::fail("Asked about unknown asset " + name + ":Background");
      auto game = std::make_shared<FakeGame>(name, std::move(maths), bonus, journal);
      if (auto own = options.ownStageBackgrounds.find(name); own != options.ownStageBackgrounds.end()) {
        game->setBackgroundImage(own->second);
        game->setUseThisBackGndOnStage(true);
      }
      games[name].push_back(game);
      return game;
    };
  }
  // Plain maths for the slot and pick games: the fake games report their results themselves.
  services.registerMaths = [](LiveAppMaths& app) {
    for (const char* name : {"MainSlots", "SubAdvancedPick2", "SubAdvancedPick3"})
      app.setMathsFactory(name, [](Money balance, Money) { return std::make_shared<GameMaths>(balance); });
  };
  main = std::make_shared<VantrelloMain>(std::move(services));
}

ShellRig::~ShellRig() {
  if (main && main->parent()) stage->removeChild(main);
}

void ShellRig::start() {
  guarded([&] { stage->addChild(main); });
  sched.settle();  // the translation file is read on the next tick
}

void ShellRig::startAndPlay() {
  start();
  sched.advance(VantrelloMain::MIN_SPLASH_MS);
}

FakeGame& ShellRig::current() const { return dynamic_cast<FakeGame&>(*main->currentGame()); }

FakeGame& ShellRig::game(const std::string& name) const { return *built(name); }

std::shared_ptr<FakeGame> ShellRig::built(const std::string& name) const {
  auto it = games.find(name);
  return it == games.end() || it->second.empty() ? nullptr : it->second.back();
}

std::vector<std::string> ShellRig::events() const {
  std::vector<std::string> out;
  for (const auto& call : analytics->calls()) {
    if (call.kind != "event") continue;
    std::string text = call.name + "{";
    bool first = true;
    for (const auto& [key, value] : call.params) {
      text += (first ? "" : ",") + key + "=" + value;
      first = false;
    }
    out.push_back(text + "}");
  }
  return out;
}

}  // namespace vt::shelltest
