#include "EffectSlotsFixture.h"

#include <algorithm>

#include "app/money/MoneyFormatting.h"

namespace vt::effectslots_test {

SlotAssets SlotAssets::machine() {
  SlotAssets a;
  const auto still = [&a](const std::string& name, double w, double h) { a.pictures[name] = {w, h}; };
  still("BackDrops0", 100, 100);
  still("BackDrops1", 960, 576);
  for (int i : {2, 3, 4}) still("BackDrops" + std::to_string(i), 80, 80);
  const std::map<int, Point> fore = {
      {0, {481, 57}},   {1, {481, 57}},   {2, {263, 418}},  {3, {117, 68}},   {4, {97, 324}},   {8, {134, 32}},
      {10, {477, 56}},  {11, {558, 511}}, {12, {397, 404}}, {13, {305, 370}}, {18, {960, 576}}, {19, {875, 214}},
      {21, {97, 324}},  {22, {50, 50}},   {23, {50, 50}},   {24, {50, 50}},   {25, {4, 4}},     {26, {517, 162}},
      {27, {624, 394}}, {30, {676, 376}}, {31, {527, 526}}, {32, {517, 162}}, {33, {960, 576}}, {34, {960, 576}},
      {36, {4, 4}},     {40, {676, 376}}, {41, {527, 526}}, {43, {960, 576}}, {44, {960, 576}}, {45, {960, 576}},
      {46, {960, 576}}, {51, {960, 576}}, {52, {960, 576}}, {53, {4, 4}}};
  for (const auto& [i, size] : fore) still("Foreground" + std::to_string(i), size.x, size.y);
  for (int cell = 0; cell < 15; ++cell) {
    still("Foreground5-" + std::to_string(cell), 110, 110);
    still("Foreground6-" + std::to_string(cell), 110, 110);
    still("Foreground7-" + std::to_string(cell), 124, 124);
  }
  a.clips = {{"Foreground14", {147, 440}}, {"Foreground35", {200, 200}}, {"Foreground42", {200, 200}},
             {"Foreground50", {760, 420}}};
  for (int i : {1, 5, 6, 7, 12, 13, 15, 16, 18, 22, 26, 27, 30, 40, 50})
    a.soundNames.insert("ForeSound" + std::to_string(i));
  return a;
}

std::map<std::string, int>& SupportCalls::counts() {
  static std::map<std::string, int> calls;
  return calls;
}

void SupportCalls::install() {
  for (const char* name : {"com.brevanox.vantrello.SupportGame.OnFreeBonus", "com.brevanox.vantrello.SupportGame.OnHugeWin",
                           "com.brevanox.vantrello.SupportGame.gameLevelDisplayTrigger"}) {
    auto& registry = EffectFunctionCallback::registry();
    if (registry.contains(name)) continue;
    registry.add(name, [name = std::string(name)](const std::string&, const DisplayObjectPtr&, MTween&) {
      ++counts()[name];
    });
  }
}

EffectSlotsFixture::EffectSlotsFixture() {
  sched.setFrameRate(30);
  _savedCurrency = MoneyFormatting::currCode();
  MoneyFormatting::setCurrCode("USD");
  GameSettings::GameSize = {960, 576};
  SupportCalls::install();
  SupportCalls::counts().clear();
  screen->addChild(std::make_shared<Shape>());  // the background picture
  reelSet->setX(142);
  reelSet->setY(57);
  reelSet->addChild(animationLayer);
  state.totalBet = Money(100);
  state.lines = 9;
  state.maxLines = 9;
}

EffectSlotsFixture::~EffectSlotsFixture() {
  _slots.reset();
  MSoundControl::dispose();
  GameSettings::GameSize = _savedSize;
  MoneyFormatting::setCurrCode(_savedCurrency);
}

EffectSlotHost EffectSlotsFixture::makeHost() {
  EffectSlotHost host;
  host.assets = &assets;
  host.screen = screen.get();
  for (std::size_t i = 0; i < host.fonts.size(); ++i)
    host.fonts[i] = FontFxSettings{{"font", "DejaVu Sans"}, {"fontSize", 19 + 4 * static_cast<int>(i)}, {"colour", 0xFFFFFF}};
  host.spinButtonIndex = [this] { return screen->getChildIndex(spinButton); };
  host.animationLayer = [this] { return animationLayer.get(); };
  host.reelSetPosition = [] { return Point{142, 57}; };
  host.reelPosition = [](int reel) { return Point{142 + REEL_X[reel], 57 + 7}; };
  host.symbolCells = [this](int symbol, int min, int max, bool all) {
    std::vector<int> cells;
    if (!all && idleSymbols.contains(symbol)) return cells;
    for (int row = 0; row < 3; ++row)
      for (int reel = std::max(min, 0); reel < max && reel < 5; ++reel)
        if (screenSymbols[static_cast<std::size_t>(row)][static_cast<std::size_t>(reel)] == symbol)
          cells.push_back(reel + 5 * row);
    return cells;
  };
  host.hiddenCells = [this](int min, int max) {
    std::vector<int> cells;
    for (int cell : hiddenCells)
      if (cell % 5 >= min && cell % 5 < max) cells.push_back(cell);
    return cells;
  };
  host.stickySymOn = [this](int symbol) { return stickySymbols.contains(symbol); };
  host.round = [this] { return state; };
  return host;
}

void EffectSlotsFixture::build(const std::vector<EffectSlotSettings>& back, const std::vector<EffectSlotSettings>& fore) {
  // A fresh screen each time, on the same sounds as the slots built before.
  _slots.reset();
  _slots = std::make_unique<MainSlotsEffectSlots>(makeHost(), back, fore);
  // The screen's order: background, backdrops, reel set, buttons, foreground.
  _slots->buildBackdrops();
  screen->addChild(reelSet);
  screen->addChild(spinButton);
  _slots->buildForeground();
}

int EffectSlotsFixture::soundStarts(const std::string& name) {
  return mixer.starts[assets.getSound("MainSlots", name).get()];
}

}  // namespace vt::effectslots_test
