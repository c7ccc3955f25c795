/*
 * Builds pick items from settings records through CreateItem::NewItem and checks that optional
 * settings get their defaults and that the rest reach the item. Checks are made from outside:
 * child pictures, the times at which the mixer starts a sound, and the events the item raises. The
 * virtual clock moves only when a test advances it, so delays can be measured exactly. Pictures
 * and sounds come from a catalogue filled in the fixture's constructor, where a missing sound is
 * tolerated and a missing picture is fatal.
 */
#include "PickItemFixture.h"
#include "platform/core/FatalError.h"
#include "superpick/CreateItem.h"
#include "widgets/MTextField.h"

namespace vt::test {
namespace {

class CreateItemTest : public PickItemFixture {
 protected:
  CreateItemTest() {
    // The pictures differ in size and the sounds in length, so a check can tell which one was
    // used; the mixer records a sound by its length alone.
    assets.picture("Idle", 100, 140).picture("Win", 120, 150).picture("Lose", 110, 130).picture("Sel", 90, 90);
    assets.sounds = {{"WinSound", 111}, {"LoseSound", 222}};
  }
  PickItemSettings settings() const {
    PickItemSettings s;
    s.x = 30;
    s.y = 70;
    s.Idle = "Idle";
    s.win = "Win";
    s.lose = "Lose";
    s.winSound = "WinSound";
    s.loseSound = "LoseSound";
    return s;
  }
  SuperPickItemPtr build(const PickItemSettings& s, int itemNum = 2) {
    auto item = CreateItem::NewItem(assets, assets.game, itemNum, s);
    stageRoot->addChild(item);
    watch(item);
    return item;
  }
  // Picks the item with a value and answers when its result sound started, after the pick.
  Millis resultSoundDelay(SuperPickItem& item, std::int32_t value) {
    const Millis start = sched.now();
    // The item is clicked and given its value before it is selected and shown, as the value
    // decides between the win and the lose sound.
    item.mouseClick();
    item.setWin(value);
    item.itemSelected();
    item.showSelected();
    // The clock moves in steps of 10 for at most 1000 ms, and -1 means that no sound started in
    // that time. The mixer must have no plays on entry, or the time of an old one would be
    // returned.
    for (int i = 0; i < 100 && mixer.plays.empty(); ++i) sched.advance(10);
    return mixer.plays.empty() ? -1 : mixer.plays.front().at - start;
  }

  TestCatalogue assets{"TestPicks"};
};

TEST_F(CreateItemTest, TheResultDelayDefaultsTo200) {
  struct Case {
    std::optional<double> resultDelay;
    Millis delay;
  };
  // A delay of 0 is treated like a missing one and gives 200, so a setting of 0 does not make the
  // result immediate.
  for (const Case& c : {Case{std::nullopt, 200}, Case{0.0, 200}, Case{450.0, 450}}) {
    SCOPED_TRACE(c.delay);
    mixer.plays.clear();
    PickItemSettings s = settings();
    s.resultDelay = c.resultDelay;
    auto item = build(s);
    const Millis at = resultSoundDelay(*item, 1);
    // The margin of 20 leaves room for the polling steps of 10 ms.
    EXPECT_GE(at, c.delay);
    EXPECT_LT(at, c.delay + 20);
  }
}

TEST_F(CreateItemTest, TheIdleChainStartsAfterTheIdleDelay) {
  struct Case {
    std::optional<double> idleDelay;
    Millis startsBy;
  };
  for (const Case& c : {Case{std::nullopt, 0}, Case{2500.0, 2500}}) {
    SCOPED_TRACE(c.startsBy);
    PickItemSettings s = settings();
    s.IdleDelay = c.idleDelay;
    s.IdleParams = chain({stage({{"effect", "moveLinear "},
                                 {"startX", 30.0},
                                 {"startY", 70.0},
                                 {"endX", 330.0},
                                 {"endY", 70.0},
                                 {"duration", 1000.0}})});
    auto item = build(s);
    const auto& idle = *item->getChildAt(0);
    if (c.startsBy > 0) {
      // At 2400 ms the picture must still be at its start. The next 300 ms lead to 2700, which is
      // 200 ms into the move from 30 to 330.
      sched.advance(c.startsBy - 100);
      EXPECT_EQ(idle.x(), 30);
    }
    sched.advance(300);
    EXPECT_GT(idle.x(), 30);
  }
}

TEST_F(CreateItemTest, StartVisibilityModeAndCaptionModeDefaults) {
  struct Case {
    std::optional<bool> startVisible;
    std::optional<double> mode, caption;
    bool visible;
    int itemMode, captionMode;
  };
  const double notANumber = std::nan("");
  // NaN counts as not set, so the third case gets the same mode and caption default as the first.
  for (const Case& c : {Case{std::nullopt, std::nullopt, std::nullopt, true, SuperPickItem::MODE_SUPERIMPOSE, 2},
                        Case{false, 1.0, 4.0, false, SuperPickItem::MODE_REVEAL, 4},
                        Case{true, notANumber, notANumber, true, SuperPickItem::MODE_SUPERIMPOSE, 2}}) {
    PickItemSettings s = settings();
    s.startVisible = c.startVisible;
    s.mode = c.mode;
    s.captionDefault = c.caption;
    auto item = build(s);
    EXPECT_EQ(item->getChildAt(0)->visible(), c.visible);
    EXPECT_EQ(item->mode(), c.itemMode);
    EXPECT_EQ(item->CaptionMode(), c.captionMode);
    EXPECT_EQ(item->itemNum(), 2);
    // The size is that of the idle picture, 100 by 140, and not that of the larger win picture.
    EXPECT_EQ(item->Pos(), (Rectangle{30, 70, 100, 140}));
  }
}

// A sound the catalogue lacks (or silences) is left out without any failure; the item plays the rest.
TEST_F(CreateItemTest, AMissingSoundIsSimplyNotPlayed) {
  PickItemSettings s = settings();
  s.winSound = "NoSuchSound";
  auto winner = build(s);
  EXPECT_EQ(resultSoundDelay(*winner, 1), -1);
  auto loser = build(s);
  // The mixer is still empty here because the winner played nothing, so the measured time belongs
  // to the loser's own sound.
  EXPECT_GE(resultSoundDelay(*loser, 0), 200);
  EXPECT_EQ(mixer.lengths(), std::vector<Millis>{222});
  EXPECT_FALSE(logs.contains("!!!!!!!!"));
}

TEST_F(CreateItemTest, ASelectedChainWithoutASelectedPictureGivesNoSelectedPicture) {
  PickItemSettings s = settings();
  s.selectedParams = pause(700);
  s.selectedSound = "WinSound";
  auto item = build(s);
  EXPECT_EQ(item->numChildren(), 3);  // idle, lose, win
  s.selected = "Sel";
  EXPECT_EQ(build(s)->numChildren(), 4);
  // The clock is not advanced between the click and the check, so the five events can be there
  // only if the 700 ms pause was not waited for.
  item->mouseClick();
  item->itemSelected();
  item->showSelected();
  EXPECT_EQ(seenTypes().size(), 5u) << "no selected chain to wait for";
}

TEST_F(CreateItemTest, AMissingPictureIsFatal) {
  // The unary plus turns the lambdas into plain function pointers, giving them the one common type
  // that the list in a range-for needs.
  for (auto spoil : {+[](PickItemSettings& s) { s.Idle = "Nope"; }, +[](PickItemSettings& s) { s.win = "Nope"; },
                     +[](PickItemSettings& s) { s.lose = "Nope"; }, +[](PickItemSettings& s) { s.selected = "Nope"; },
                     +[](PickItemSettings& s) { s.beforeResult = "Nope"; }}) {
    PickItemSettings s = settings();
    spoil(s);
    EXPECT_THROW(CreateItem::NewItem(assets, assets.game, 0, s), FatalError);
    EXPECT_TRUE(logs.contains("Asked about unknown asset TestPicks:Nope"));
    // The message is the same in all five passes, so the log must be emptied for the next pass to
    // prove its own.
    logs.clear();
  }
}

}  // namespace
}  // namespace vt::test
