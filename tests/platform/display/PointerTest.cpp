/*
 * Follows a pointer or key from the stage to the object that receives it, and then along the path
 * of listeners. The first tests ask the stage which object lies under a point, with overlap,
 * visibility, pointer flags, clipping, masks and button hit areas in play. The later ones send
 * presses, moves, releases and keys through the stage and record what each listener hears, so the
 * recorded lists fix the order of phases and priorities as well as the targets. Items are named
 * containers around a filled square, because a hit on a bare shape is reported as its container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"

namespace vt {
namespace {

std::shared_ptr<Shape> square(double x, double y, double size) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(0xFFFFFF);
  s->graphics().drawRect(x, y, size, size);
  return s;
}

// A container holding a filled square: a typical clickable item.
std::shared_ptr<Container> item(const char* name, double x, double y, double size = 100) {
  auto c = std::make_shared<Container>();
  c->setName(name);
  c->addChild(square(x, y, size));
  return c;
}

// A miss comes back as the stage itself, which is recognised by its address and needs no name.
std::string nameAt(const Stage& stage, double x, double y) {
  DisplayObject* target = stage.hitTest(x, y);
  return target == &stage ? "stage" : target->name();
}

TEST(Pointer, TopmostEnabledVisibleObjectIsTheTarget) {
  auto stage = std::make_shared<Stage>();
  auto below = item("below", 0, 0);
  auto above = item("above", 50, 50);
  stage->addChild(below);
  stage->addChild(above);
  // The squares cover 0 to 100 and 50 to 150 on both axes, so (75, 75) lies in both and (25, 25)
  // only in the lower one.
  EXPECT_EQ(nameAt(*stage, 75, 75), "above");
  EXPECT_EQ(nameAt(*stage, 25, 25), "below");
  EXPECT_EQ(nameAt(*stage, 300, 300), "stage");
  above->setVisible(false);
  EXPECT_EQ(nameAt(*stage, 75, 75), "below");
  above->setVisible(true);
  // Both flags have to go: one covers the container as a target, the other its children.
  above->setMouseEnabled(false);
  above->setMouseChildren(false);
  EXPECT_EQ(nameAt(*stage, 75, 75), "below") << "a disabled object lets the pointer through";
  // The children stay switched off here, so the hit on the square can only be credited to the
  // container.
  above->setMouseEnabled(true);
  EXPECT_EQ(nameAt(*stage, 75, 75), "above") << "children kept from the pointer give their hits to the container";
}

TEST(Pointer, ContainersTakeHitsOfShapesButEnabledChildContainersWin) {
  auto stage = std::make_shared<Stage>();
  auto outer = item("outer", 0, 0);
  auto inner = item("inner", 10, 10, 20);
  outer->addChild(inner);
  stage->addChild(outer);
  // The inner square covers 10 to 30, so (15, 15) is in both squares and (50, 50) only in the
  // outer one.
  EXPECT_EQ(nameAt(*stage, 15, 15), "inner");
  EXPECT_EQ(nameAt(*stage, 50, 50), "outer");
  // With its children kept from the pointer, the outer container also takes the hits that fell to
  // the inner one.
  outer->setMouseChildren(false);
  EXPECT_EQ(nameAt(*stage, 15, 15), "outer");
}

TEST(Pointer, ShapesHitByTheirFillNotTheirBounds) {
  auto stage = std::make_shared<Stage>();
  auto holder = std::make_shared<Container>();
  holder->setName("disc");
  auto disc = std::make_shared<Shape>();
  disc->graphics().beginFill(0x00FF00);
  disc->graphics().drawCircle(50, 50, 50);
  holder->addChild(disc);
  stage->addChild(holder);
  EXPECT_EQ(nameAt(*stage, 50, 50), "disc");
  EXPECT_EQ(nameAt(*stage, 5, 5), "stage");  // inside the bounds, outside the circle
  // Without the shape flag the 100x100 bounds decide. The point is about 64 from the centre of a
  // circle of radius 50, so the exact test fails.
  EXPECT_TRUE(holder->hitTestPoint(5, 5, false));
  EXPECT_FALSE(holder->hitTestPoint(5, 5, true));
}

TEST(Pointer, HitTestPointWithShapeFlagReadsOpaquePixels) {
  auto pixels = std::make_shared<BitmapData>(4, 1, true, 0x00000000);
  pixels->setPixel32(1, 0, 0xFF112233);
  // An alpha of 1 out of 255 is enough to count as a hit, as the 12.5 case below shows.
  pixels->setPixel32(2, 0, 0x01FFFFFF);
  auto stage = std::make_shared<Stage>();
  auto bitmap = std::make_shared<Bitmap>(pixels);
  bitmap->setX(10);
  stage->addChild(bitmap);
  // The bitmap starts at x = 10 and is four pixels wide, so 11.5 reads pixel 1 and 12.5 reads
  // pixel 2, while 14.5 is past its right edge.
  const std::pair<double, bool> cases[] = {{10.5, false}, {11.5, true}, {12.5, true}, {13.5, false}, {14.5, false}};
  for (auto [x, opaque] : cases) {
    EXPECT_EQ(bitmap->hitTestPoint(x, 0.5, true), opaque) << x;
    EXPECT_EQ(bitmap->hitTestPoint(x, 0.5, false), x < 14) << x;
  }
}

TEST(Pointer, ScrollRectAndMaskCutTheHitArea) {
  auto stage = std::make_shared<Stage>();
  auto clipped = item("clipped", 0, 0, 200);
  // Content from 50 to 150 now shows at 0 to 100 on the stage. The square is 200 wide, yet (120,
  // 120) misses because it is outside the window.
  clipped->setScrollRect(Rectangle{50, 50, 100, 100});
  stage->addChild(clipped);
  EXPECT_EQ(nameAt(*stage, 10, 10), "clipped");  // content point (60, 60)
  EXPECT_EQ(nameAt(*stage, 120, 120), "stage");

  auto masked = item("masked", 300, 0, 100);
  auto mask = square(300, 0, 20);
  stage->addChild(masked);
  stage->addChild(mask);
  // The mask covers 300 to 320 across and 0 to 20 down. It was added above the masked item but
  // does not become the target itself, and (350, 50) is inside the item but outside the mask.
  masked->setMask(mask);
  EXPECT_EQ(nameAt(*stage, 310, 10), "masked");
  EXPECT_EQ(nameAt(*stage, 350, 50), "stage");
}

// Records which object heard which phase.
struct Journal {
  std::vector<std::string> lines;
  // Both listeners hold this journal's address and a reference to the object, so journal and
  // object must outlive the last dispatch. The second listener serves two phases and tells them
  // apart by asking the event; the capture phase needs a registration of its own.
  void listen(DisplayObject& o, const std::string& type) {
    o.addEventListener(type, [this, &o](Event& e) { lines.push_back(o.name() + " capture " + e.type()); },
                       {this, "c"}, true);
    o.addEventListener(type, [this, &o](Event& e) {
      lines.push_back(o.name() + (e.phase() == Event::Phase::AtTarget ? " target " : " bubble ") + e.type());
    }, {this, "b"});
  }
};

TEST(Pointer, EventsCaptureDownAndBubbleUp) {
  auto stage = std::make_shared<Stage>();
  stage->setName("stage");
  auto outer = item("outer", 0, 0);
  auto inner = item("inner", 0, 0, 50);
  outer->addChild(inner);
  stage->addChild(outer);
  Journal journal;
  for (DisplayObject* o : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(outer.get()),
                           static_cast<DisplayObject*>(inner.get())})
    journal.listen(*o, MouseEvent::MOUSE_DOWN);
  // Both squares contain this point, and inner lies on top because it was added after the outer
  // container's own square. The event goes down from the stage to inner and back up, so outer and
  // the stage are each heard twice.
  stage->dispatchPointer(10, 10, Stage::Pointer::Down);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"stage capture mouseDown", "outer capture mouseDown",
                                                     "inner target mouseDown", "outer bubble mouseDown",
                                                     "stage bubble mouseDown"}));
}

// Priority sorts listeners only within one phase of one object. The stage's "bubble 9" still comes
// after "capture 0" and after the button's "target 0", although its number is higher.
TEST(Pointer, PrioritiesOrderEachPhaseOfAnObjectOnItsOwn) {
  auto stage = std::make_shared<Stage>();
  auto button = item("button", 0, 0);
  stage->addChild(button);
  std::vector<std::string> heard;
  // The line is copied into the returned listener, because the string passed in is gone by the
  // time an event arrives.
  auto note = [&](const std::string& line) { return [&heard, line](Event&) { heard.push_back(line); }; };
  stage->addEventListener(MouseEvent::MOUSE_DOWN, note("bubble 0"), {}, false, 0);
  stage->addEventListener(MouseEvent::MOUSE_DOWN, note("capture 0"), {}, true, 0);
  stage->addEventListener(MouseEvent::MOUSE_DOWN, note("bubble 9"), {}, false, 9);
  stage->addEventListener(MouseEvent::MOUSE_DOWN, note("capture 9"), {}, true, 9);
  button->addEventListener(MouseEvent::MOUSE_DOWN, note("target 0"), {}, false, 0);
  button->addEventListener(MouseEvent::MOUSE_DOWN, note("target 3"), {}, false, 3);
  stage->dispatchPointer(10, 10, Stage::Pointer::Down);
  EXPECT_EQ(heard, (std::vector<std::string>{"capture 9", "capture 0", "target 3", "target 0", "bubble 9",
                                             "bubble 0"}));
}

// Plain stopping keeps the event from the stage but lets the button's other listeners run, while
// immediate stopping silences those too. The stage must hear nothing either way.
TEST(Pointer, StopPropagationFinishesTheObjectStopImmediateDoesNot) {
  for (bool immediate : {false, true}) {
    auto stage = std::make_shared<Stage>();
    auto button = item("button", 0, 0);
    stage->addChild(button);
    std::vector<std::string> heard;
    button->addEventListener(MouseEvent::CLICK, [&](Event& e) {
      heard.push_back("first");
      immediate ? e.stopImmediatePropagation() : e.stopPropagation();
    });
    button->addEventListener(MouseEvent::CLICK, [&](Event&) { heard.push_back("second"); });
    stage->addEventListener(MouseEvent::CLICK, [&](Event&) { heard.push_back("stage"); });
    // A click needs a press and a release on the same object, so both are sent.
    stage->dispatchPointer(5, 5, Stage::Pointer::Down);
    stage->dispatchPointer(5, 5, Stage::Pointer::Up);
    const std::vector<std::string> expected =
        immediate ? std::vector<std::string>{"first"} : std::vector<std::string>{"first", "second"};
    EXPECT_EQ(heard, expected);
  }
}

TEST(Pointer, OverOutAndClickOnlyWhenReleasedOnThePressedObject) {
  auto stage = std::make_shared<Stage>();
  auto a = item("a", 0, 0);
  auto b = item("b", 200, 0);
  stage->addChild(a);
  stage->addChild(b);
  std::vector<std::string> heard;
  for (auto* o : {a.get(), b.get()})
    for (const char* type : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::CLICK, MouseEvent::MOUSE_UP})
      o->addEventListener(type, [&heard, o](Event& e) {
        const auto& m = e.as<MouseEvent>();
        // Both containers sit at the origin with only their squares offset, so the local x printed
        // here equals the stage x.
        heard.push_back(o->name() + " " + e.type() + " " + std::to_string(int(m.localX())));
      });
  stage->dispatchPointer(10, 10, Stage::Pointer::Move);
  stage->dispatchPointer(10, 10, Stage::Pointer::Down);
  // No move was sent to this point, so the release first brings the hover up to date: a hears out
  // and b hears over, both at 210, before b hears the release.
  stage->dispatchPointer(210, 10, Stage::Pointer::Up);  // released elsewhere: no click
  stage->dispatchPointer(220, 10, Stage::Pointer::Down);
  // This press and release both fall on b, so the release is followed by the click. The pointer
  // never left b, so there is no second mouseOver.
  stage->dispatchPointer(230, 10, Stage::Pointer::Up);
  EXPECT_EQ(heard, (std::vector<std::string>{"a mouseOver 10", "a mouseOut 210", "b mouseOver 210", "b mouseUp 210",
                                             "b mouseUp 230", "b click 230"}));
}

TEST(Pointer, ButtonShowsFacesAndReactsOnItsHitArea) {
  auto stage = std::make_shared<Stage>();
  // The faces are 10 wide and the hit area 40, so (30, 30) reaches the button through the hit area
  // alone.
  auto up = square(0, 0, 10), over = square(0, 0, 10), down = square(0, 0, 10), hit = square(0, 0, 40);
  auto button = std::make_shared<SimpleButton>(up, over, down, hit);
  button->setName("button");
  stage->addChild(button);
  int clicks = 0;
  button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
  EXPECT_EQ(button->displayedChildren().front(), up);
  EXPECT_EQ(nameAt(*stage, 30, 30), "button");  // outside the faces, inside the hit area
  stage->dispatchPointer(30, 30, Stage::Pointer::Move);
  EXPECT_EQ(button->displayedChildren().front(), over);
  stage->dispatchPointer(30, 30, Stage::Pointer::Down);
  EXPECT_EQ(button->displayedChildren().front(), down);
  stage->dispatchPointer(30, 30, Stage::Pointer::Up);
  // The pointer is still over the button after the release, so the over face returns, not the up
  // face.
  EXPECT_EQ(button->displayedChildren().front(), over);
  EXPECT_EQ(clicks, 1);
  // This point is outside the hit area, which ends the hover.
  stage->dispatchPointer(100, 100, Stage::Pointer::Move);
  EXPECT_EQ(button->displayedChildren().front(), up);
  // A face is linked to its button through holder().
  EXPECT_EQ(up->holder(), button.get());
}

// The hit area is judged by what is visible in it. Pointer flags inside it are ignored, since the
// press belongs to the button and not to the parts.
TEST(Pointer, AButtonsHitAreaCountsItsPaintedPartsWhateverTheirOwnPointerFlags) {
  auto stage = std::make_shared<Stage>();
  // A face that takes no pointer events itself: a picture with a caption over it.
  auto face = item("face", 0, 0, 50);
  face->setMouseEnabled(false);
  face->setMouseChildren(false);
  auto hidden = item("hidden", 60, 0, 50);
  hidden->setVisible(false);
  auto hitArea = std::make_shared<Container>();
  hitArea->addChild(face);
  hitArea->addChild(hidden);
  auto look = square(0, 0, 10);
  // One shape serves as all three faces; it is 10 wide, so the points tested below depend on the
  // hit area.
  auto button = std::make_shared<SimpleButton>(look, look, look, hitArea);
  button->setName("button");
  stage->addChild(button);
  // The face covers 0 to 50 and the hidden part 60 to 110, so (25, 25) is in the first, (80, 25)
  // in the second and (55, 25) in the gap between them.
  EXPECT_EQ(nameAt(*stage, 25, 25), "button");
  EXPECT_EQ(nameAt(*stage, 80, 25), "stage") << "a hidden part of the hit area stays out";
  EXPECT_EQ(nameAt(*stage, 55, 25), "stage");
}

TEST(Pointer, ListenerRemovingTheTargetDuringDispatchIsSafe) {
  auto stage = std::make_shared<Stage>();
  auto outer = item("outer", 0, 0);
  stage->addChild(outer);
  auto inner = item("inner", 0, 0, 50);
  outer->addChild(inner);
  std::vector<std::string> heard;
  inner->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) {
    // Once outer is off the stage and both local pointers are reset, only what the dispatch holds
    // can keep the two containers alive. The listener itself belongs to inner and still uses its
    // captures on the line after the resets.
    stage->removeChild(outer);
    outer.reset();
    inner.reset();
    heard.push_back("inner");
  });
  stage->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { heard.push_back("stage"); });
  stage->dispatchPointer(10, 10, Stage::Pointer::Down);
  // The path was fixed when the event started: it still bubbles to the stage.
  EXPECT_EQ(heard, (std::vector<std::string>{"inner", "stage"}));
}

TEST(Pointer, KeysGoToTheFocusAndBubbleToTheStage) {
  auto stage = std::make_shared<Stage>();
  auto field = item("field", 0, 0);
  stage->addChild(field);
  std::vector<std::string> heard;
  auto record = [&heard](const char* who) {
    return [&heard, who](Event& e) {
      const auto& k = e.as<KeyboardEvent>();
      heard.push_back(std::string(who) + " " + e.type() + " " + std::to_string(k.charCode()) + "/" +
                      std::to_string(k.keyCode()));
    };
  };
  stage->addEventListener(KeyboardEvent::KEY_DOWN, record("stage"));
  stage->addEventListener(KeyboardEvent::KEY_UP, record("stage"));
  field->addEventListener(KeyboardEvent::KEY_DOWN, record("field"));
  // With no focus set, the stage is the target. The letter s has character code 115 and key code
  // 83, which gives "115/83".
  stage->dispatchKey(true, 's', 83);
  stage->setFocus(field);
  stage->dispatchKey(true, 'v', 86);
  // The field listens for presses only, so this release is heard once, when it has bubbled up to
  // the stage.
  stage->dispatchKey(false, 'v', 86);
  EXPECT_EQ(heard, (std::vector<std::string>{"stage keyDown 115/83", "field keyDown 118/86", "stage keyDown 118/86",
                                             "stage keyUp 118/86"}));
}

}  // namespace
}  // namespace vt
