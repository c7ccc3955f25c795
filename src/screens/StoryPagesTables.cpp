#include "screens/PageStyles.h"
#include "screens/SimplePages.h"

// The two pages that frame the help pages: the story first, the win lines last.

namespace vt {

namespace {

using PageRows::picture;
using PageRows::plainButton;
using PageRows::text;

const std::string FONT = "Berlin Sans FB";


SimpleScreenSettings framePage(const char* name, double button1X) {
  SimpleScreenSettings page;
  page.gameName = name;
  page.versionLabel = true;
  page.styles[0] = pageStyle(FONT, 20, 0xFFFF80, false);
  page.styles[1] = pageStyle(FONT, 50, 0xE6F9FB, false, {4, 15, 0x00003C, 1});
  for (int style = 2; style < 6; ++style) page.styles[style] = pageStyle("Arial Bold", 18, 0xFFFFFF, false);
  page.buttons = {plainButton(0, 49, 489), plainButton(1, button1X, 489)};
  return page;
}

// The story texts are also the string table's keys for their translations.
const char* const STORY_A =
    "YOU ARE THE DETECTIVE THE CASINO KINGPINS RUINED, AND YOU ARE BACK FOR JUSTICE.\n\n"
    "CHASE THE CRIMINALS FROM MIAMI TO TOKYO AND BACK. CAN YOU REACH BEVERLY HILLS A BILLIONAIRE?";
const char* const STORY_B =
    "MORE LINES AND BIGGER BETS ARE UNLOCKED AS YOU LEVEL UP.\nTAKE UP THE CHALLENGE, DETECTIVE!";
const char* const STORY_C =
    "A CITY ONCE REACHED KEEPS YOUR PLACE ON THE JOURNEY EVEN WHEN YOU LOSE MONEY,\n"
    "BUT IT TAKES A GOOD GAMBLER TO GO ALL THE WAY.";

SimpleScreenSettings storyPage() {
  SimpleScreenSettings page = framePage("SubSimpleScreen15", 830);
  page.overlays = {
      picture(0, 371, 552),
      picture(1, 818, 11),
      text(2, 300, 300, 0, STORY_A, true, 276, 50),
      text(3, 960, 90, 1, "THE STORY SO FAR", true, 0, 0),
      text(4, 620, 50, 0, STORY_B, true, 276, 405),
      picture(5, 7, 84),
      text(6, 620, 200, 0, STORY_C, true, 276, 268),
      picture(7, 600, 90),
      text(19, 960, 100, 0, "FREE CREDITS DAILY", true, 0, 480),
  };
  return page;
}

SimpleScreenSettings winLinesPage() {
  SimpleScreenSettings page = framePage("SubSimpleScreen14", 144);
  page.overlays = {
      picture(0, 371, 552),
      picture(1, 818, 11),
      picture(2, 128, 75),
      text(3, 960, 90, 1, "WIN LINES", true, 0, 0),
      text(4, 220, 100, 0, "STARTING WITH 9 LINES, MORE LINES ARE UNLOCKED AS YOU LEVEL UP", false, 705, 380),
      text(19, 960, 100, 0, "FREE CREDITS DAILY", true, 0, 480),
  };
  return page;
}

}  // namespace

std::vector<SimpleScreenSettings> SimplePages::storyPages() { return {storyPage(), winLinesPage()}; }

}  // namespace vt
