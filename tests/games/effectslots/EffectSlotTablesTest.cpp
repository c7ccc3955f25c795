// The slot tables against facts stated apart from the rows themselves: the chain lengths the
// round waits for, the repeat and delay of every chained slot, and the catalogue's assets.
#include <gtest/gtest.h>

#include <set>

#include "assets/AssetManifest.h"
#include "effects/EffectParams.h"
#include "games/effectslots/EffectSlotTables.h"
#include "platform/core/Scheduler.h"

namespace vt {
namespace {

double chainTotal(const EffectSlotSettings& row) {
  TweenStageListPtr chain;
  for (const EffectRecord& record : row.chain) chain = EffectParams::Get(record.toSettings(), chain);
  return chain ? EffectParams::getEffectsDuration(*chain) : 0;
}

struct Timing {
  bool backdrop;
  int slot;
  double total;  // the chain's stages, 1 ms per closing stage
  Millis repeat;
  Millis delay;
};

// Lengths worked out from the effect accounts (a duration of 0 plays 1000 ms; an after text adds a
// 1 ms stage), repeats and delays from the repeat-and-delay list of the chained slots.
const Timing TIMINGS[] = {
    {true, 1, 1000000500, 0, 0},       {false, 0, 1001, 0, 0},          {false, 1, 6002, 20000, 13000},
    {false, 2, 2750, 40000, 17000},    {false, 3, 10000000000000, 0, 0}, {false, 4, 4001, 30000, 15000},
    {false, 5, 1051, 0, 0},            {false, 6, 801, 0, 0},           {false, 7, 1001, 0, 0},
    {false, 8, 1000000501, 0, 0},      {false, 10, 10000000499, 0, 0},  {false, 11, 2451, 0, 0},
    {false, 12, 2451, 0, 500},         {false, 13, 3501, 0, 500},       {false, 14, 2001, 0, 0},
    {false, 18, 3501, 0, 1500},        {false, 19, 3501, 0, 1500},      {false, 21, 1801, 0, 0},
    {false, 22, 1001, 0, 500},         {false, 23, 1001, 0, 700},       {false, 24, 1001, 0, 900},
    {false, 25, 2000, 0, 0},           {false, 26, 3001, 0, 0},         {false, 27, 5001, 0, 0},
    {false, 30, 6001, 0, 0},           {false, 31, 6001, 0, 0},         {false, 32, 6000, 0, 0},
    {false, 33, 6000, 0, 0},           {false, 34, 5500, 0, 500},       {false, 35, 6001, 0, 0},
    {false, 36, 6000, 0, 0},           {false, 40, 3251, 0, 0},         {false, 41, 2751, 0, 250},
    {false, 42, 2751, 0, 250},         {false, 43, 3001, 0, 250},       {false, 44, 2751, 0, 500},
    {false, 45, 2501, 0, 750},         {false, 46, 2251, 0, 1000},      {false, 50, 4501, 0, 500},
    {false, 51, 501, 0, 0},            {false, 52, 4751, 0, 250},       {false, 53, 0, 0, 5000},
};

TEST(EffectSlotTables, EveryChainedSlotHasItsLengthRepeatAndDelay) {
  VirtualScheduler sched;
  std::set<std::pair<bool, int>> listed;
  for (const Timing& t : TIMINGS) {
    SCOPED_TRACE((t.backdrop ? "backdrop " : "foreground ") + std::to_string(t.slot));
    const auto& rows = t.backdrop ? backDropSlotRows() : foreGroundSlotRows();
    const EffectSlotSettings& row = rows.at(static_cast<std::size_t>(t.slot));
    EXPECT_DOUBLE_EQ(chainTotal(row), t.total);
    EXPECT_EQ(row.repeat, t.repeat);
    EXPECT_EQ(row.delay, t.delay);
    listed.insert({t.backdrop, t.slot});
  }
  // No other slot has a chain.
  for (bool backdrop : {true, false}) {
    const auto& rows = backdrop ? backDropSlotRows() : foreGroundSlotRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(!rows[i].chain.empty(), listed.contains({backdrop, static_cast<int>(i)})) << backdrop << " " << i;
  }
}

TEST(EffectSlotTables, RowsHoldKnownCodesAndTheTablesTheirSlotCounts) {
  ASSERT_EQ(backDropSlotRows().size(), 30u);
  ASSERT_EQ(foreGroundSlotRows().size(), 70u);
  for (const auto* rows : {&backDropSlotRows(), &foreGroundSlotRows()}) {
    for (const EffectSlotSettings& row : *rows) {
      EXPECT_GE(row.trigger, 0);
      EXPECT_LE(row.trigger, SlotFxTrigger::LAST);
      if (row.valueShowType) {
        EXPECT_TRUE(*row.valueShowType >= 1 && *row.valueShowType <= 13);
      }
      EXPECT_TRUE(row.playMode == "ALL");
    }
  }
  for (const EffectSlotSettings& row : backDropSlotRows()) {
    EXPECT_FALSE(row.dimBackground || row.belowButtons || row.insideReelLayer);
    EXPECT_FALSE(SlotFxTrigger::isSymbolBound(row.trigger));
  }
  // Only the free-spins-end panel and the level-up clip dim the screen.
  std::vector<int> dimming;
  for (std::size_t i = 0; i < foreGroundSlotRows().size(); ++i)
    if (foreGroundSlotRows()[i].dimBackground) dimming.push_back(static_cast<int>(i));
  EXPECT_EQ(dimming, (std::vector<int>{27, 50}));
}

// Every slot that plays has its picture (or, bound to a symbol, its fifteen cell pictures) in the
// application's catalogue, and every slot sound the catalogue holds belongs to a slot.
TEST(EffectSlotTables, EveryPlayingSlotFindsItsPicturesInTheCatalogue) {
  std::set<std::string> visuals, sounds;
  for (const ManifestEntry& entry : AssetManifest::catalogue()) {
    if (entry.game != "MainSlots") continue;
    (entry.kind() == AssetKind::Sound ? sounds : visuals).insert(entry.name);
  }
  const auto has = [&visuals](const std::string& name) { return visuals.contains(name); };
  for (bool backdrop : {true, false}) {
    const auto& rows = backdrop ? backDropSlotRows() : foreGroundSlotRows();
    const std::string prefix = backdrop ? "BackDrops" : "Foreground";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].chain.empty()) continue;
      const std::string name = prefix + std::to_string(i);
      if (!SlotFxTrigger::isSymbolBound(rows[i].trigger)) {
        EXPECT_TRUE(has(name)) << name;
        continue;
      }
      for (int cell = 0; cell < 15; ++cell) EXPECT_TRUE(has(name + "-" + std::to_string(cell))) << name << "-" << cell;
    }
  }
  for (int i = 0; i < 70; ++i) {
    const std::string sound = "ForeSound" + std::to_string(i);
    if (!sounds.contains(sound) || i == 15 || i == 16) continue;
    EXPECT_FALSE(foreGroundSlotRows()[static_cast<std::size_t>(i)].chain.empty()) << sound;
  }
}

}  // namespace
}  // namespace vt
