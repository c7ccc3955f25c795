#include "screens/PageStyles.h"
#include "screens/SimplePages.h"

// The help hub: the journey map behind its page, the balance, the "More Games" link, the way into
// the help pages and a flashing button back to the slot game.

namespace vt {

SimpleScreenSettings SimplePages::hubPage() {
  SimpleScreenSettings page;
  page.gameName = "SubSimpleScreen13";
  page.pageSound = true;
  page.journeyMap = true;
  page.styles[0] = pageStyle("Arial Black", 28, 0xFFFFFF, true, {1, 2, 0x000000, 1});
  for (int style = 1; style <= 4; ++style) page.styles[style] = pageStyle("Arial Bold", 18, 0xFFFFFF, false);
  page.styles[5] = pageStyle("Arial", 1, 0xFFFFFF, false);

  //              N  x    y    caption      size  pressed      size  centred  offset  flashing
  page.buttons = {{2, 22, 490, "MORE HELP", 12, "MORE HELP", 12, true, 0, 36, false},
                  {3, 565, 501, "", 0, "", 0, false, 0, 0, true}};
  page.link = {"More Games", 16, "More Games", 16, true, MORE_GAMES_ADDRESS, 42, 10};

  page.creditsWindow = {397, 500, 7, 8, 148, 50, 0};
  page.countUpPeriod = 50;
  page.countUpSteps = 10;
  // Below the screen's bottom edge: the screen mask hides it.
  page.levelWindow = {671, 589, -3, -3, 0, 0, 5};
  page.levelBar = ProgressBarSettings{{"colour", 0xE10000}, {"x", 47},          {"y", 11},      {"width", 246},
                                      {"height", 31},       {"vertical", false}, {"onTop", false}};
  return page;
}

}  // namespace vt
