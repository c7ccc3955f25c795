/*
 * Supplies the slot screen's fixed data: the rows for its buttons and meter windows and the
 * records for its text styles. Each accessor builds its table on the first call, in a
 * function-local static, and hands out a const reference, so callers share one copy that lasts
 * until the program shuts down. Rows are filled by position, so a change to the field order of a
 * row struct means reordering the values here too.
 */
#include "games/mainslots/MainSlotsLayout.h"

#include "slots/SlotButtonState.h"

namespace vt {

using S = SlotButtonState;
using K = MainSlotsLayout::WindowKind;

// Slot buttons in display order. Buttons whose pictures the catalogue lacks are not made.
const std::vector<MainSlotsLayout::ButtonRow>& MainSlotsLayout::slotButtons() {
  // Values run name, up, down, caption, captionSize, xOffset, yOffset, maxTWidth, x, y. HELP thus
  // has a size 12 caption offset by -3 and 36, a maxTWidth of 100, and stands at 22, 490.
  // Neighbouring numbers swapped by mistake would still compile.
  static const std::vector<ButtonRow> rows = {
      {S::SPIN, "spin", "altSpin", "", 0, 0, 0, 0, 684, 501},
      {S::LINES_UP, "LinesBtn", "altLinesBtn", "", 0, 0, 0, 0, 319, 453},
      {S::LINES_DOWN, "LinesDownButton", "altLLinesDownButton", "", 0, 0, 0, 0, 0, 0},
      {S::BET_DOWN, "StakeDownButton", "altStakeDownButton", "", 0, 0, 0, 0, 313, 534},
      {S::BET_UP, "StakeBtn", "altStakeBtn", "", 0, 0, 0, 0, 410, 534},
      {S::COLLECT, "CollectBtn", "altCollectBtn", "", 0, 0, 0, 0, 0, 0},
      {S::PAYTABLE, "PayTableBtn", "altPayTableBtn", "HELP", 12, 0, 36, 0, 57, 483},
      {S::HELP, "HelpButton", "altHelpButton", "MAP / HELP", 12, -3, 36, 100, 22, 490},
      {S::MENU, "MenuBtn", "altMenuBtn", "", 0, 0, 0, 0, 0, 0},
      {S::WEB_BTN, "InternetBtn", "altInternetBtn", "More Games", 16, 0, 1, 0, 68, 7},
      {S::MAX_BET, "MaxBetBtn", "altMaxBetBtn", "", 0, 0, 0, 0, 485, 453},
      {S::FREEBONUS, "FreeBonusButton", "altFreeBonusButton", "", 0, 0, 0, 0, 157, 501},
  };
  return rows;
}

// Meter windows in display order.
const std::vector<MainSlotsLayout::WindowRow>& MainSlotsLayout::meterWindows() {
  // Flags left off the end of a row take the header's defaults: showZeroDigits true,
  // noNegativeValues false, centred true. The stake area runs 100 px from 368 to 468, 4 px short
  // of the "+" face at 472. The kind is no unique key, as two rows are Progressive.
  static const std::vector<WindowRow> rows = {
      {K::Autoplay, "AutoPlayWindow", 12, 6, 0xAAFFAA, 14, 16, 16, 3, 0xCEFFCE, 0x00E800, 873, 460},
      // The balance and the win stand on the whole width of their faces (146 and 142 px, less 3 px
      // of rim each side), centred on them: the top level's largest win, $1,572,480,000,000.00,
      // reads at 13 px there, where the 124 px area from x 18 put it over the face's right rim.
      {K::Credit, "CreditWindow", 3, 16, 0xF5C623, 21, 140, 0, 1, 0x7F7F7F, 0xE8E8E8, 137, 439},
      {K::Message, "MessageWindow", 0, 2, 0xE10000, 21, 0, 0, 1, 0xA80000, 0xFF6A6A, 309, 418},
      {K::Lines, "LineWindow", 0, 2, 0xAAFFAA, 21, 0, 0, 1, 0x7F7F7F, 0xE8E8E8, 420, 471},
      // 100 px wide, not 65: the top level's stake of $1,000,000.00 shrunk into 65 px would stand 9 px
      // high; the "+" face beside it is drawn from x 472.
      {K::Stake, "BetPerLine", 0, 3, 0xAAFFAA, 21, 100, 28, 1, 0x7F7F7F, 0xE8E8E8, 368, 534},
      {K::TotalBet, "TotalBetWindow", 0, 3, 0xAAFFAA, 21, 96, 28, 1, 0x7F7F7F, 0xE8E8E8, 521, 534},
      {K::FixedWin, "FixedWinWindow", 3, 16, 0xF5C623, 21, 136, 0, 0, 0xFFFFFF, 0x000000, 668, 440, false, true},
      {K::Level, "GameLevelWindow", 0, 0, 0x7F7F7F, 1, 0, 0, 0, 0xFFFFFF, 0x000000, 39, 67},
      {K::FreeSpinsBar, "FreeSpinsBarWindow", 0, 0, 0x7F7F7F, 21, 0, 0, 0, 0xFFFFFF, 0x000000, 0, 0, true, false, false},
      {K::Progressive, "ProgressiveWindow", 14, 26, 0xF5C623, 21, 108, 0, 3, 0xFBE8A4, 0x9E7C07, 820, -12, false},
      {K::Progressive, "ProgressiveWindow2", 0, 0, 0xF5C623, 21, 0, 0, 0, 0xFFFFFF, 0x000000, 0, 0, false},
  };
  return rows;
}

const std::vector<MainSlotsLayout::WindowRow>& MainSlotsLayout::freeSpinWindows() {
  // The win meter passes false for showZeroDigits; the counter leaves the flag out and so keeps
  // the default, true.
  static const std::vector<WindowRow> rows = {
      {K::FixedFreeSpinWin, "FixedFSWinWindow", 0, 0, 0x7F7F7F, 21, 0, 0, 0, 0xFFFFFF, 0x000000, 0, 0, false},
      {K::FreeSpins, "FreeSpinsWindow", 0, 0, 0x7F7F7F, 21, 0, 0, 0, 0xFFFFFF, 0x000000, 0, 0},
  };
  return rows;
}

// The index must be 0 to 5. A negative one turns into a huge unsigned value in the cast, so at()
// throws std::out_of_range for it just as for 6.
const FontFxSettings& MainSlotsLayout::gameFont(int index) {
  // Holds just the values set per style; settings shared by the six styles are written once, in
  // the loop below.
  struct Row {
    double spacing, shadowDepth, shadowBlur;
    unsigned shadowColour, innerColour;
    double outLine;
    unsigned outLineColour;
    const char* font;
    bool bold;
    unsigned colour;
    double size, bevel;
    unsigned bevelHigh, bevelShadow;
  };
  // A row's position is its style number, so inserting or reordering rows restyles existing
  // callers. A seventh row needs a larger array size, while a missing one would leave a zeroed row
  // with a null font.
  static const Row rows[6] = {
      {0, 1, 0, 0x000000, 0x000000, 1, 0x000000, "Arial", true, 0xFFFFFF, 19, 0, 0xFFFFFF, 0x000000},
      {0, 4, 2, 0x000000, 0x000000, 1, 0x000000, "Arial Bold", true, 0xFFFFFF, 28, 0, 0xFFFFFF, 0x000000},
      {0, 0, 0, 0x000000, 0x000000, 0, 0x000000, "Arial", true, 0xF5C623, 21, 0, 0xFFFFFF, 0x000000},
      {-8, 1, 10, 0xFFB000, 0xFFB000, 1, 0xFFD000, "Arial Black", true, 0xFEFEFE, 120, 30, 0xFFB000, 0xA05000},
      {0, 2, 3, 0x000000, 0x000000, 0, 0x000000, "Arial Black", true, 0xFF0000, 24, 5, 0xFF9191, 0xA40000},
      {-2, 0, 1, 0xFFB000, 0xFFB000, 1, 0xFFD000, "Arial Black", false, 0xFEFEFE, 32, 2, 0xFFB000, 0xA05000},
  };
  // The lambda runs once, on the first call; it can read rows without a capture because rows is
  // static.
  static const std::vector<FontFxSettings> records = [] {
    std::vector<FontFxSettings> out;
    for (const Row& r : rows)
      out.push_back(FontFxSettings{{"Spacing", r.spacing}, {"Thickness", 0}, {"leading", 0},
                                   {"DropShadowDepth", r.shadowDepth}, {"DropShadowBlur", r.shadowBlur},
                                   {"DropShadowColor", r.shadowColour}, {"DropShadowTransparency", 1},
                                   {"InnerOutLineSize", 0}, {"InnerOutLineColor", r.innerColour},
                                   {"OutLineSize", r.outLine}, {"OutLineColor", r.outLineColour},
                                   {"font", r.font}, {"Bold", r.bold}, {"Italic", false}, {"EmbedFont", true},
                                   {"colour", r.colour}, {"fontSize", r.size}, {"BevelSize", r.bevel},
                                   {"BevelHighLightColor", r.bevelHigh}, {"BevelShadowColor", r.bevelShadow}});
    return out;
  }();
  return records.at(static_cast<std::size_t>(index));
}

// Unlike the gameFont records, this one has no font, colour, fontSize or bevel keys; WindowRow
// carries a colour, size and bevel of its own.
const FontFxSettings& MainSlotsLayout::windowTextEffects() {
  static const FontFxSettings record{{"Spacing", 0},          {"Thickness", 0},          {"DropShadowDepth", 0},
                                     {"DropShadowBlur", 0},   {"DropShadowColor", 0},    {"DropShadowTransparency", 1},
                                     {"OutLineSize", 0},      {"OutLineColor", 0x7F7F7F}, {"InnerOutLineSize", 0},
                                     {"InnerOutLineColor", 0x7F7F7F}};
  return record;
}

}  // namespace vt
