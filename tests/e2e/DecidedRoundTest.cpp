// What a round has decided belongs to the player from that moment: whatever ends the program
// afterwards (the back key, closing the window, the end of a headless run, a kill) the next start
// shows the balance the finished round gives, and counts it once. A stake whose outcome was never
// drawn comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSession.h"
#include "SessionExit.h"
#include "SessionPlay.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

constexpr double GAMBLE_X = 900, GAMBLE_Y = 105;
constexpr double CARD_Y = 274;
// With seed 6 the first spin (stake $0.90) wins $2.50, drawn 250 ms after the press at 8000 ms and
// credited about ten seconds later. With the gamble on, its cards are dealt so that the first
// card wins and the third loses; a card touched at 18000 ms is booked 3.5 s later.
constexpr std::uint64_t SEED = 6;
constexpr double WINNING_CARD_X = 140, LOSING_CARD_X = 594;
constexpr double START = 20000, STAKED = 19910, WON = 20160, DOUBLED = 20410;

double balanceAtNextStart(const fs::path& folder) {
  const NextStart start = nextStart(folder);
  EXPECT_TRUE(start.meterShowsBalance) << "the credit meter shows " << start.balance;
  return start.balance;
}

// Plays `play` in a session of its own, ends the program at `at` in the given way, and answers the
// balance of the start that follows.
template <typename Play>
double balanceAfterExit(Exit exit, Millis at, const Play& play) {
  SessionFolder folder, killed;
  fs::path next;
  {
    GameSession session(SEED, folder.path());
    play(session, at);
    session.runTo(at);
    next = leave(session, exit, killed.path());
  }
  return balanceAtNextStart(next);
}

// One paid spin, pressed at 8000 ms.
void spin(GameSession& session, Millis) {
  session.runTo(8000);
  session.click(play::SPIN.x, play::SPIN.y);
}

// The gamble switched on, the spin, and at 18000 ms a touch on one card.
auto gambleOn(double cardX) {
  return [cardX](GameSession& session, Millis at) {
    session.runTo(7500);
    session.click(GAMBLE_X, GAMBLE_Y);
    spin(session, at);
    session.runTo(18000);
    ASSERT_EQ(session.currentGameName(), "SubAdvancedPick3");
    session.click(cardX, CARD_Y);
  };
}

TEST(DecidedRound, TheFinishedSpinIsTheReferenceAndIsCountedOnce) {
  SessionFolder folder;
  {
    GameSession session(SEED, folder.path());
    spin(session, 0);
    session.runTo(30000);
    EXPECT_EQ(session.stored("balance"), WON);
  }
  EXPECT_EQ(balanceAtNextStart(folder.path()), WON);
  EXPECT_EQ(balanceAtNextStart(folder.path()), WON) << "a second start counts nothing again";
}

// Every way out at the moment that matters most, the others where they differ.
TEST(DecidedRound, AnExitAfterTheStopsAreDrawnKeepsTheSpinsWin) {
  struct Case {
    Millis at;
    std::vector<Exit> exits;
    double expected;
    const char* moment;
  };
  const Case cases[] = {
      {8100, {Exit::BackKey, Exit::Kill}, START, "the stake is taken, no stops are drawn yet"},
      {8400, {Exit::BackKey, Exit::Kill}, WON, "the stops are drawn, the reels still spin"},
      {13000, EVERY_EXIT, WON, "the win is being presented"},
      {30000, {Exit::Kill}, WON, "the round is over and booked"},
  };
  for (const Case& c : cases) {
    for (Exit exit : c.exits) {
      SCOPED_TRACE(std::string(exitName(exit)) + " at " + std::to_string(c.at) + " ms: " + c.moment);
      EXPECT_EQ(balanceAfterExit(exit, c.at, spin), c.expected);
    }
  }
}

TEST(DecidedRound, AGambleCardCountsFromItsTouch) {
  // The gamble ignores the back key; the other ways out remain.
  struct Case {
    double cardX;
    Millis at;
    std::vector<Exit> exits;
    double expected;
    const char* moment;
  };
  const Case cases[] = {
      {LOSING_CARD_X, 18100, {Exit::Kill}, STAKED, "a losing card is turning"},
      {LOSING_CARD_X, 19500, {Exit::CloseWindow, Exit::EndOfRun, Exit::Kill}, STAKED, "the loss shows, not yet booked"},
      {LOSING_CARD_X, 30000, {Exit::Kill}, STAKED, "the loss is booked"},
      {WINNING_CARD_X, 18100, {Exit::Kill}, DOUBLED, "a winning card is turning"},
      {WINNING_CARD_X, 21000, {Exit::CloseWindow}, DOUBLED, "the doubled win waits for Collect or the next card"},
  };
  for (const Case& c : cases) {
    for (Exit exit : c.exits) {
      SCOPED_TRACE(std::string(exitName(exit)) + " at " + std::to_string(c.at) + " ms: " + c.moment);
      EXPECT_EQ(balanceAfterExit(exit, c.at, gambleOn(c.cardX)), c.expected);
    }
  }
}

}  // namespace
}  // namespace vt
