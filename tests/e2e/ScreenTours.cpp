#include "ScreenTours.h"

#include <stdexcept>

#include "SessionPlay.h"
#include "SessionPlayer.h"
#include "app/game/GameBase.h"
#include "app/log/Loging.h"
#include "app/strings/RequiredFont.h"
#include "games/mainslots/MainSlots.h"
#include "games/pick2/SubAdvancedPick2.h"
#include "games/pick3/SubAdvancedPick3.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "superpick/AdvPickMaths.h"

namespace vt {

namespace {

using namespace play;

// Plays on until `reached` holds, lets the screen settle for `settle` ms and visits the state.
void visitWhen(GameSession& s, const StateVisit& at, const std::string& state, const std::function<bool()>& reached,
               Millis settle, Millis limit = 20000) {
  require(s.runUntil(reached, limit), "the state " + state);
  s.runFor(settle);
  at(state);
}

// The same, once a shown text holds `part`.
void visitWhenShown(GameSession& s, const StateVisit& at, const std::string& state, const std::string& part,
                    Millis settle) {
  visitWhen(s, at, state, [&] { return s.showsText(part); }, settle);
}

// Plays on for `ms` and visits the state.
void visitAfter(GameSession& s, const StateVisit& at, const std::string& state, Millis ms) {
  s.runFor(ms);
  at(state);
}

// The big win's coins, flying from beyond the right edge to the credit meter, are the slot
// screen's only 50 x 50 pictures.
bool showsFlyingCoin(GameSession& s) {
  const Rectangle stage{0, 0, Host::STAGE_WIDTH, Host::STAGE_HEIGHT};
  return !s.shownObjects([&](const DisplayObject& object) {
             const auto* coin = dynamic_cast<const Bitmap*>(&object);
             return coin && coin->bitmapData() && coin->bitmapData()->width() == 50 &&
                    coin->bitmapData()->height() == 50 && !coin->getBounds(coin->root()).intersected(stage).isEmpty();
           }).empty();
}

// The first card or figure whose value is a win (or a loss).
std::size_t itemWith(GameSession& s, bool winning) {
  auto* maths = pickMaths(s);
  require(maths != nullptr, "a pick game's maths");
  for (std::size_t i = 0; i < CARDS.size(); ++i)
    if ((maths->itemValue(static_cast<std::int32_t>(i), false) > 0) == winning) return i;
  throw std::runtime_error(std::string("no card that ") + (winning ? "wins" : "loses"));
}

void slotTour(GameSession& s, const StateVisit& at) {
  s.runTo(3000);
  at("splash");
  startGame(s);
  at("slot-idle");
  spin(s, losingStops());
  visitAfter(s, at, "slot-spinning", 600);
  waitForSlotIdle(s);
  spin(s, stopsShowing({CLOVER, CLOVER, CLOVER, ANY, ANY}, 1));
  require(s.runUntil([&] { return s.showsText("LINE"); }, 8000), "a line win shown");
  at("win-line");
  visitAfter(s, at, "win-line-later", 1500);
  waitForSlotIdle(s);
  at("win-counted");
  // The words of five of a kind, and of a huge win, once each has grown to its size.
  spin(s, stopsShowing({CLOVER, CLOVER, CLOVER, CLOVER, CLOVER}, 1));
  visitWhenShown(s, at, "five-of-a-kind", "KIND", 700);
  waitForSlotIdle(s);
  spin(s, stopsShowing({SEVEN, SEVEN, SEVEN, SEVEN, SEVEN}, 1));
  visitWhenShown(s, at, "huge-win", "WIN!", 1200);
  waitForSlotIdle(s);
  // A big win, while its coins fly to the credit meter.
  spin(s, stopsShowing({WILD, SEVEN, SEVEN, CLOVER, ANY}, 1));
  visitWhen(s, at, "big-win", [&] { return showsFlyingCoin(s); }, 200);
  waitForSlotIdle(s);
}

void levelTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  spin(s, stopsShowing({SEVEN, SEVEN, SEVEN, SEVEN, ANY}, 1));
  // The level-up's words as they fade in, and once its panel has come.
  visitWhenShown(s, at, "level-up-start", "CONGRATULATIONS", 250);
  visitAfter(s, at, "level-up", 1250);
  visitWhen(s, at, "journey-map", [&] { return !s.showsText("CONGRATULATIONS"); }, 2500);
  require(s.runUntil([&] { return slotIdle(s) && !showsJourneyMap(s.host().stage()); }, 20000), "the slot screen after the map");
  s.runFor(1000);
  s.click(MAX_BET.x, MAX_BET.y);
  visitAfter(s, at, "slot-max-bet", 500);
  spin(s, stopsShowing({JACKPOT, JACKPOT, JACKPOT, JACKPOT, JACKPOT}, 1));
  visitWhenShown(s, at, "jackpot-win", " - JACKPOT", 1200);
  waitForSlotIdle(s);
}

// The scatter banner over the game's banner while the machine waits for the player: held, then
// widening as it fades out.
void idleTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  visitWhen(s, at, "slot-idle-scatters", [&] { return showsScatterBanner(s); }, 1000, 30000);
  visitAfter(s, at, "slot-idle-scatters-widening", 2000);
}

// A level rise from the balance just below the level's threshold, its words once their panel has
// come.
void levelRiseTour(GameSession& s, const StateVisit& at, const std::string& state) {
  startGame(s);
  spin(s, stopsShowing({SEVEN, SEVEN, SEVEN, SEVEN, ANY}, 1));
  visitWhenShown(s, at, state, "CONGRATULATIONS", 1500);
}

// The top level with a balance far above its stakes: MAX BET gives the largest stake and total bet.
void highStakeTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  s.click(MAX_BET.x, MAX_BET.y);
  visitAfter(s, at, "slot-high-stake", 500);
}

// A touch on the first card or figure still face down whose value is the best of those left, once
// the screen takes it; false when none is left.
bool pickBest(GameSession& s, const std::vector<SuperPickItemPtr>& items, std::int32_t atLeast) {
  auto* maths = pickMaths(s);
  require(maths != nullptr, "a pick game's maths");
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::int32_t value = maths->itemValue(static_cast<std::int32_t>(i), false);
    if (items[i]->State() != SuperPickItem::STATE_IS_IDLE || value < atLeast) continue;
    if (!best || value > maths->itemValue(static_cast<std::int32_t>(*best), false)) best = i;
  }
  if (!best) return false;
  const auto clicked = maths->clicked();
  require(s.runUntil([&] { return s.clickOn(*items[*best]) && maths->clicked() > clicked; }, 20000, 250),
          "a pick of item " + std::to_string(*best));
  return true;
}

// The top level with a balance far above its stakes, at MAX BET with the gamble on. A win of
// $217,000,000.00 is doubled on every winning card the gamble deals and collected; then the gamble
// and the slot screen show the largest round win the maths allow (the largest spin at the largest
// total bet, won on the spin that brings the largest free-spin award and on each of its spins,
// doubled on every card), which no deal of the strips reaches; then, the gamble off, the pick bonus
// is won on its three best figures, the most it can pay.
void topLevelTour(GameSession& s, const StateVisit& at) {
  SessionPlayer player(s);
  startGame(s);
  s.click(MAX_BET.x, MAX_BET.y);
  s.runFor(500);
  s.click(GAMBLE.x, GAMBLE.y);
  spin(s, stopsShowing({WILD, WILD, WILD, WILD, SEVEN}, 0));
  waitForGame(s, "SubAdvancedPick3", 20000);
  s.runFor(7000);
  while (!pickMaths(s)->gameOver() && pickBest(s, player.gamble()->items(), 1)) s.runFor(2500);
  at("top-gamble-win");
  auto& slots = *s.slots()->slotsMaths();
  const Money series = slots.largestWin(slots.largestStake()) * (1 + slots.largestAward());
  const Money largest = series + pickMaths(s)->largestWin(series);
  player.gamble()->winningsWindow()->setAmount(largest);
  visitAfter(s, at, "top-largest-gamble", 100);
  require(pickMaths(s)->gameOver() || s.runUntil([&] { return player.collect(); }, 20000, 250), "the collect");
  waitForSlotIdle(s);
  at("top-level-win");
  for (const auto& window : {s.slots()->fixedWinWindow(), s.slots()->creditWindow()}) window->setAmount(largest);
  visitAfter(s, at, "top-largest-win", 100);
  s.click(GAMBLE.x, GAMBLE.y);  // off: the bonus's win comes straight back
  spin(s, stopsShowing({BONUS, BONUS, BONUS, ANY, ANY}, 1));
  waitForGame(s, "SubAdvancedPick2", 20000);
  s.runFor(6500);
  while (pickMaths(s)->picksLeft() && pickBest(s, player.bonus()->items(), 0)) s.runFor(6000);
  visitAfter(s, at, "top-pick-end", 3000);
  waitForSlotIdle(s);
}

// A balance below the total bet: SPIN and AUTO PLAY cannot start play.
void shortOfCreditTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  at("slot-short-of-credit");
}

void freeSpinsTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  spin(s, stopsShowing({SCATTER, SCATTER, SCATTER, ANY, ANY}, 1));
  // The free spins play themselves: the second one wins, the others lose.
  const auto freeLosing = stopsShowing({SEVEN, BELL, CLOVER, ANY, ANY}, 1, FREE_SPIN_STRIPS);
  const auto freeWinning = stopsShowing({SEVEN, SEVEN, SEVEN, ANY, ANY}, 1, FREE_SPIN_STRIPS);
  for (int spin = 0; spin < 10; ++spin) s.setNextStops(spin == 1 ? freeWinning : freeLosing);
  visitWhenShown(s, at, "free-spins-intro", "FREE SPINS", 500);
  visitWhenShown(s, at, "free-spins-waiting", "9 FREE SPINS LEFT", 500);
  visitWhenShown(s, at, "free-spins-series", "8 FREE SPINS LEFT", 2500);
  visitWhen(s, at, "free-spins-end", [&] { return !s.slotGame()->inFreeGame(); }, 1500, 120000);
  waitForSlotIdle(s);
  at("free-spins-over");
}

// Free spins that the first spin of the game seeded 69 wins, with five of a kind among them (a free
// spin draws its stops apart from the ones a tour can choose): the words' sheets of sparkles lie
// over the whole slot screen, over the free-spin sky and its jackpot corner.
void freeSpinSkyTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  s.click(SPIN.x, SPIN.y);
  visitWhen(s, at, "free-spins-sky", [&] { return s.showsText("7 FREE SPINS LEFT"); }, 500, 60000);
  visitWhen(s, at, "free-spins-five-of-a-kind",
            [&] { return s.slotGame()->inFreeGame() && s.showsText("KIND"); }, 700, 60000);
}

void freeCoinsTour(GameSession& s, const StateVisit& at, Millis& wallClock) {
  startGame(s);
  wallClock += 5 * 3600 * 1000;
  spin(s, losingStops());
  waitForSlotIdle(s);
  visitAfter(s, at, "free-coins-offered", 1500);
  s.click(FREE_BONUS.x, FREE_BONUS.y);
  visitAfter(s, at, "free-coins", 1500);
}

void pickTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  spin(s, stopsShowing({BONUS, BONUS, BONUS, ANY, ANY}, 1));
  visitAfter(s, at, "pick-notice", 13000);
  waitForGame(s, "SubAdvancedPick2", 20000);
  visitAfter(s, at, "pick-intro", 1500);
  s.runFor(5000);
  s.click(FIGURES[0].x, FIGURES[0].y);
  // The first pick loses: its card comes up in the middle, then folds away.
  visitAfter(s, at, "pick-lose", 2250);
  visitAfter(s, at, "pick-first", 3750);
  s.click(FIGURES[1].x, FIGURES[1].y);
  s.runFor(6000);
  s.click(FIGURES[2].x, FIGURES[2].y);
  visitAfter(s, at, "pick-end", 6000);
  waitForSlotIdle(s);
  at("pick-back");
}

// The pick bonus played by Turbo: the figures are picked one after another by themselves, each
// caption shown once its pick's turn has ended, the three at once at the end.
void pickTurboTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  spin(s, stopsShowing({BONUS, BONUS, BONUS, ANY, ANY}, 1));
  waitForGame(s, "SubAdvancedPick2", 20000);
  s.runFor(6500);
  s.click(TURBO.x, TURBO.y);
  SessionPlayer player(s);
  const auto captionsShown = [&] {
    int shown = 0;
    for (const auto& caption : player.bonus()->captionWindows()) shown += s.shown(*caption) && caption->alpha() == 1;
    return shown;
  };
  visitWhen(s, at, "pick-turbo", [&] { return pickMaths(s)->gameOver() && captionsShown() == 3; }, 0, 60000);
  waitForSlotIdle(s);
}

void gambleTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  // The gamble toggle, off at the start, then switched on.
  at("slot-gamble-off");
  s.click(GAMBLE.x, GAMBLE.y);
  at("slot-gamble-on");
  spin(s, stopsShowing({SEVEN, SEVEN, SEVEN, ANY, ANY}, 1));
  waitForGame(s, "SubAdvancedPick3", 20000);
  visitAfter(s, at, "gamble-start", 7000);
  const Point win = CARDS[itemWith(s, true)];
  s.click(win.x, win.y);
  visitAfter(s, at, "gamble-win", 2500);
  s.runFor(2000);
  const Point lose = CARDS[itemWith(s, false)];
  s.click(lose.x, lose.y);
  visitAfter(s, at, "gamble-loss", 800);
  visitAfter(s, at, "gamble-end", 1400);
  waitForSlotIdle(s);
}

void helpTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  s.click(MAP_HELP.x, MAP_HELP.y);
  waitForGame(s, "SubSimpleScreen13", 5000);
  visitAfter(s, at, "hub", 1500);
  s.click(MORE_HELP.x, MORE_HELP.y);
  waitForGame(s, "SubSimpleScreen15", 5000);
  visitAfter(s, at, "story", 1500);
  const char* pages[] = {"SubSimpleScreen4", "SubSimpleScreen5", "SubSimpleScreen6", "SubSimpleScreen7",
                         "SubSimpleScreen8", "SubSimpleScreen9", "SubSimpleScreen14"};
  const char* names[] = {"help-reels-screen", "help-pay-table", "help-free-spins", "help-zuv-ovod-uro",
                         "help-double-or-nothing", "help-jackpot", "win-lines"};
  for (std::size_t page = 0; page < std::size(pages); ++page) {
    s.click(NEXT_PAGE.x, NEXT_PAGE.y);
    waitForGame(s, pages[page], 5000);
    s.runFor(1500);
    at(names[page]);
  }
}

// The help hub with the journey map of the session's level.
void hubTour(GameSession& s, const StateVisit& at, const std::string& state) {
  startGame(s);
  s.click(MAP_HELP.x, MAP_HELP.y);
  waitForGame(s, "SubSimpleScreen13", 5000);
  visitAfter(s, at, state, 1500);
}

// The slot screen with the largest required minimum font size the settings allow, kept for the
// tour alone.
void largeFontTour(GameSession& s, const StateVisit& at) {
  struct LargeFont {
    LargeFont() {
      RequiredFont::setFontName("Arial");
      RequiredFont::setMinFontSize(RequiredFont::MAX_MIN_FONT_SIZE);
    }
    ~LargeFont() {
      RequiredFont::setFontName("");
      RequiredFont::setMinFontSize(0);
    }
  } largeFont;
  startGame(s);
  at("slot-large-font");
  spin(s, stopsShowing({CLOVER, CLOVER, CLOVER, ANY, ANY}));
  waitForSlotIdle(s);
  at("slot-large-font-win");
}

void fatalErrorTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  try {
    Loging::fail("Unable to Load the AssetsMedia file /home/player/.local/share/vantrello/Media/"
                 "MainSlots-Background.png cannot be read (a broken PNG); the game cannot go on");
  } catch (const std::exception&) {
    // The failure's own throw, which the scheduler would catch at a callback.
  }
  visitAfter(s, at, "fatal-error", 1000);
}

GameSession::Options seeded(std::uint64_t seed, std::map<std::string, double> stored = {},
                            std::function<Millis()> wallClock = nullptr) {
  GameSession::Options options;
  options.seed = seed;
  options.stored = std::move(stored);
  options.wallClock = std::move(wallClock);
  return options;
}

}  // namespace

const std::vector<ScreenTour>& screenTours() {
  static const std::vector<ScreenTour> tours = [] {
    std::vector<ScreenTour> list;
    list.push_back({"slot",
                    {"splash", "slot-idle", "slot-spinning", "win-line", "win-line-later", "win-counted", "five-of-a-kind",
                     "huge-win", "big-win"},
                    [] { return seeded(11); },
                    slotTour});
    list.push_back({"idle", {"slot-idle-scatters", "slot-idle-scatters-widening"}, [] { return seeded(24); }, idleTour});
    list.push_back({"level",
                    {"level-up-start", "level-up", "journey-map", "slot-max-bet", "jackpot-win"},
                    [] { return seeded(12, {{"balance", 34950}}); },
                    levelTour});
    // The rises to levels 10 and 20, whose words are written apart from the others'.
    for (const auto& [level, balance] : std::vector<std::pair<int, double>>{{10, 19999950}, {20, 99999999950}}) {
      const std::string state = "level-up-" + std::to_string(level);
      list.push_back({"levelup" + std::to_string(level), {state},
                      [level, balance] { return seeded(25, {{"balance", balance}, {"gameLevel", level - 1}}); },
                      [state](GameSession& s, const StateVisit& at) { levelRiseTour(s, at, state); }});
    }
    list.push_back({"highstake", {"slot-high-stake"},
                    [] { return seeded(20, {{"balance", 123456789012}, {"gameLevel", 20}}); }, highStakeTour});
    list.push_back({"toplevel",
                    {"top-gamble-win", "top-largest-gamble", "top-level-win", "top-largest-win", "top-pick-end"},
                    [] { return seeded(22, {{"balance", 1000000000000}, {"gameLevel", 20}}); }, topLevelTour});
    list.push_back({"shortofcredit", {"slot-short-of-credit"}, [] { return seeded(21, {{"balance", 50}}); },
                    shortOfCreditTour});
    list.push_back({"freespins",
                    {"free-spins-intro", "free-spins-waiting", "free-spins-series", "free-spins-end",
                     "free-spins-over"},
                    [] { return seeded(13); },
                    freeSpinsTour});
    list.push_back({"freespinsky", {"free-spins-sky", "free-spins-five-of-a-kind"}, [] { return seeded(69); },
                    freeSpinSkyTour});
    auto wallClock = std::make_shared<Millis>(WALL_CLOCK_START);
    list.push_back({"freecoins",
                    {"free-coins-offered", "free-coins"},
                    [wallClock] {
                      *wallClock = WALL_CLOCK_START;
                      return seeded(14, {}, [wallClock] { return *wallClock; });
                    },
                    [wallClock](GameSession& s, const StateVisit& at) { freeCoinsTour(s, at, *wallClock); }});
    list.push_back({"pick",
                    {"pick-notice", "pick-intro", "pick-lose", "pick-first", "pick-end", "pick-back"},
                    [] { return seeded(15); },
                    pickTour});
    list.push_back({"pickturbo", {"pick-turbo"}, [] { return seeded(26); }, pickTurboTour});
    list.push_back({"gamble",
                    {"slot-gamble-off", "slot-gamble-on", "gamble-start", "gamble-win", "gamble-loss", "gamble-end"},
                    [] { return seeded(16); },
                    gambleTour});
    list.push_back({"help",
                    {"hub", "story", "help-reels-screen", "help-pay-table", "help-free-spins", "help-zuv-ovod-uro",
                     "help-double-or-nothing", "help-jackpot", "win-lines"},
                    [] { return seeded(17); },
                    helpTour});
    // The hub at the levels whose city stands near the page's title band (Moscow) or its footer
    // (Buenos Aires, Cape Town, Sydney), each with the balance that brings the level.
    for (const auto& [level, balance] : std::vector<std::pair<int, double>>{
             {4, 100000}, {5, 250000}, {10, 20000000}, {13, 200000000}}) {
      const std::string state = "hub-level-" + std::to_string(level);
      list.push_back({"hublevel" + std::to_string(level), {state},
                      [level, balance] { return seeded(23, {{"balance", balance}, {"gameLevel", level}}); },
                      [state](GameSession& s, const StateVisit& at) { hubTour(s, at, state); }});
    }
    list.push_back({"largefont", {"slot-large-font", "slot-large-font-win"}, [] { return seeded(19); },
                    largeFontTour});
    list.push_back({"fatal", {"fatal-error"}, [] { return seeded(18); }, fatalErrorTour});
    return list;
  }();
  return tours;
}

std::vector<IntendedOverlap> intendedOverlaps(const std::string& state) {
  if (state == "journey-map") return {{"", "", "the journey map covers the whole slot screen while it shows"}};
  if (state == "pick-notice") return {{"", "", "the bonus notice covers the whole slot screen"}};
  if (state == "huge-win" || state == "jackpot-win" || state == "free-spins-end")
    return {{"", "", "the coin shower of a large win falls over the whole screen"}};
  if (state == "slot-idle-scatters")
    return {{"GOOD LUCK!", "", "the scatter banner is shown over the game's banner"}};
  if (state == "slot-idle-scatters-widening")
    return {{"3 SCATTERS WIN FREE SPINS", "GOOD LUCK!", "the scatter banner widens and fades out over the game's banner"},
            {"GOOD LUCK!", "", "the scatter banner fades out over the game's banner"}};
  if (state == "gamble-end")
    return {{"Bad Luck", "Bad Luck", "the result window is drawn over the cards, the turned card's caption among them"},
            {"If you get", "", "the result window covers the gamble screen"},
            {"TO GAMBLE", "", "the result window covers the gamble screen"},
            {"Press At", "", "the result window covers the gamble screen"},
            {"OR PRESS", "", "the result window covers the gamble screen"},
            {"Bad Luck", "", "the result window covers the turned card"}};
  return {};
}

}  // namespace vt
