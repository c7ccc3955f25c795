#include <array>

#include "slots/SlotButtonState.h"

namespace vt {

namespace {

// The columns of the enable tables, in the order of the rows' Y/N letters.
const std::array<const std::string*, 13> COLUMNS = {
    &SlotButtonState::SPIN,    &SlotButtonState::LINES_UP, &SlotButtonState::LINES_DOWN, &SlotButtonState::BET_UP,
    &SlotButtonState::BET_DOWN, &SlotButtonState::COLLECT, &SlotButtonState::PAYTABLE,   &SlotButtonState::HELP,
    &SlotButtonState::MAX_BET, &SlotButtonState::AUTOPLAY, &SlotButtonState::MENU,       &SlotButtonState::WEB_BTN,
    &SlotButtonState::FREEBONUS};

struct Row {
  const char* state;
  const char* flags;  // one Y (enabled) or N (disabled) per column
};

// Columns: Spin LinesUp LinesDown BetUp BetDown Collect PayTable Help MaxBet Autoplay Menu webBtn FreeBonus
constexpr Row NORMAL_ROWS[] = {
    {"GameNotActive",               "NNNNNNNNNNNNN"},
    {"BetweenBets",                 "YYYYYYYYYYYYY"},
    {"PendingHolds",                "YNNNNYYYNYYYY"},
    {"Spin",                        "NNNNNNNNNNNNN"},
    {"FreeSpin",                    "NNNNNNNNNNNNN"},
    {"StickySpin",                  "NNNNNNNNNNNNN"},
    {"ReelsFinished",               "NNNNNNNNNNNNN"},
    {"WinDisplaySkip",              "YNNNNNNNNNNNN"},
    {"FreeSpinWinDisplaySkip",      "YNNNNNNNNNNNN"},
    {"WaitingForGameEnd",           "NNNNNNNNNNNNN"},
    {"WaitingForGameEndWithSticky", "NNNNNNNNNNNNN"},
    {"CollectingFreeCoins",         "NNNNNNNNNNNNN"},
};

// While autoplay runs only the Autoplay button (which stops it) stays usable, and Spin only where
// it skips the win display.
constexpr Row AUTOPLAY_ROWS[] = {
    {"GameNotActive",               "NNNNNNNNNNNNN"},
    {"BetweenBets",                 "NNNNNNNNNYNNN"},
    {"PendingHolds",                "NNNNNNNNNYNNN"},
    {"Spin",                        "NNNNNNNNNYNNN"},
    {"FreeSpin",                    "NNNNNNNNNNNNN"},
    {"StickySpin",                  "NNNNNNNNNNNNN"},
    {"ReelsFinished",               "NNNNNNNNNYNNN"},
    {"WinDisplaySkip",              "YNNNNNNNNYNNN"},
    {"FreeSpinWinDisplaySkip",      "YNNNNNNNNNNNN"},
    {"WaitingForGameEnd",           "NNNNNNNNNYNNN"},
    {"WaitingForGameEndWithSticky", "NNNNNNNNNNNNN"},
    {"CollectingFreeCoins",         "NNNNNNNNNNNNN"},
};

template <std::size_t N>
SlotButtonState::EnableTable buildTable(const Row (&rows)[N]) {
  SlotButtonState::EnableTable table;
  for (const Row& row : rows)
    for (std::size_t c = 0; c < COLUMNS.size(); ++c) table[row.state][*COLUMNS[c]] = row.flags[c] == 'Y';
  return table;
}

// The blink rows; every flag starts false.
SlotButtonState::BlinkTable blinkTable() {
  const std::string& spin = SlotButtonState::SPIN;
  return {
      {"BetweenBets", {{spin, false}, {SlotButtonState::FREEBONUS, false}}},
      {"PendingHolds", {{spin, false}}},
      {"Spin", {{spin, false}}},
      {"FreeSpin", {{spin, false}}},
      {"WinDisplaySkip", {{spin, false}}},
      {"WaitingForGameEnd", {{spin, false}}},
  };
}

}  // namespace

const SlotButtonState::OffTable& SlotButtonState::ShortOfCreditStates() {
  // Between bets Spin starts a spin and Autoplay a series; in the other states Spin skips the win
  // display or hurries the reels, and the table has them off already.
  static const OffTable table = {
      {"BetweenBets", {SPIN, AUTOPLAY}},
      {"PendingHolds", {SPIN, AUTOPLAY}},
  };
  return table;
}

const SlotButtonState::EnableTable& SlotButtonState::States() {
  static const EnableTable table = buildTable(NORMAL_ROWS);
  return table;
}

const SlotButtonState::EnableTable& SlotButtonState::AutoplayStates() {
  static const EnableTable table = buildTable(AUTOPLAY_ROWS);
  return table;
}

SlotButtonState::BlinkTable& SlotButtonState::FlashStates() {
  static BlinkTable table = blinkTable();
  return table;
}

SlotButtonState::BlinkTable& SlotButtonState::AutoplayFlashStates() {
  static BlinkTable table = blinkTable();
  return table;
}

}  // namespace vt
