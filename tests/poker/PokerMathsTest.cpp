/*
 * Plays PokerMaths through its states, from the opening hand over bet, hold and draw to the
 * reported result, and checks stake, balance and cards at each step. Random numbers come from
 * whichever ScopedRandom is in force: a seeded one by default, or a scripted one where a test must
 * know the deck. The deck itself is checked first, because the scripted hands build on its dealing
 * order.
 */
#include <set>

#include "app/events/BalanceChangedEvent.h"
#include "platform/core/FatalError.h"
#include "poker/Deck.h"
#include "poker/PokerHand.h"
#include "poker/PokerMaths.h"
#include "superpick/PickFixture.h"

namespace vt::testing {
namespace {

// Draws that leave the deck in order 0 .. 51, so pop deals 51, 50, 49 ...
void scriptOrderedDeck(ScriptedRandom& random) {
  // The test compares i before lowering it, so the body runs for 51 down to 1, which is 51 draws.
  // Each draw picks place i out of i + 1, so the card there stays where it is.
  for (std::size_t i = Deck::SIZE; i-- > 1;) random.pushIndex(i, i + 1);
}

// The seeded source must be declared before the scope that uses it, because members are
// initialised in order of declaration. A test that opens its own ScopedRandom replaces this one
// for as long as that scope lasts.
class PokerMathsTest : public ::testing::Test {
 protected:
  std::shared_ptr<Random> seeded = std::make_shared<SeededRandom>(7);
  ScopedRandom scopedRandom{seeded};
  LogCapture logs;
};

TEST_F(PokerMathsTest, DeckHoldsEveryCardOnceAndDealsFromTheEnd) {
  auto ordered = std::make_shared<ScriptedRandom>(std::vector<double>{});
  scriptOrderedDeck(*ordered);
  ScopedRandom scripted(ordered);
  Deck deck;
  EXPECT_EQ(deck.pop().value(), 51);
  EXPECT_EQ(deck.pop().value(), 50);
  std::set<std::int32_t> seen;
  // With 51 and 50 already dealt, fifty different values with 49 as the highest are the whole rest
  // of the deck, 0 to 49.
  for (int i = 0; i < 50; ++i) seen.insert(deck.pop().value());
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_EQ(*seen.rbegin(), 49);
  EXPECT_THROW(deck.pop(), FatalError) << "an empty deck is a failure, not a read past the end";
}

TEST_F(PokerMathsTest, TheOpeningHandNeverPays) {
  // One seed could miss a paying hand by luck, so forty different shuffles are tried.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    ScopedRandom scripted(std::make_shared<SeededRandom>(seed));
    PokerMaths maths(Money(20000), Money::zero);
    EXPECT_EQ(winnings(maths.cards()), "NoWin") << "seed " << seed;
    EXPECT_EQ(maths.state(), "BEFORE_BET");
  }
}

TEST_F(PokerMathsTest, StakeSteps) {
  struct Case {
    double balance;
    double stake;  // reached with decreaseStake and increaseStake from 100
    const char* op;
    double after;
  };
  // A step is 50 and the stake stays within 100 to 500. With a balance of 120 the step to 150
  // cannot be paid, so the stake stays at 100. The largest bet is cut to the balance, 333 here,
  // but never below 100, even when the balance is only 60.
  const Case cases[] = {
      {20000, 500, "increase", 100},  // past 500 it wraps to 100
      {20000, 300, "increase", 350},
      {520, 500, "increase", 500},  // the balance test comes first
      {120, 100, "increase", 100},
      {20000, 100, "decrease", 100},
      {20000, 250, "decrease", 200},
      {333, 100, "max", 333},
      {60, 100, "max", 100},
      {20000, 100, "max", 500},
  };
  for (const Case& c : cases) {
    // A new row needs a stake that its balance can reach, and none over 500: otherwise
    // increaseStake stops or wraps below the target and the loop never ends.
    PokerMaths maths(Money(c.balance), Money::zero);
    while (maths.stake().value() < c.stake) maths.increaseStake();
    ASSERT_EQ(maths.stake().value(), c.stake);
    const std::string op = c.op;
    if (op == "increase") maths.increaseStake();
    if (op == "decrease") maths.decreaseStake();
    if (op == "max") maths.betMax();
    EXPECT_EQ(maths.stake().value(), c.after) << c.balance << " " << c.stake << " " << op;
  }
  // The stake stays at 100, which a balance of 60 cannot pay, so no bet is possible.
  PokerMaths poor(Money(60), Money::zero);
  poor.betMax();
  EXPECT_FALSE(poor.isReadyForBet());
}

TEST_F(PokerMathsTest, AHandTakesTheStakeOnceAndScoresWhatIsHeld) {
  PokerMaths maths(Money(20000), Money::zero);
  std::vector<double> balanceEvents;
  maths.addEventListener(BalanceChangedEvent::BALANCE_CHANGED, [&](Event& e) {
    balanceEvents.push_back(static_cast<BalanceChangedEvent&>(e).currentWin().value());
  });
  // The stake goes from 100 to 150, so the bet leaves 20000 - 150 = 19850 and the event reports
  // -150.
  maths.increaseStake();
  ASSERT_TRUE(maths.isReadyForBet());
  maths.startBet();
  maths.startBet();  // a repeated bet is ignored
  EXPECT_EQ(maths.balance().value(), 19850);
  EXPECT_EQ(balanceEvents, (std::vector<double>{-150}));
  EXPECT_TRUE(maths.isReadyForDraw());
  // With all five positions held, the draw must give back exactly this hand, which makes the
  // expected result known.
  const std::vector<Card> dealt = maths.cards();
  for (std::size_t i = 0; i < 5; ++i) maths.setHold(i, true);
  maths.setHold(5, true);  // no sixth position
  maths.draw();
  EXPECT_EQ(maths.cards(), dealt);
  EXPECT_EQ(maths.state(), "AFTER_DRAW");
  ASSERT_TRUE(maths.result().has_value());
  EXPECT_EQ(*maths.result(), winnings(dealt));
  EXPECT_EQ(maths.win().value(), maths.posibleWin(*maths.result()).value());
  EXPECT_EQ(maths.balance().value(), 19850) << "the draw leaves the balance to the application";
  maths.draw();
  EXPECT_EQ(maths.cards(), dealt) << "a second draw is ignored";

  std::vector<std::string> reported;
  // Listening starts after the draw, so the one report can only come from gameOver.
  maths.addEventListener(GameFinishedEvent::GAME_FINISHED,
                         [&](Event& e) { reported.push_back(static_cast<GameFinishedEvent&>(e).results()); });
  maths.gameOver();
  EXPECT_EQ(reported, std::vector<std::string>{*maths.result()});
}

TEST_F(PokerMathsTest, UnheldCardsAreReplacedInOrder) {
  // The script is used up in the order it is filled. The first 51 draws set the hand's own deck,
  // and the 51 * 40 = 2040 seeded ones that follow serve up to forty shuffles for the opening
  // hand.
  auto ordered = std::make_shared<ScriptedRandom>(std::vector<double>{});
  ScopedRandom scripted(ordered);
  scriptOrderedDeck(*ordered);  // the hand's own deck
  // The throw-away decks of the opening hand shuffle on seeded draws: any hand will do there.
  for (int i = 0; i < 51 * 40; ++i) ordered->push(SeededRandom(static_cast<std::uint64_t>(i)).next());
  PokerMaths maths(Money(20000), Money::zero);
  maths.startBet();
  // Dealt 51, 50, 49, 48, 47: ace to ten of suit 3, a royal flush.
  EXPECT_EQ(*maths.cards().begin(), Card(51));
  maths.setHold(0, true);
  maths.setHold(2, true);
  maths.draw();
  // Positions 0 and 2 are held. The first five deals used 51 to 47, so positions 1, 3 and 4 get
  // the next cards, 46, 45 and 44, from left to right.
  const std::vector<Card> expected = {Card(51), Card(46), Card(49), Card(45), Card(44)};
  EXPECT_EQ(maths.cards(), expected);
}

// A bonus that is not zero becomes the stake. The pay factors then apply to 250: two pair gives 2
// * 250 = 500, a royal flush 1000 * 250 = 250000, and even a hand without a win gives the bonus
// back once.
TEST_F(PokerMathsTest, BonusModePlaysForTheBonus) {
  PokerMaths maths(Money(20000), Money(250));
  EXPECT_EQ(maths.stake().value(), 250);
  EXPECT_EQ(maths.posibleWin("TwoPair").value(), 500);
  EXPECT_EQ(maths.posibleWin("NoWin").value(), 250);
  EXPECT_EQ(maths.posibleWin("JacksOrBetter").value(), 250);
  EXPECT_EQ(maths.posibleWin("FiveAces").value(), 0) << "an unknown hand pays nothing";
  EXPECT_EQ(maths.posibleWin("RoyalFlush").value(), 250000);
  // In bonus mode none of these four calls may change the stake or the balance.
  maths.increaseStake();
  maths.betMax();
  maths.decreaseStake();
  maths.collect();
  EXPECT_EQ(maths.stake().value(), 250);
  EXPECT_EQ(maths.balance().value(), 20000);
  maths.startBet();
  EXPECT_EQ(maths.balance().value(), 20000) << "no stake is taken";

  PokerMaths ordinary(Money(20000), Money::zero);
  EXPECT_EQ(ordinary.posibleWin("NoWin").value(), 0) << "bonus mode changes only its own pay table";
  // At the opening stake of 100 a straight flush pays 500 * 100 = 50000.
  EXPECT_EQ(ordinary.posibleWin("StraightFlush").value(), 50000);
}

TEST_F(PokerMathsTest, GameOverBeforeTheDrawReportsNothing) {
  PokerMaths maths(Money(20000), Money::zero);
  bool reported = false;
  maths.addEventListener(GameFinishedEvent::GAME_FINISHED, [&](Event&) { reported = true; });
  maths.gameOver();
  EXPECT_FALSE(reported);
  maths.draw();
  EXPECT_EQ(maths.state(), "BEFORE_BET") << "no draw before the bet";
}

}  // namespace
}  // namespace vt::testing
