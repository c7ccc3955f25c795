/*
 * Builds the settings of the six help pages as plain data. Each page function starts from
 * helpPage, which sets the shared buttons, credits window, level bar and spare styles, then sets
 * its body and heading styles and lists its overlays. Overlays refer to styles by index: 0 is the
 * body, 1 the heading, and 2 to 5 are spare ones that only the pay table changes and uses.
 * SimplePages::helpPages puts the pages in their order.
 */
#include "screens/PageStyles.h"
#include "screens/SimplePages.h"

// The six help pages: the reels screen, the pay table and the four bonuses.

namespace vt {

namespace {

using PageRows::picture;
using PageRows::plainButton;
using PageRows::text;

// This string is constructed during static initialization, so a static initializer in another
// source file must not rely on helpPages.
const std::string FONT = "Berlin Sans FB";
// Only the body text of the reels page uses this shadow; the headings of all six pages share
// TITLE_SHADOW.
const PageShadow BODY_SHADOW{2, 5, 0x000000, 0.7};
const PageShadow TITLE_SHADOW{4, 15, 0x00003C, 1};

// A box 960 wide at x 0 spans the page, so the centred heading sits in its middle whatever its
// length. It takes style 1, so setStyles must have given the page its heading style.
SimpleScreenOverlay title(int number, const char* content) { return text(number, 960, 90, 1, content, true, 0, 0); }
// The number is a parameter because the line is overlay 18 on the pay table and 19 on the other
// pages.
SimpleScreenOverlay dailyCredits(int number) {
  return text(number, 960, 100, 0, "FREE CREDITS DAILY", true, 0, 480);
}

// The parts every help page shares; `nextIsButton1` only on the first page.
SimpleScreenSettings helpPage(const char* name, bool nextIsButton1, double creditsX, double creditsY) {
  SimpleScreenSettings page;
  page.gameName = name;
  page.versionLabel = true;
  // The button at the right (x 830) leads on and the one at x 144 leads back, but their numbers
  // trade places: the first page has next as 1 and previous as 2, the others the reverse. Code
  // that handles a button number has to take the page into account.
  const int next = nextIsButton1 ? 1 : 2;
  const int previous = nextIsButton1 ? 2 : 1;
  page.buttons = {plainButton(0, 49, 489), plainButton(next, 830, 489), plainButton(previous, 144, 489)};
  page.creditsWindow = {creditsX, creditsY};
  // The bar is given with no width and no height, so it takes up no room on a help page.
  page.levelBar = ProgressBarSettings{{"colour", 0xBFBF00}, {"x", 0},          {"y", 0},     {"width", 0},
                                      {"height", 0},        {"vertical", false}, {"onTop", true}};
  // Fills styles 2 to 5 only; 0 and 1 are left to setStyles, which each page calls after this
  // function.
  for (int style = 2; style < 6; ++style) page.styles[style] = pageStyle(FONT, 20, 0xFFFF80, false);
  return page;
}

// Both styles are taken by value and moved into the page, so callers can pass temporaries straight
// from pageStyle.
void setStyles(SimpleScreenSettings& page, FontFxSettings body, FontFxSettings heading) {
  page.styles[0] = std::move(body);
  page.styles[1] = std::move(heading);
}

SimpleScreenSettings reelsScreen() {
  SimpleScreenSettings page = helpPage("SubSimpleScreen4", true, 346, 544);
  setStyles(page, pageStyle(FONT, 20, 0xFFFF80, true, BODY_SHADOW), pageStyle(FONT, 50, 0xE6F9FB, true, TITLE_SHADOW));
  // Overlay numbers are written out and are not list positions: this page has no 3 and jumps from
  // 11 to 19. Inserting an entry must not renumber the ones after it.
  page.overlays = {
      picture(0, 371, 552),
      picture(1, 55, 69),
      title(2, "REELS SCREEN"),
      text(4, 200, 100, 0, "CHANGE STAKE", false, 290, 445),
      text(5, 300, 100, 0, "CHANGE LINES PLAYED", false, 470, 445),
      text(6, 145, 100, 0, "AUTOPLAY UP TO 50 SPINS", true, 780, 300),
      text(7, 145, 100, 0, "JACKPOT AVAILABLE FOR BETS OVER $10", true, 780, 65),
      text(8, 145, 100, 0, "TOGGLE GAMBLE WINS", true, 780, 190),
      text(9, 145, 100, 0, "SOUND\nON / OFF", true, 55, 50),
      text(10, 145, 200, 0, "THE BAR TRACKS YOUR PROGRESS\nTO YOUR NEXT DESTINATION.\nCAN YOU MAKE IT ACROSS THE GLOBE?",
           true, 45, 155),
      picture(11, 818, 11),
      dailyCredits(19),
  };
  return page;
}

SimpleScreenSettings payTable() {
  SimpleScreenSettings page = helpPage("SubSimpleScreen5", false, 346, 544);
  setStyles(page, pageStyle(FONT, 20, 0xFFFF80, true), pageStyle(FONT, 50, 0xE6F9FB, true, TITLE_SHADOW));
  page.styles[2] = pageStyle(FONT, 20, 0xFFFF00, true);
  page.styles[3] = pageStyle(FONT, 12, 0xFFFF00, false);
  // The pays are fixed text, not read from the game's rules, so a change to those rules has to be
  // repeated here by hand. Each line gives a count and its multiplier: "4 - 75x" on a line bet of
  // 2 stands for 150. Labels 13 to 15 at y 165 belong to the pays 3 to 5 above them at y 85.
  page.overlays = {
      picture(0, 371, 552),
      picture(1, 51, 70),
      title(2, "PAY TABLE"),
      text(3, 100, 100, 0, "5 - 5x\n4 - 3x\n3 - 1x", false, 201, 85),
      text(4, 100, 100, 0, "5 - 250x\n4 - 75x\n3 - 25x", false, 475, 85),
      text(5, 100, 100, 0, "5 - 5x\n4 - 3x\n3 - 2x", false, 760, 85),
      text(6, 100, 100, 0, "5 - 50x\n4 - 20x\n3 - 12x", false, 201, 225),
      text(7, 100, 100, 0, "5 - 250x\n4 - 75x\n3 - 25x", false, 475, 225),
      text(8, 100, 100, 0, "5 - 100x\n4 - 40x\n3 - 20x", false, 760, 225),
      text(9, 100, 100, 0, "5 - 40x\n4 - 15x\n3 - 10x", false, 175, 372),
      text(10, 100, 100, 0, "5 - 50x\n4 - 20x\n3 - 12x", false, 380, 372),
      text(11, 100, 100, 0, "5 - 40x\n4 - 15x\n3 - 10x", false, 565, 372),
      text(12, 100, 100, 0, "5 - 60x\n4 - 25x\n3 - 15x", false, 782, 372),
      text(13, 200, 100, 2, "SCATTER BONUS", false, 110, 165),
      text(14, 250, 100, 2, "LINE JACKPOT BONUS", false, 385, 165),
      text(15, 200, 100, 2, "SCATTER BONUS", false, 690, 165),
      text(16, 200, 50, 2, "WILD FOR ALL EXCEPT SCATTERS", true, 360, 295),
      text(17, 960, 40, 3, "SCATTER WINS ARE MULTIPLIED BY TOTAL BET, OTHER WINS ARE MULTIPLIED BY BET PER LINE",
           true, 0, 445),
      dailyCredits(18),
      picture(19, 818, 11),
  };
  return page;
}

SimpleScreenSettings freeSpins() {
  // This page and the three after it pass 0, 0 for the credits window, where the first two place
  // it at 346, 544.
  SimpleScreenSettings page = helpPage("SubSimpleScreen6", false, 0, 0);
  setStyles(page, pageStyle(FONT, 20, 0xFFFF80, true), pageStyle(FONT, 50, 0xE6F9FB, true, TITLE_SHADOW));
  page.overlays = {
      picture(0, 371, 552),
      picture(1, 818, 11),
      picture(2, 51, 72),
      title(3, "FREE SPINS BONUS"),
      text(4, 200, 100, 0, "OR\nMORE", false, 190, 150),
      text(5, 200, 200, 0,
           "ANYWHERE IN VIEW TRIGGERS FREE SPINS IN THE MAIN REEL GAME - OR EVEN DURING FREE SPINS!", true, 110, 260),
      dailyCredits(19),
  };
  return page;
}

SimpleScreenSettings pickBonus() {
  SimpleScreenSettings page = helpPage("SubSimpleScreen7", false, 0, 0);
  setStyles(page, pageStyle(FONT, 20, 0xFFFF80, false), pageStyle(FONT, 50, 0xE6F9FB, false, TITLE_SHADOW));
  // Overlays 4 and 5 share the row at y 115: the first box ends at 270 + 200 = 470 and the second
  // starts at 530, which leaves a gap of 60 between them.
  page.overlays = {
      picture(0, 371, 552),
      picture(1, 54, 71),
      picture(2, 818, 11),
      title(3, "'ZUV OVOD URO' BONUS"),
      text(4, 200, 100, 0, "GET AT LEAST", false, 270, 115),
      text(5, 300, 100, 0, "SCATTERED ANYWHERE", false, 530, 115),
      text(6, 400, 100, 0, "TO TRIGGER THE 'ZUV OVOD URO' BONUS", false, 295, 165),
      dailyCredits(19),
  };
  return page;
}

SimpleScreenSettings gambleBonus() {
  SimpleScreenSettings page = helpPage("SubSimpleScreen8", false, 0, 0);
  // The heading has size 47 here, against 50 on the other five pages.
  setStyles(page, pageStyle(FONT, 20, 0xFFFF80, false), pageStyle(FONT, 47, 0xE6F9FB, false, TITLE_SHADOW));
  // Text boxes 4 and 5 are 660 wide from x 150, which leaves 150 on either side of the 960 wide
  // page. The odds in the text form one series, 5 in 10 (written 1 in 2), 4 in 9, 3 in 8 and 2 in
  // 7, so changing one figure alone breaks it.
  page.overlays = {
      picture(0, 371, 552),
      picture(1, 818, 11),
      picture(2, 54, 77),
      title(3, "'DOUBLE OR NOTHING' BONUS"),
      text(4, 660, 50, 0, "WINNING MORE THAN TWICE THE TOTAL STAKE\nTRIGGERS THE 'DOUBLE OR NOTHING' BONUS", true, 150,
           75),
      text(5, 660, 50, 0,
           "PICK A FACE CARD IN THE SAME COLOUR AS THE CARD BACK TO DOUBLE YOUR WIN, AGAIN AND AGAIN. "
           "THE ODDS OF A DOUBLE ARE 1 IN 2, THEN 4 IN 9, 3 IN 8 AND 2 IN 7. YOU MAY COLLECT YOUR WINNINGS AT ANY TIME.",
           true, 150, 420),
      dailyCredits(19),
  };
  return page;
}

SimpleScreenSettings jackpotBonus() {
  SimpleScreenSettings page = helpPage("SubSimpleScreen9", false, 0, 0);
  setStyles(page, pageStyle(FONT, 20, 0xFFFF80, false), pageStyle(FONT, 50, 0xE6F9FB, false, TITLE_SHADOW));
  // The $10 limit is also written in overlay 7 of the reels page, so both texts have to change
  // together.
  page.overlays = {
      picture(0, 371, 552),
      picture(1, 818, 11),
      picture(2, 51, 72),
      title(3, "JACKPOT BONUS"),
      text(5, 200, 200, 0,
           "ON SELECTED WIN LINE WHEN THE BET AMOUNT IS OVER $10 WILL ALSO WIN THE PROGRESSIVE JACKPOT!", true, 110,
           250),
      dailyCredits(19),
  };
  return page;
}

}  // namespace

std::vector<SimpleScreenSettings> SimplePages::helpPages() {
  // The reels page has to stay first, being the one built with nextIsButton1 set. The order also
  // follows the page names, SubSimpleScreen4 to SubSimpleScreen9. Each call builds all the pages
  // anew, so a caller may change its copy freely.
  return {reelsScreen(), payTable(), freeSpins(), pickBonus(), gambleBonus(), jackpotBonus()};
}

}  // namespace vt
