#pragma once
#include <string>
#include <vector>

#include "games/picklayers/PickEffectRecord.h"
#include "superpick/PickItemSettings.h"
#include "widgets/SettingsRecord.h"

namespace vt {

// The fixed look of the 'ZUV OVOD URO' screen: its text styles, its value windows, its buttons, its
// items and the end window's entrance.
struct SubAdvancedPick2Look {
  // The layer captions, picture captions and end-window caption; the reveal button's letter.
  static const FontFxSettings& gameFontFX0();
  static const FontFxSettings& gameFontFX1();
  // The text effects of the caption and value windows, and of the end window.
  static const FontFxSettings& fs1FxSettings();
  static const FontFxSettings& fs2FxSettings();

  // A value window over a picture: text offsets, text box size and place on the screen.
  struct WindowRow {
    std::string picture;
    Point offset;
    Point windowSize;
    Point position;
  };
  static const WindowRow& creditWindow();
  static const WindowRow& winningsWindow();
  static const WindowRow& gameLevelWindow();
  static const WindowRow& picksLeftWindow();
  static const WindowRow& captionWindow();
  // The window record shared by the value and caption windows.
  static WindowSettings windowSettings(const WindowRow& row, const DisplayObjectPtr& face);
  static WindowSettings finalWinSettings(const DisplayObjectPtr& face);

  static constexpr int REVEAL_X = 879, REVEAL_Y = 491;
  static constexpr int FINAL_WIN_X = 180, FINAL_WIN_Y = 579;
  static std::vector<PickEffectRecord> finalWinChain();
  // The chain that fades a caption window in, for a caption picture of that size.
  static std::vector<PickEffectRecord> captionChain(double width, double height);

  // The settings of item n (0 to 3), chains included.
  static PickItemSettings item(int n);
};

}  // namespace vt
