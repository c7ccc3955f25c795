// The effect slots' rows against the table file typed in beside this test, field by field: every
// backdrop and foreground slot's placement, label, value window, trigger, layer, timing and symbol
// binding, every record of every chain, and the trigger and value-window codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "games/effectslots/EffectSlotTables.h"
#include "machine/TableFile.h"

namespace vt {
namespace {

using test::TableFile;
using test::TableRow;
using Fields = std::map<std::string, std::string>;

const TableFile& tables() {
  static const TableFile file(std::filesystem::path(VT_TEST_SOURCE_DIR) / "effectslots" / "data" / "effect-slots.txt");
  return file;
}

std::string text(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, v == std::floor(v) && std::abs(v) < 1e18 ? "%.0f" : "%g", v);
  return buffer;
}
// A number of the file ("0xFF00FF", "-265", "-") in the form text() gives.
std::string number(const std::string& v) {
  if (v == "-") return "none";
  return text(v.starts_with("0x") ? double(std::stoull(v, nullptr, 16)) : std::stod(v));
}
std::vector<std::string> pair(const std::string& v) {
  const auto comma = v.find(',');
  return {number(v.substr(0, comma)), number(v.substr(comma + 1))};
}

// A slot's fields as the file names them, from the slot defaults when the file says nothing.
Fields expectedSlot(const std::vector<std::string>& given) {
  Fields f = {{"x", "0"},          {"y", "0"},           {"width", "0"},        {"height", "0"},
              {"nominal", "0"},    {"centerOrigin", "0"}, {"label", ""},          {"labelSize", "0"},
              {"labelCenter", "0"}, {"labelOffsetX", "0"}, {"labelOffsetY", "0"}, {"labelMaxX", "0"},
              {"labelMaxY", "0"},  {"labelFont", "0"},    {"dvSizeX", "0"},       {"dvSizeY", "0"},
              {"dvOffsetX", "0"},  {"dvOffsetY", "0"},    {"dvFont", "0"},        {"dvFontSize", "0"},
              {"trigger", "0"},    {"value", "none"},     {"template", ""},       {"steps", "0"},
              {"period", "0"},     {"below", "0"},        {"inside", "0"},        {"playMode", "ALL"},
              {"dim", "0"},        {"visible", "1"},      {"repeat", "0"},        {"delay", "0"},
              {"symbol", "0"},     {"reel", "none"},      {"posEnd", "1"},        {"posStart", "1"},
              {"minOnReel", "0"}};
  const std::map<std::string, std::pair<std::string, std::string>> pairs = {
      {"labelOffset", {"labelOffsetX", "labelOffsetY"}},
      {"labelMax", {"labelMaxX", "labelMaxY"}},
      {"dvSize", {"dvSizeX", "dvSizeY"}},
      {"dvOffset", {"dvOffsetX", "dvOffsetY"}}};
  for (const std::string& word : given) {
    const auto eq = word.find('=');
    const std::string name = word.substr(0, eq), value = word.substr(eq + 1);
    if (const auto p = pairs.find(name); p != pairs.end()) {
      const auto xy = pair(value);
      f[p->second.first] = xy[0];
      f[p->second.second] = xy[1];
    } else if (name == "label" || name == "template" || name == "playMode") {
      f[name] = value;
    } else if (value == "?") {
      f.erase(name);
    } else {
      EXPECT_TRUE(f.contains(name)) << "unknown field " << name;
      f[name] = number(value);
    }
  }
  return f;
}

Fields actualSlot(const EffectSlotSettings& s) {
  const EffectSlotPosition& p = s.position;
  return {{"x", text(p.xPos)},
          {"y", text(p.yPos)},
          {"width", text(p.width)},
          {"height", text(p.height)},
          {"nominal", text(p.nominalScaling)},
          {"centerOrigin", text(p.centerOrigin)},
          {"label", p.labelText},
          {"labelSize", text(p.labelFontSize)},
          {"labelCenter", text(p.labelCenter)},
          {"labelOffsetX", text(p.labelTextOffsetX)},
          {"labelOffsetY", text(p.labelTextOffsetY)},
          {"labelMaxX", text(p.labelMaxTextScaleX)},
          {"labelMaxY", text(p.labelMaxTextScaleY)},
          {"labelFont", text(static_cast<int>(p.labelFont))},
          {"dvSizeX", text(p.dvTextSizeX)},
          {"dvSizeY", text(p.dvTextSizeY)},
          {"dvOffsetX", text(p.dvTextOffsetX)},
          {"dvOffsetY", text(p.dvTextOffsetY)},
          {"dvFont", text(static_cast<int>(p.dvFont))},
          {"dvFontSize", text(p.dvFontSize)},
          {"trigger", text(s.trigger)},
          {"value", s.valueShowType ? text(*s.valueShowType) : "none"},
          {"template", s.valueTemplate},
          {"steps", text(s.valueNumSteps)},
          {"period", text(s.valueStepPeriod)},
          {"below", text(s.belowButtons)},
          {"inside", text(s.insideReelLayer)},
          {"playMode", s.playMode},
          {"dim", text(s.dimBackground)},
          {"visible", text(s.visibleAtRest)},
          {"repeat", text(double(s.repeat))},
          {"delay", text(double(s.delay))},
          {"symbol", text(s.symbolFx.symbolNumber)},
          {"reel", s.symbolFx.reelNumber ? text(*s.symbolFx.reelNumber) : "none"},
          {"posEnd", text(s.symbolFx.useSymbolPos4End)},
          {"posStart", text(s.symbolFx.useSymbolPos4Start)},
          {"minOnReel", text(s.symbolFx.minNumOnReel)}};
}

// One chain record in the file's column order, with its rarer fields after.
std::vector<std::string> recordOf(const EffectRecord& r) {
  return {r.effect,
          text(r.duration),
          text(r.strength),
          r.easing,
          r.during,
          r.after,
          text(r.startX),
          text(r.startY),
          text(r.endX),
          text(r.endY),
          text(r.sizeX),
          text(r.sizeY),
          text(r.color),
          "pl=" + text(r.pLocationX) + "," + text(r.pLocationY),
          r.reverse ? "reverse" : "forward",
          "view=" + text(r.startView.x) + "," + text(r.startView.y) + "," + text(r.startView.width) + "," +
              text(r.startView.height),
          "function=" + r.effectFunction};
}

std::vector<std::string> expectedRecord(const std::string& kind, const std::vector<std::string>& v) {
  if (kind == "call")
    return {"specialFunctionEffect ", number(v.at(0)), "0", "", "", "", "0", "0", "0", "0", "0", "0", "0",
            "pl=0,0", "forward", "view=0,0,0,0", "function=" + v.at(1)};
  const auto start = pair(v.at(6)), end = pair(v.at(7)), size = pair(v.at(8));
  std::vector<std::string> r = {v.at(0), number(v.at(1)), number(v.at(2)), v.at(3), v.at(4), v.at(5), start[0],
                                start[1], end[0],  end[1],  size[0], size[1], number(v.at(9)), "pl=0,0",
                                "forward", "view=0,0,0,0", "function="};
  for (std::size_t i = 10; i < v.size(); ++i) {
    if (v[i] == "reverse") {
      r[14] = "reverse";
    } else if (v[i].starts_with("pl=")) {
      const auto xy = pair(v[i].substr(3));
      r[13] = "pl=" + xy[0] + "," + xy[1];
    } else if (v[i].starts_with("view=")) {
      std::string view = "view=";
      std::size_t from = 5;
      for (int part = 0; part < 4; ++part) {
        const auto comma = v[i].find(',', from);
        view += (part ? "," : "") + number(v[i].substr(from, comma - from));
        from = comma + 1;
      }
      r[15] = view;
    } else {
      ADD_FAILURE() << "unknown record option " << v[i];
    }
  }
  return r;
}

const std::vector<EffectSlotSettings>& rowsOf(const std::string& layer) {
  return layer == "back" ? backDropSlotRows() : foreGroundSlotRows();
}

TEST(EffectSlotRows, EverySlotsFields) {
  std::map<std::string, int> listed;
  for (const TableRow& row : tables().rows("slot")) {
    const std::string& layer = row.keys.at(0);
    for (std::size_t k = 1; k < row.keys.size(); ++k) {
      const int slot = row.key(k);
      ++listed[layer];
      ASSERT_LT(static_cast<std::size_t>(slot), rowsOf(layer).size()) << layer << " " << slot;
      const Fields expected = expectedSlot(row.values);
      const Fields actual = actualSlot(rowsOf(layer)[static_cast<std::size_t>(slot)]);
      for (const auto& [name, value] : expected)
        EXPECT_EQ(actual.at(name), value) << layer << " slot " << slot << " field " << name;
    }
  }
  EXPECT_EQ(listed["back"], 30);
  EXPECT_EQ(listed["fore"], 70);
  EXPECT_EQ(backDropSlotRows().size(), 30u);
  EXPECT_EQ(foreGroundSlotRows().size(), 70u);
}

TEST(EffectSlotRows, EveryChainRecord) {
  std::map<std::pair<std::string, int>, std::vector<std::vector<std::string>>> chains;
  for (const std::string kind : {"rec", "call"})
    for (const TableRow& row : tables().rows(kind))
      chains[{row.keys.at(0), row.key(1)}].push_back(expectedRecord(kind, row.values));
  // A slot's records are all "rec" rows or one "call" row, so reading the kinds apart keeps order.
  for (const std::string layer : {"back", "fore"}) {
    const auto& rows = rowsOf(layer);
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
      const auto it = chains.find({layer, static_cast<int>(slot)});
      const std::vector<std::vector<std::string>> expected = it == chains.end() ? decltype(expected){} : it->second;
      const auto& chain = rows[slot].chain;
      ASSERT_EQ(chain.size(), expected.size()) << layer << " slot " << slot << ": records";
      for (std::size_t r = 0; r < chain.size(); ++r)
        EXPECT_EQ(recordOf(chain[r]), expected[r]) << layer << " slot " << slot << " record " << r + 1;
    }
  }
}

TEST(EffectSlotRows, TriggerAndValueWindowCodes) {
  using T = SlotFxTrigger;
  using V = ValueShowType;
  const std::map<std::string, int> codes = {
      {"GAMESTART", T::GAMESTART},
      {"NO_TRIGGER", T::NO_TRIGGER},
      {"FIXED_PERIOD", T::FIXED_PERIOD},
      {"RANDOM_PERIOD", T::RANDOM_PERIOD},
      {"ANY_WIN", T::ANY_WIN},
      {"BIG_WIN", T::BIG_WIN},
      {"RANDOM_LOSE", T::RANDOM_LOSE},
      {"SPIN", T::SPIN},
      {"FREE_SPINS", T::FREE_SPINS},
      {"FREE_SPIN_WIN", T::FREE_SPIN_WIN},
      {"SCATTER_WIN", T::SCATTER_WIN},
      {"BONUS_GAME", T::BONUS_GAME},
      {"COLLECT_WIN", T::COLLECT_WIN},
      {"COLLECTABLES", T::COLLECTABLES},
      {"START_FS_SCATTER_MULT", T::START_FS_SCATTER_MULT},
      {"REELHOLD_WILD", T::REELHOLD_WILD},
      {"REELHOLD_SCATTER", T::REELHOLD_SCATTER},
      {"FREESPIN_ENDBONUS", T::FREESPIN_ENDBONUS},
      {"SCATTER_SYMBOL_WIN", T::SCATTER_SYMBOL_WIN},
      {"BONUS_SYMBOL_WIN", T::BONUS_SYMBOL_WIN},
      {"JACKPOT_SYMBOL_WIN", T::JACKPOT_SYMBOL_WIN},
      {"SELECTED_SYMBOL_AFTER_SPIN", T::SELECTED_SYMBOL_AFTER_SPIN},
      {"SELECTED_SYMBOL_DURING_SPIN", T::SELECTED_SYMBOL_DURING_SPIN},
      {"BIG_TOTAL_BET", T::BIG_TOTAL_BET},
      {"SMALL_TOTAL_BET", T::SMALL_TOTAL_BET},
      {"MAX_LINES", T::MAX_LINES},
      {"FREE_SPINS_RETRIGGER", T::FREE_SPINS_RETRIGGER},
      {"FREE_SPINS_END", T::FREE_SPINS_END},
      {"EACH_FREE_SPIN", T::EACH_FREE_SPIN},
      {"MAX_LINE_RUN", T::MAX_LINE_RUN},
      {"FS_WIN_MULTIPLIER_CHANGE", T::FS_WIN_MULTIPLIER_CHANGE},
      {"START_NORMAL_STICKY", T::START_NORMAL_STICKY},
      {"END_STICKY", T::END_STICKY},
      {"PROGRESSIVE_TRIGGERED", T::PROGRESSIVE_TRIGGERED},
      {"SYMBOL_DURING_SPIN_DELAYED", T::SYMBOL_DURING_SPIN_DELAYED},
      {"HIDDEN_SYM_REVEAL", T::HIDDEN_SYM_REVEAL},
      {"STICKY_SYM_REVEAL", T::STICKY_SYM_REVEAL},
      {"ANY_NORMAL_WIN", T::ANY_NORMAL_WIN},
      {"BEFORE_ANY_WIN", T::BEFORE_ANY_WIN},
      {"BEFORE_ANY_NORMAL_WIN", T::BEFORE_ANY_NORMAL_WIN},
      {"BEFORE_FREE_SPIN_WIN", T::BEFORE_FREE_SPIN_WIN},
      {"BIG_WIN_AFTER_GAME_END", T::BIG_WIN_AFTER_GAME_END},
      {"WIN_AFTER_GAME_END", T::WIN_AFTER_GAME_END},
      {"HUGE_WIN_AFTER_GAME_END", T::HUGE_WIN_AFTER_GAME_END},
      {"MEGA_WIN_AFTER_GAME_END", T::MEGA_WIN_AFTER_GAME_END},
      {"AFTER_EACH_FREE_SPIN", T::AFTER_EACH_FREE_SPIN},
      {"MAX_LINE_RUN_1", T::MAX_LINE_RUN_1},
      {"MAX_LINE_RUN_N", T::MAX_LINE_RUN_N},
      {"ANY_HIDDEN_SYMBOLS_AFTER_SPIN", T::ANY_HIDDEN_SYMBOLS_AFTER_SPIN},
      {"FREE_BONUS", T::FREE_BONUS},
      {"LEVEL_CHANGE", T::LEVEL_CHANGE},
      {"SHOW_WIN_VALUE", V::SHOW_WIN_VALUE},
      {"SHOW_FREESPINS_AWARDED", V::SHOW_FREESPINS_AWARDED},
      {"SHOW_FREESPINS_END_WIN", V::SHOW_FREESPINS_END_WIN},
      {"SHOW_FS_MULTIPLER_VALUE", V::SHOW_FS_MULTIPLER_VALUE},
      {"SHOW_FS_SCAT_MULTIPLER_VALUE", V::SHOW_FS_SCAT_MULTIPLER_VALUE},
      {"SHOW_WILD_MULTIPLER_VALUE", V::SHOW_WILD_MULTIPLER_VALUE},
      {"SHOW_EXTRA_FREESPINS_AWARDED", V::SHOW_EXTRA_FREESPINS_AWARDED},
      {"SHOW_NUMBER_OF_MAX_LINE_RUN_WINS", V::SHOW_NUMBER_OF_MAX_LINE_RUN_WINS},
      {"SHOW_FREESPINS_AWARDED_BONUSWIN", V::SHOW_FREESPINS_AWARDED_BONUSWIN},
      {"SHOW_GAME_LEVEL_DESCRIPTION", V::SHOW_GAME_LEVEL_DESCRIPTION},
      {"SHOW_GENERIC_GAME_LEVEL_DESCRIPTION", V::SHOW_GENERIC_GAME_LEVEL_DESCRIPTION},
      {"FREE_BONUS_COINS", V::FREE_BONUS_COINS},
      {"GAME_LEVEL_VALUE", V::GAME_LEVEL_VALUE},
  };
  std::size_t checked = 0;
  for (const std::string kind : {"trigger", "valuetype"})
    for (const TableRow& row : tables().rows(kind)) {
      ASSERT_TRUE(codes.contains(row.keys.at(0))) << row.keys.at(0);
      EXPECT_EQ(codes.at(row.keys.at(0)), row.number(0)) << row.keys.at(0);
      ++checked;
    }
  EXPECT_EQ(checked, codes.size());
  EXPECT_EQ(T::LAST, T::LEVEL_CHANGE);
}

}  // namespace
}  // namespace vt
