#pragma once
#include <string>
#include <vector>

#include "widgets/SettingsRecord.h"

namespace vt {

// The slot screen's layout data: where each button and meter sits and how it is styled.
struct MainSlotsLayout {
  // A push button made from an up and a down picture, registered with the slot group.
  struct ButtonRow {
    std::string name;  // the slot-group name
    std::string up, down;
    std::string caption;
    int captionSize = 0;
    int xOffset = 0, yOffset = 0;
    int maxTWidth = 0;
    double x = 0, y = 0;
  };
  // A value window on a catalogue picture.
  enum class WindowKind { Autoplay, Credit, Lines, Stake, TotalBet, FixedWin, Level, FreeSpinsBar, Progressive,
                          FixedFreeSpinWin, FreeSpins };
  struct WindowRow {
    WindowKind kind;
    std::string picture;
    double xOffset = 0, yOffset = 0;
    unsigned colour = 0;
    int size = 0;
    double areaWidth = 0, areaHeight = 0;
    int bevel = 0;
    unsigned bevelHighlight = 0, bevelShadow = 0;
    double x = 0, y = 0;
    bool showZeroDigits = true;
    bool noNegativeValues = false;
    bool centred = true;
  };

  static const std::vector<ButtonRow>& slotButtons();
  static const std::vector<WindowRow>& meterWindows();
  // The free-spin meters made after the win banner: the fixed free-spin win meter and the
  // free-spins counter.
  static const std::vector<WindowRow>& freeSpinWindows();
  // The six text styles of the screen, 0 to 5.
  static const FontFxSettings& gameFont(int index);
  // The style of the meter texts.
  static const FontFxSettings& windowTextEffects();

  static constexpr double REELS_X = 142, REELS_Y = 57;
  static constexpr double SOUND_TOGGLE_X = 13, SOUND_TOGGLE_Y = -7;
  static constexpr double GAMBLE_TOGGLE_X = 852, GAMBLE_TOGGLE_Y = 69;
  static constexpr double AUTOPLAY_X = 855, AUTOPLAY_Y = 489;
  static constexpr double BANNER_X = 266, BANNER_HIDDEN_Y = -49, BANNER_SHOWN_Y = 46;
  static constexpr double FS_MESSAGE_X = 271, FS_MESSAGE_Y = 416;
  static constexpr unsigned WIN_TINT = 0x525252;
};

}  // namespace vt
