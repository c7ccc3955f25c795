/*
 * Checks how a piece moves over the default board: trail 0 ends at the fork on square 3, branch 1
 * goes on from square 4 and branch 2 covers squares 8 to 11. move() stops at the fork and keeps
 * the steps left over; setTrail() then enters a branch and spends them. One Trails object carries
 * the piece, the current trail and the waiting steps from call to call, so the order of calls
 * matters.
 */
#include <gtest/gtest.h>

#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "superpick/BoardRules.h"
#include "superpick/Trails.h"

namespace vt::testing {
namespace {

Trails board() { return Trails(BoardRules::defaultTrails()); }

TEST(TrailsTest, MovesPastTheForkIntoTheChosenBranch) {
  Trails trails = board();
  EXPECT_EQ(trails.picked(), -1) << "the piece starts off the board";
  trails.move(0);
  EXPECT_EQ(trails.picked(), -1);

  struct Step {
    const char* action;
    std::int32_t arg;
    std::int32_t square;
    bool showChoice;
    bool endGame;
  };
  // The rows build on each other: 4 steps from square 1 would reach 5 but stop at 3, and 5 steps
  // from square 9 stop at 11, the branch's end.
  const Step steps[] = {
      {"move", 2, 1, false, false},
      {"move", 4, 3, true, false},      // two steps wait at the fork
      {"setTrail", 2, 9, false, false},  // carried into branch 2: 7 + 2
      {"move", 5, 11, false, true},
  };
  for (const Step& s : steps) {
    if (std::string(s.action) == "move") {
      trails.move(s.arg);
    } else {
      trails.setTrail(s.arg);
    }
    EXPECT_EQ(trails.picked(), s.square) << s.action << " " << s.arg;
    EXPECT_EQ(trails.showChoice(), s.showChoice) << s.action << " " << s.arg;
    EXPECT_EQ(trails.endGame(), s.endGame) << s.action << " " << s.arg;
  }
  EXPECT_EQ(trails.currentTrail(), 2);
  EXPECT_EQ(trails.currentTrailStart(), 8);
  EXPECT_EQ(trails.currentTrailEnd(), 11);
}

TEST(TrailsTest, AnExactLandingOnTheForkCarriesTheWholeNextMove) {
  Trails trails = board();
  trails.move(4);
  EXPECT_EQ(trails.picked(), 3);
  EXPECT_FALSE(trails.showChoice());
  EXPECT_FALSE(trails.endGame());
  // The piece already stands on the fork, so all 3 steps wait and branch 1 takes them: 3 + 3 = 6.
  trails.move(3);
  EXPECT_TRUE(trails.showChoice());
  trails.setTrail(1);
  EXPECT_EQ(trails.picked(), 6);
}

TEST(TrailsTest, CarriedStepsAreUsedOnce) {
  // A second choice of branch must not re-apply the overshoot that the first one used.
  Trails trails = board();
  trails.move(6);  // square 3, 2 waiting
  trails.setTrail(1);
  EXPECT_EQ(trails.picked(), 5);
  EXPECT_EQ(trails.waitingSteps(), 0);
  trails.setTrail(2);
  EXPECT_EQ(trails.picked(), 7) << "one before square 8, nothing carried";
}

TEST(TrailsTest, SquaresAndStepsBetweenTrails) {
  Trails trails = board();
  trails.move(3);  // square 2
  EXPECT_EQ(trails.findTrail(12), -1);
  EXPECT_EQ(trails.findTrail(9), 2);
  EXPECT_EQ(trails.stepsTo(3), 1);
  EXPECT_EQ(trails.stepsTo(5), 3) << "one to the fork, then two into branch 1";
  // One step to the fork and one into branch 2; the gap in the numbers does not count.
  EXPECT_EQ(trails.stepsTo(8), 2);
  // On trail 0 a square is held within 0 to 3, and stepping past either end stays there.
  EXPECT_EQ(trails.forceIntoTrail(-4), 0);
  EXPECT_EQ(trails.forceIntoTrail(9), 3);
  EXPECT_EQ(trails.nextItem(3), 3);
  EXPECT_EQ(trails.previousItem(0), 0);
  EXPECT_EQ(trails.previousItem(2), 1);
}

TEST(TrailsTest, BadTrailsFail) {
  LogCapture logs;
  EXPECT_THROW({ Trails empty{std::vector<TrailSetting>{}}; }, FatalError);
  EXPECT_TRUE(logs.contains("Trails class passed empty trail."));
  Trails trails = board();
  // Valid trails are 0 to 2, so these are the nearest wrong values on both sides.
  for (std::int32_t bad : {3, -1}) EXPECT_THROW(trails.setTrail(bad), FatalError) << bad;
  EXPECT_TRUE(logs.contains("Tried to set to invalid trail."));
  EXPECT_THROW(trails.stepsTo(12), FatalError) << "a square on no trail";
  EXPECT_EQ(trails.currentTrail(), 0) << "a refused change leaves the trail";
}

}  // namespace
}  // namespace vt::testing
