#include <functional>

#include "SuperPickItemFixture.h"
#include "widgets/MTextField.h"

namespace vt::test {
namespace {

TEST_F(SuperPickItemTest, StateTransitions) {
  using Op = std::function<void(SuperPickItem&)>;
  const Op activate = [](SuperPickItem& i) { i.activate(); };
  const Op touchIt = [](SuperPickItem& i) { touch(i); };
  const Op click = [](SuperPickItem& i) { i.mouseClick(); };
  const Op select = [](SuperPickItem& i) { i.itemSelected(); };
  const Op show = [](SuperPickItem& i) { i.showSelected(); };
  const Op off = [](SuperPickItem& i) { i.disableSelection(); };
  const Op on = [](SuperPickItem& i) { i.enableSelection(); };
  const Op dispose = [](SuperPickItem& i) { i.dispose(); };
  const std::string C = SuperPickItem::ITEM_CLICKED, S = SuperPickItem::ITEM_SELECTED,
                    B = SuperPickItem::ITEM_PRE_RESULT_START, W = SuperPickItem::ITEM_WINLOSE_STARTED,
                    E = SuperPickItem::ITEM_WINLOSE_END;
  struct Case {
    const char* name;
    std::vector<Op> ops;
    int state;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases{
      {"an item not yet activated takes no touch", {touchIt}, 1, {}},
      {"an activated item takes one touch, then stops listening", {activate, touchIt, touchIt}, 1, {C}},
      {"a call without a touch picks in the idle state", {click}, 1, {C}},
      {"a disabled item ignores touches and selection", {activate, off, touchIt, click, select}, 8, {}},
      {"enabling the selection again takes a pick", {off, on, click}, 1, {C}},
      {"selection from idle", {click, select}, 2, {C, S}},
      {"a second selection is ignored", {click, select, select}, 2, {C, S}},
      {"a pick after selection is ignored", {click, select, click}, 2, {C, S}},
      {"the whole sequence without chains", {click, select, show}, 6, {C, S, B, W, E}},
      {"a shown result takes no further pick", {click, select, show, click, select}, 6, {C, S, B, W, E}},
      {"activation brings a disabled item back", {off, activate, touchIt}, 1, {C}},
      {"a disposed item ignores everything", {activate, dispose, touchIt, click, select, show}, 7, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    auto item = make(basic());
    item->setWin(3);
    for (const Op& op : c.ops) op(*item);
    EXPECT_EQ(seenTypes(), c.events);
    EXPECT_EQ(item->State(), c.state);
  }
}

// Disposal sets the reset state; activation afterwards is the screen's business, but nothing of the
// sequence may come back to life.
TEST_F(SuperPickItemTest, DisposalSetsTheResetState) {
  auto item = make(basic());
  item->dispose();
  EXPECT_EQ(item->State(), SuperPickItem::STATE_IS_RESET);
  EXPECT_EQ(item->numChildren(), 0);
}

// The value decides the path: above 0 wins, anything else loses. Each step carries the value, the
// state changes at each step, the caption is the default text, and the result sound comes once the
// result delay has passed.
TEST_F(SuperPickItemTest, TheValueDecidesTheResultPathCaptionAndSound) {
  struct Case {
    std::int32_t value;
    int resultState;
    const char* caption;
    Millis sound;
  };
  for (const Case& c : {Case{3, SuperPickItem::STATE_IS_WIN, "Win 3", WIN_SOUND},
                        Case{0, SuperPickItem::STATE_IS_LOSE, "Bad Luck", LOSE_SOUND},
                        Case{-1, SuperPickItem::STATE_IS_LOSE, "Bad Luck", LOSE_SOUND}}) {
    SCOPED_TRACE(c.value);
    seen.clear();
    mixer.plays.clear();
    auto item = make(basic());
    const Millis start = sched.now();
    pick(*item, c.value);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].win, 0) << "the touch comes before the screen sets the value";
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i].win, c.value);
    EXPECT_EQ(seen[2].state, SuperPickItem::STATE_IS_BEFORE_RESULT);
    EXPECT_EQ(seen[3].state, c.resultState);
    EXPECT_EQ(item->State(), SuperPickItem::STATE_IS_RESULT_SHOW);
    ASSERT_TRUE(item->captionText());
    EXPECT_EQ(item->captionText()->text(), c.caption);
    sched.advance(199);
    EXPECT_TRUE(mixer.plays.empty());
    sched.advance(20);
    ASSERT_EQ(mixer.plays.size(), 1u);
    EXPECT_EQ(mixer.plays[0].length, c.sound);
    EXPECT_LE(mixer.plays[0].at - start, 219);
    sched.advance(2000);
    EXPECT_EQ(mixer.plays.size(), 1u) << "the result sound plays once";
  }
}

TEST_F(SuperPickItemTest, ACaptionSetByTheScreenReplacesTheDefault) {
  auto item = make(basic());
  item->mouseClick();
  item->setWin(0);
  item->setItemMessage(MString("X2 or nothing"));
  item->itemSelected();
  item->showSelected();
  ASSERT_TRUE(item->captionText());
  EXPECT_EQ(item->captionText()->text(), "X2 or nothing");
}

TEST_F(SuperPickItemTest, WithoutTheBeforeResultStepTheStateGoesStraightToTheResult) {
  auto item = make(basic());
  item->EnableBeforeResultDuringSequence = false;
  pick(*item, 2);
  EXPECT_EQ(seenTypes(),
            (std::vector<std::string>{SuperPickItem::ITEM_CLICKED, SuperPickItem::ITEM_SELECTED,
                                      SuperPickItem::ITEM_WINLOSE_STARTED, SuperPickItem::ITEM_WINLOSE_END}));
  EXPECT_EQ(seen[2].state, SuperPickItem::STATE_IS_WIN);
  seen.clear();
  item->showBeforeResultItem();  // out of the sequence it presents the step without changing the state
  EXPECT_EQ(seenTypes(), std::vector<std::string>{SuperPickItem::ITEM_PRE_RESULT_START});
  EXPECT_EQ(item->State(), SuperPickItem::STATE_IS_RESULT_SHOW);
}

// In superimpose mode the result waits for the selected chain; in reveal mode it starts at once,
// and the selected picture lies over the result pictures instead of under them.
TEST_F(SuperPickItemTest, RevealModeDoesNotWaitForTheSelectedChain) {
  struct Case {
    int mode;
    Millis earliest, latest;
    bool selectedOnTop;
  };
  for (const Case& c :
       {Case{SuperPickItem::MODE_SUPERIMPOSE, 500, 600, false}, Case{SuperPickItem::MODE_REVEAL, 0, 0, true}}) {
    SCOPED_TRACE(c.mode);
    seen.clear();
    SuperPickItemSetup setup = basic();
    setup.mode = c.mode;
    setup.selected = pixels(90, 90);
    setup.selectedTwParams = pause(500);
    setup.selectedSound = Sound::ofLength(SELECTED_SOUND);
    auto item = make(setup);
    const int selectedIndex = c.selectedOnTop ? 3 : 1;
    EXPECT_EQ(pictureAt(*item, selectedIndex).bitmapData(), setup.selected);
    const Millis start = sched.now();
    pick(*item, 2);
    sched.advance(1000);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_GE(seen[2].at - start, c.earliest);
    EXPECT_LE(seen[2].at - start, c.latest);
    ASSERT_FALSE(mixer.plays.empty());
    EXPECT_EQ(mixer.plays.front().length, SELECTED_SOUND);
    mixer.plays.clear();
  }
}

// A result chain: "win / lose started" comes when its first stage begins, the caption step when it
// ends; the result delay still ends the wait for the sound (state 6) while the chain runs.
TEST_F(SuperPickItemTest, AResultChainTimesTheStartedAndEndedSteps) {
  SuperPickItemSetup setup = basic();
  setup.winTwParams = pause(600);
  auto item = make(setup);
  const Millis start = sched.now();
  pick(*item, 5);
  EXPECT_EQ(seenTypes().back(), SuperPickItem::ITEM_PRE_RESULT_START);
  sched.advance(100);
  EXPECT_EQ(seenTypes().back(), SuperPickItem::ITEM_WINLOSE_STARTED);
  EXPECT_EQ(item->State(), SuperPickItem::STATE_IS_WIN);
  sched.advance(150);
  EXPECT_EQ(item->State(), SuperPickItem::STATE_IS_RESULT_SHOW);
  EXPECT_EQ(seenTypes().back(), SuperPickItem::ITEM_WINLOSE_STARTED);
  sched.advance(500);
  EXPECT_EQ(seenTypes().back(), SuperPickItem::ITEM_WINLOSE_END);
  EXPECT_GE(seen.back().at - start, 600);
  EXPECT_TRUE(logs.contains(" at WIN / LOSE start  x = 40 , y = 60"));
}

// Where the idle effect had moved the idle picture at selection, the later pictures and the caption
// follow.
TEST_F(SuperPickItemTest, TheIdleOffsetCarriesOverToTheResultAndCaption) {
  for (std::int32_t value : {4, 0}) {
    SCOPED_TRACE(value);
    auto item = make(basic());
    Bitmap& idle = pictureAt(*item, 0);
    idle.setX(idle.x() + 12);
    idle.setY(idle.y() - 5);
    pick(*item, value);
    EXPECT_EQ(item->idleOffset(), (Point{12, -5}));
    Bitmap& result = pictureAt(*item, value > 0 ? 2 : 1);
    EXPECT_TRUE(result.visible());
    EXPECT_FALSE(idle.visible());
    EXPECT_EQ(result.x(), 52);
    EXPECT_EQ(result.y(), 55);
    const Rectangle pos = item->Pos();
    EXPECT_EQ(pos, (Rectangle{52, 55, result.width(), result.height()}));
    auto caption = item->captionText();
    ASSERT_TRUE(caption);
    EXPECT_NEAR(caption->x() + caption->width() / 2, pos.x + pos.width / 2, 0.5);
    EXPECT_EQ(caption->y(), pos.y + pos.height / 2 - 16);
    EXPECT_LT(item->getChildIndex(item->captionBox()), item->getChildIndex(caption));
    EXPECT_GT(item->getChildIndex(item->captionBox()), 2);
  }
}

TEST_F(SuperPickItemTest, DisposalDuringTheSequenceSilencesIt) {
  SuperPickItemSetup setup = basic();
  setup.winTwParams = pause(1000);
  auto item = make(setup);
  pick(*item, 2);
  sched.advance(100);
  seen.clear();
  item->dispose();
  stageRoot->removeChild(item);
  sched.advance(3000);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(mixer.plays.empty());
  EXPECT_EQ(item->State(), SuperPickItem::STATE_IS_RESET);
}

// An event kept by a listener keeps the place the item had when it was raised.
TEST_F(SuperPickItemTest, AKeptEventKeepsItsPosition) {
  auto item = make(basic());
  std::unique_ptr<Event> kept;
  item->addEventListener(SuperPickItem::ITEM_CLICKED, [&kept](Event& e) { kept = e.clone(); });
  item->mouseClick();
  pictureAt(*item, 0).setX(70);  // the idle effect moves the card before it is selected
  item->setWin(1);
  item->itemSelected();
  item->showSelected();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->as<SuperPickEvent>().position(), (Rectangle{40, 60, 100, 140}));
  EXPECT_EQ(item->Pos().x, 70);
  EXPECT_EQ(seen.back().position.x, 70);
}

}  // namespace
}  // namespace vt::test
