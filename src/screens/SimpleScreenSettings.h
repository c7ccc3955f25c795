#pragma once
#include <array>
#include <string>
#include <vector>

#include "widgets/ProgressWindow.h"
#include "widgets/SettingsRecord.h"

namespace vt {

// One picture button of a page: pictures "Button<N>_Up" and "Button<N>_Down", result "Button<N>".
// Captions use text style 0; a caption size of 0 takes the style's own size.
struct SimpleScreenButton {
  int number = 0;
  double x = 0, y = 0;
  std::string upText;
  int upSize = 0;
  std::string downText;
  int downSize = 0;
  bool center = false;
  double xOffset = 0, yOffset = 0;
  bool flashing = false;
};

// One overlay: the page's picture "Overlay<N>", or a transparent area of width x height, with an
// optional text (translated when the page is built) in one of the page's text styles.
struct SimpleScreenOverlay {
  int number = 0;
  bool picture = false;
  double width = 0, height = 0;
  int style = 0;
  std::string text;
  bool center = false;
  double x = 0, y = 0;
};

// A value window: its position, its text's offset and area (0 x 0: the picture's own size) and
// its text style.
struct SimpleScreenWindow {
  double x = 0, y = 0;
  double xOffset = 0, yOffset = 0;
  double width = 0, height = 0;
  int style = 0;
};

// The link button on the pictures "InternetBtn" and "altInternetBtn". Its address is a setting
// of the string table, named here.
struct SimpleScreenLink {
  std::string upText;
  int upSize = 0;
  std::string downText;
  int downSize = 0;
  bool center = true;
  std::string addressSetting;
  double x = 0, y = 0;
};

// Everything that makes one help, story or hub page: fixed per page and built into the program.
struct SimpleScreenSettings {
  std::string gameName;
  std::array<FontFxSettings, 6> styles;
  bool versionLabel = false;
  bool pageSound = false;
  std::vector<SimpleScreenButton> buttons;
  std::vector<SimpleScreenOverlay> overlays;
  SimpleScreenLink link;
  SimpleScreenWindow creditsWindow;
  int countUpPeriod = 0;
  int countUpSteps = 0;
  SimpleScreenWindow levelWindow;
  ProgressBarSettings levelBar;
  SimpleScreenWindow betPerLineWindow;
  bool journeyMap = false;
};

}  // namespace vt
