// A long seeded session of the real game, played as a patient player would: the gamble switched on,
// the highest bet, autoplay again and again, every bonus item picked and every gamble played (some
// collected at once, some after one or two cards), the free coins taken when they are offered or
// the money runs out, and the help pages walked from time to time. After every round the money adds
// up, the balance never goes below zero, the jackpot never below its reset value, the game logs no
// failure and shows no error panel; and every path the closing line names as required is met on the
// way (free spins begun and ended, the pick bonus, gambles won and lost, a level up, the free coins,
// the help pages). A jackpot is counted, not required: a session this long need not win one.
//
// VANTRELLO_SOAK_SPINS sets the number of paid spins (scripts/soak runs a longer session); a session
// shorter than the usual 2,000 is held to its money only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "RoundLedger.h"
#include "SessionPlayer.h"
#include "app/game/GameBase.h"
#include "games/mainslots/MainSlots.h"
#include "games/pick3/SubAdvancedPick3.h"
#include "screens/SimpleScreen.h"
#include "shell/VantrelloMain.h"
#include "superpick/AdvPickMaths.h"

namespace vt {
namespace {

constexpr int DEFAULT_SPINS = 2000;
constexpr std::uint64_t SEED = 20231;
constexpr double JACKPOT_RESET = 100000;
// Longer than any round, bonus or gamble lasts: a game that stands still this long is stuck.
constexpr Millis STUCK_MS = 10 * 60 * 1000;
constexpr Millis POLL_MS = 100;
// Longer than any celebration over the reels lasts.
constexpr Millis CELEBRATION_MS = 60 * 1000;
// Enough wall-clock time for the next free coin bonus (offered 240 minutes after the last one).
constexpr Millis FREE_BONUS_WAIT_MS = 241LL * 60 * 1000;
// The help pages are walked before every this many autoplay runs.
constexpr int HELP_EVERY = 5;

int spinsWanted() {
  const char* text = std::getenv("VANTRELLO_SOAK_SPINS");
  const int spins = text ? std::atoi(text) : 0;
  return spins > 0 ? spins : DEFAULT_SPINS;
}

class Soak {
 public:
  Soak()
      : _session({.seed = SEED, .wallClockFrom = WALL_CLOCK_START, .echoLog = false}),
        _player(_session),
        _ledger(_session) {}

  void play(int spins) {
    ASSERT_TRUE(_player.waitForSlots()) << "the slot screen never showed";
    ASSERT_TRUE(_player.switchGamble());
    ASSERT_TRUE(_session.slots()->gambleEnabled());
    int roundsBefore = 0;
    Millis progressAt = _session.now();
    while (_ledger.rounds() < spins) {
      _session.runUntil([this] { return watch() || somethingToDo(); }, STUCK_MS, POLL_MS);
      _ledger.update();
      ASSERT_FALSE(watch()) << state();
      ASSERT_TRUE(_ledger.mismatches().empty()) << _ledger.mismatches().front();
      if (_ledger.rounds() != roundsBefore) {
        roundsBefore = _ledger.rounds();
        progressAt = _session.now();
      }
      ASSERT_LT(_session.now() - progressAt, STUCK_MS) << "no round ended for " << STUCK_MS << " ms: " << state();
      if (_ledger.rounds() >= spins) break;
      act();
      if (::testing::Test::HasFatalFailure()) return;
    }
    finish();
  }

  // Stops autoplay and lets the round under way end (with any bonus or gamble in it).
  void finish() {
    if (_session.slots()->autoPlaysLeft() > 0 && _session.currentGame() == _session.slotGame())
      _player.startAutoplay();  // its "on" face stops it
    while (!(_session.slotsIdle() && _session.slots()->autoPlaysLeft() == 0)) {
      ASSERT_TRUE(_session.runUntil([this] { return watch() || somethingToDo(); }, STUCK_MS, POLL_MS)) << state();
      if (_session.slotsIdle()) break;
      act();
      if (::testing::Test::HasFatalFailure()) return;
    }
    _session.runFor(1000);
    _ledger.update();
  }

  // The closing line says what the session was held to: the money always; from DEFAULT_SPINS on,
  // every path below "required" too. Jackpots are counted but not required: one in a session of
  // this length is too rare to count on (JackpotSessionTest plays one on purpose).
  void report(bool pathsRequired) const {
    ::testing::Test::RecordProperty("spins", _ledger.rounds());
    ::testing::Test::RecordProperty("freeSpinSeries", _ledger.count("Free Spins Awarded"));
    ::testing::Test::RecordProperty("pickBonuses", _bonuses);
    ::testing::Test::RecordProperty("gamblesWon", _gamblesWon);
    ::testing::Test::RecordProperty("gamblesLost", _gamblesLost);
    ::testing::Test::RecordProperty("levelUps", _levelUps);
    ::testing::Test::RecordProperty("freeCoinBonuses", _ledger.count("Free Bonus"));
    ::testing::Test::RecordProperty("helpWalks", _helpWalks);
    const std::string held = pathsRequired ? "paths required and met"
                                           : "paths met (required from " + std::to_string(DEFAULT_SPINS) + " spins on)";
    std::printf(
        "[ soak ] %d spins paid in %lld s of game time, the money checked after every round; %s: %d free-spin "
        "series (%d free spins, %d ended), %d 'ZUV OVOD URO' bonuses, %d gambles (%d won, %d lost, %d collected at "
        "once), %d level ups (level %d), %d free coin bonuses, %d walks through the %zu help pages; not required: "
        "%d jackpots\n",
        _ledger.rounds(), static_cast<long long>(_session.now() / 1000),
        held.c_str(),
        _ledger.count("Free Spins Awarded"), freeSpins(), _ledger.count("Win At Free spins End"), _bonuses, _gambles,
        _gamblesWon, _gamblesLost, _gamblesCollected, _levelUps, _player.level(), _ledger.count("Free Bonus"),
        _helpWalks, helpWalk().size(), _jackpots);
  }

  int freeSpins() const {
    int spins = 0;
    for (const auto& award : _session.analytics("Free Spins Awarded"))
      spins += std::stoi(award.parameters.at("freeSpins"));
    return spins;
  }

  GameSession& session() { return _session; }
  double balance() const { return _player.balance().value(); }
  const RoundLedger& ledger() const { return _ledger; }
  int bonuses() const { return _bonuses; }
  int gamblesWon() const { return _gamblesWon; }
  int gamblesLost() const { return _gamblesLost; }
  int levelUps() const { return _levelUps; }
  int helpWalks() const { return _helpWalks; }
  int jackpots() const { return _jackpots; }

 private:
  // The player has a move to make: a screen other than the reels, or the reels waiting with
  // autoplay run out.
  bool somethingToDo() const {
    return _session.currentGame() != _session.slotGame() ||
           (_session.slotsIdle() && _session.slots()->autoPlaysLeft() == 0);
  }

  // Whether something is wrong now; counts the jackpots won on the way (the jackpot falls back
  // to its reset value when it is paid).
  bool watch() {
    if (_session.fatalShown() || !_session.main() || !_session.main()->appMaths()) return true;
    const double jackpot = _player.jackpot().value();
    if (jackpot < _lastJackpot) ++_jackpots;
    _lastJackpot = jackpot;
    // A lost gamble may take the level back down with the balance.
    const int level = _player.level();
    if (level > _lastLevel) _levelUps += level - _lastLevel;
    _lastLevel = level;
    return _player.balance().value() < 0 || jackpot < JACKPOT_RESET;
  }

  std::string state() const {
    std::ostringstream text;
    text << "after round " << _ledger.rounds() << " at " << _session.now() << " ms, game "
         << _session.currentGameName() << ", balance " << _player.balance().value() << ", jackpot "
         << _player.jackpot().value() << (_session.fatalShown() ? ", the error panel shows" : "")
         << "; the last events:";
    const auto& events = _session.analytics();
    for (std::size_t i = events.size() > 5 ? events.size() - 5 : 0; i < events.size(); ++i)
      text << " \"" << events[i].name << "\"";
    return text.str();
  }

  void act() {
    if (_player.bonus())
      playBonus();
    else if (_player.gamble())
      playGamble();
    else if (auto* page = _player.page())
      walkHelp(page->settings().gameName);
    else
      betweenAutoplays();
  }

  // Whether the bonus screen on show is one not seen before (each is announced by its event).
  bool newBonusScreen() {
    const int shown = _ledger.count("new Bonus Game");
    const bool fresh = shown != _bonusScreens;
    _bonusScreens = shown;
    return fresh;
  }

  void playBonus() {
    if (newBonusScreen()) ++_bonuses;
    _player.pickBonusItem();
    _session.runFor(300);
  }

  // Gambles in turn: collected at once, after one card, after two cards.
  void playGamble() {
    auto* gamble = _player.gamble();
    if (newBonusScreen()) {
      _cardsWanted = _gambles++ % 3;
      _gambleCounted = false;
    }
    if (_player.gambleWaits()) {
      if (gamble->pickMaths()->clicked() < _cardsWanted)
        _player.turnCard();
      else
        _player.collect();
    }
    if (!_gambleCounted && gamble->pickMaths()->gameOver()) {
      _gambleCounted = true;
      const int cards = gamble->pickMaths()->clicked();
      if (cards == 0)
        ++_gamblesCollected;
      else if (gamble->pickMaths()->numWins() == cards)
        ++_gamblesWon;
      else
        ++_gamblesLost;
    }
    _session.runFor(300);
  }

  void walkHelp(const std::string& page) {
    const auto& walk = helpWalk();
    const auto step = std::find_if(walk.begin(), walk.end(), [&](const HelpStep& s) { return s.page == page; });
    ASSERT_NE(step, walk.end()) << "an unexpected page: " << page;
    if (step + 1 == walk.end()) ++_helpWalks;
    // A page may still be coming in: its button takes touches a moment later.
    _session.press(step->next);
    _session.runFor(500);
  }

  void betweenAutoplays() {
    // A celebration over the reels (a level rise with its map, say) holds the controls a while.
    // MAX BET stands for them: SPIN is off too while the balance cannot cover the bet.
    ASSERT_TRUE(_session.runUntil([this] { return _session.takesTouch("MaxBetBtn"); }, CELEBRATION_MS, POLL_MS))
        << "the reels' controls stayed covered: " << state();
    if (_session.button("FreeBonusButton")) {
      ASSERT_TRUE(_player.takeFreeBonus());
      // The coins are counted in a few seconds, and the button goes.
      ASSERT_TRUE(_session.runUntil([this] { return !_session.button("FreeBonusButton"); }, 10000)) << state();
      _session.runFor(500);
      _ledger.update();
    }
    ASSERT_TRUE(_player.maxBet());
    if (_player.balance() < _player.totalBet()) {
      // Out of money: the next free coins are offered once the wall clock has moved on.
      _session.advanceWallClock(FREE_BONUS_WAIT_MS);
      ASSERT_TRUE(_session.runUntil([this] { return _session.button("FreeBonusButton") != nullptr; }, 5000))
          << "no free coins offered to a player out of money: " << state();
      return;
    }
    if (_autoplays++ % HELP_EVERY == 1) {
      ASSERT_TRUE(_player.openHelp());
      ASSERT_TRUE(_session.runUntil([this] { return _player.page() != nullptr; }, 5000)) << state();
      _session.runFor(500);
      return;
    }
    ASSERT_TRUE(_player.startAutoplay()) << state();
    _session.runFor(POLL_MS);
  }

  GameSession _session;
  SessionPlayer _player;
  RoundLedger _ledger;
  int _bonusScreens = 0;
  int _bonuses = 0, _gambles = 0, _gamblesWon = 0, _gamblesLost = 0, _gamblesCollected = 0;
  int _cardsWanted = 0;
  bool _gambleCounted = false;
  double _lastJackpot = 0;
  int _jackpots = 0, _levelUps = 0, _lastLevel = 1, _helpWalks = 0, _autoplays = 0;
};

TEST(Soak, ALongSessionAddsUpAfterEveryRoundAndMeetsEveryPath) {
  const int spins = spinsWanted();
  Soak soak;
  soak.play(spins);
  // Every path is required of a session of the usual length; a shorter one has its money checked only.
  const bool pathsRequired = spins >= DEFAULT_SPINS;
  soak.report(pathsRequired);
  ASSERT_FALSE(HasFatalFailure());

  EXPECT_GE(soak.ledger().rounds(), spins);
  EXPECT_TRUE(soak.ledger().mismatches().empty());
  EXPECT_TRUE(soak.session().errorLines().empty()) << soak.session().errorLines().front();
  EXPECT_FALSE(soak.session().fatalShown());
  // Free coins may leave a fraction of a cent, which sums may carry a little apart.
  EXPECT_NEAR(soak.session().stored("balance").value_or(-1), soak.ledger().balance(), 1e-6);
  EXPECT_NEAR(soak.balance(), soak.ledger().balance(), 1e-6);

  if (!pathsRequired) return;
  EXPECT_GT(soak.ledger().count("Free Spins Awarded"), 0);
  EXPECT_GT(soak.ledger().count("Win At Free spins End"), 0);
  EXPECT_GT(soak.bonuses(), 0);
  EXPECT_GT(soak.gamblesWon(), 0);
  EXPECT_GT(soak.gamblesLost(), 0);
  EXPECT_GT(soak.levelUps(), 0);
  EXPECT_GT(soak.ledger().count("Free Bonus"), 0);
  EXPECT_GT(soak.helpWalks(), 0);
}

}  // namespace
}  // namespace vt
