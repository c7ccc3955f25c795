#include <gtest/gtest.h>

#include "app/util/Utility.h"
#include "platform/clip/Clip.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"

namespace vt {
namespace {

// A container that records its dispose and may remove itself (and a sibling) from its parent then.
class Recording : public Container, public Disposable, public Killable {
 public:
  std::vector<std::string>* trace = nullptr;
  bool removeSelf = false;
  DisplayObjectPtr sibling;
  void killAll() override { trace->push_back(name() + ".killAll"); }
  void dispose() override {
    trace->push_back(name() + ".dispose");
    if (sibling && parent()) parent()->removeChild(sibling);
    if (removeSelf && parent()) parent()->removeChild(shared_from_this());
  }
};

TEST(UtilityDisplayTest, FullRemoveEmptiesTheTreeDepthFirst) {
  std::vector<std::string> trace;
  auto make = [&](const std::string& name) {
    auto r = std::make_shared<Recording>();
    r->setName(name);
    r->trace = &trace;
    return r;
  };
  auto root = std::make_shared<Container>();
  auto a = make("a"), inner = make("inner"), b = make("b"), c = make("c");
  auto picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4));
  a->addChild(inner);
  inner->addChild(picture);
  root->addChild(a);
  root->addChild(b);
  root->addChild(c);
  b->removeSelf = true;  // b takes itself and c away in its dispose
  b->sibling = c;

  Utility::fullRemoveChildDisObjects(root.get());
  EXPECT_EQ(root->numChildren(), 0);
  EXPECT_EQ(a->numChildren(), 0);
  EXPECT_EQ(inner->numChildren(), 0);
  EXPECT_EQ(picture->bitmapData(), nullptr);
  EXPECT_EQ(trace, (std::vector<std::string>{"a.killAll", "a.dispose", "inner.killAll", "inner.dispose", "b.killAll",
                                             "b.dispose"}));
  Utility::fullRemoveChildDisObjects(nullptr);
}

// A loader of outside content that records its unloading.
class RecordingLoader : public Container, public ContentLoader {
 public:
  int unloads = 0;
  void unloadAndStop() override { ++unloads; }
};

// An animated clip of one frame with one named child picture.
ClipPtr oneFrameClip() {
  ClipParts parts;
  parts.descriptor.frameWidth = 4;
  parts.descriptor.frameHeight = 2;
  parts.descriptor.frameCount = 1;
  parts.descriptor.frameRate = 10;
  parts.descriptor.children = {ClipChildTrack{"shine", "Shine.png", {ClipPlacement{}}}};
  parts.sheet = std::make_shared<BitmapData>(4, 2);
  parts.childImages = {std::make_shared<BitmapData>(1, 1)};
  return std::make_shared<Clip>(parts);
}

// A clip shown by a game is the catalogue's one instance: a teardown takes it out of the tree and
// leaves its own children inside it. Loaders are unloaded only when asked, and only at the top.
TEST(UtilityDisplayTest, FullRemoveKeepsAClipsChildrenAndUnloadsTopLevelLoadersWhenAsked) {
  VirtualScheduler scheduler;
  for (const bool removeLoaders : {false, true}) {
    SCOPED_TRACE(removeLoaders);
    auto root = std::make_shared<Container>();
    auto clip = oneFrameClip();
    auto top = std::make_shared<RecordingLoader>();
    auto nested = std::make_shared<RecordingLoader>();
    auto holder = std::make_shared<Container>();
    holder->addChild(nested);
    root->addChild(clip);
    root->addChild(top);
    root->addChild(holder);

    Utility::fullRemoveChildDisObjects(root.get(), removeLoaders);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(clip->numChildren(), 1) << "the clip keeps its children";
    EXPECT_EQ(top->unloads, removeLoaders ? 1 : 0);
    EXPECT_EQ(nested->unloads, 0) << "deeper levels keep their loaders";
    EXPECT_EQ(holder->numChildren(), 0);
  }
}

TEST(UtilityDisplayTest, DuplicateCopiesPlacementAndLooksButNotContent) {
  auto layer = std::make_shared<Container>();
  auto source = std::make_shared<Shape>();
  source->graphics().beginFill(0xFF0000);
  source->graphics().drawRect(0, 0, 10, 10);
  source->setX(5);
  source->setY(6);
  source->setScaleX(2);
  source->setRotation(30);
  source->setColorTransform(ColorTransform::brightness(40));
  source->setFilters({BlurFilter{2, 3, 1}});
  source->setName("original");
  source->setCacheAsBitmap(true);
  source->setOpaqueBackground(0x336699);
  source->setScale9Grid(Rectangle{40, 60, 200, 100});
  layer->addChild(source);
  layer->addChild(std::make_shared<Shape>());

  const auto copy = Utility::duplicateDisplayObject(*source, true);
  EXPECT_EQ(copy->x(), 5);
  EXPECT_EQ(copy->y(), 6);
  EXPECT_EQ(copy->scaleX(), 2);
  EXPECT_DOUBLE_EQ(copy->rotation(), 30);
  EXPECT_EQ(copy->colorTransform(), ColorTransform::brightness(40));
  EXPECT_EQ(copy->filters(), source->filters());
  EXPECT_TRUE(copy->cacheAsBitmap());
  EXPECT_EQ(copy->opaqueBackground(), 0x336699u);
  EXPECT_EQ(copy->scale9Grid(), (Rectangle{2, 3, 10, 5})) << "each side divided by 20";
  EXPECT_EQ(copy->name(), "");                 // only what its class builds
  EXPECT_EQ(copy->localBounds(), Rectangle{});  // no drawing carried over
  EXPECT_EQ(layer->getChildIndex(copy), 2);    // on top of the source's container

  const auto loose = Utility::duplicateDisplayObject(Shape{}, true);
  EXPECT_EQ(loose->parent(), nullptr);
  EXPECT_FALSE(loose->cacheAsBitmap());
  EXPECT_EQ(loose->opaqueBackground(), std::nullopt);
  EXPECT_EQ(loose->scale9Grid(), std::nullopt) << "no grid on the source, none on the copy";
}

TEST(UtilityDisplayTest, DisposeObjectAndButtonFaces) {
  std::vector<std::string> trace;
  auto disposable = std::make_shared<Recording>();
  disposable->trace = &trace;
  disposable->setName("d");
  EXPECT_EQ(Utility::disposeObject(disposable), nullptr);
  EXPECT_EQ(trace, std::vector<std::string>{"d.dispose"});
  auto plain = std::make_shared<Container>();
  EXPECT_EQ(Utility::disposeObject(plain), plain);
  EXPECT_EQ(Utility::disposeObject(std::shared_ptr<Container>()), nullptr);

  auto button = std::make_shared<SimpleButton>();
  auto face = std::make_shared<Bitmap>(std::make_shared<BitmapData>(2, 2));
  button->setUpState(face);
  button->setHitTestState(std::make_shared<Container>());
  Utility::removeSimpleButtonElements(button.get());
  EXPECT_EQ(button->upState(), nullptr);
  EXPECT_EQ(button->hitTestState(), nullptr);
  EXPECT_EQ(face->bitmapData(), nullptr);
  Utility::removeSimpleButtonElements(nullptr);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// A clip stand-in: a 200x100 drawing authored on a 400x300 stage, placed in a layer.
std::shared_ptr<Shape> makeClip() {
  static const auto layer = std::make_shared<Container>();
  auto clip = std::make_shared<Shape>();
  layer->addChild(clip);
  clip->graphics().beginFill(0xFF0000);
  clip->graphics().drawRect(0, 0, 200, 100);
  clip->graphics().endFill();
  return clip;
}
const Point NOMINAL{400, 300};

TEST(UtilityClipTest, SizingToTheLayoutBox) {
  struct Case {
    const char* name;
    double w, h;
    bool nominal;
    Point answer;
    double width, height;  // the clip's displayed size afterwards
  };
  const Case cases[] = {
      {"plain box", 300, 200, false, {300, 200}, 300, 200},
      {"plain zero width leaves it", 0, 200, false, {200, 100}, 200, 100},
      {"nominal scaled to the box", 800, 150, true, {800, 150}, 400, 50},
      {"nominal zero box", 0, 0, true, {400, 300}, 200, 100},
  };
  for (const auto& c : cases) {
    auto clip = makeClip();
    const Point answer = Utility::setClipSize(*clip, NOMINAL, c.w, c.h, c.nominal);
    EXPECT_EQ(answer, c.answer) << c.name;
    EXPECT_DOUBLE_EQ(clip->scaleX() * 200, c.width) << c.name;
    EXPECT_DOUBLE_EQ(clip->scaleY() * 100, c.height) << c.name;
    EXPECT_EQ(clip->scrollRect().has_value(), c.nominal && c.w != 0) << c.name;
  }
}

TEST(UtilityClipTest, FrameSizeOfASpriteSheet) {
  struct Case {
    double frames, cols;
    Rectangle frame;
  };
  // A 200x100 sheet.
  const Case cases[] = {
      {8, 4, {0, 0, 50, 50}},    // two full rows
      {9, 4, {0, 0, 50, 100 / 3.0}},  // a part-filled third row
      {0, 0, {0, 0, 200, 100}},  // zero counts as one
      {3, 0, {0, 0, 200, 100 / 3.0}},
  };
  auto sheet = makeClip();
  for (const auto& c : cases) EXPECT_EQ(Utility::getFrameSize(*sheet, c.frames, c.cols), c.frame) << c.frames << "/" << c.cols;
}

TEST(UtilityClipTest, OffsetsResetAndPlacement) {
  auto clip = makeClip();
  EXPECT_EQ(Utility::setClipOffsetAndSize(*clip, NOMINAL, 300, 200, false, true), (Point{150, 100}));
  EXPECT_EQ(Utility::setClipOffsetAndSize(*clip, NOMINAL, 300, 200, false, false), (Point{0, 0}));
  EXPECT_EQ(Utility::setClipPositionAndSize(*clip, NOMINAL, 10, 20, 300, 200, false, true), (Point{150, 100}));
  EXPECT_EQ(clip->x(), 160);
  EXPECT_EQ(clip->y(), 120);

  auto scaled = makeClip();
  Utility::setClipSize(*scaled, NOMINAL, 800, 600, true);
  EXPECT_EQ(Utility::resetClipSize(*scaled, NOMINAL, 800, 600, true), (Point{800, 600}));
  EXPECT_DOUBLE_EQ(scaled->scaleX(), 1);
  EXPECT_DOUBLE_EQ(scaled->scaleY(), 1);
  EXPECT_EQ(Utility::resetClipSize(*scaled, NOMINAL, 5, 6, false), (Point{5, 6}));
}

}  // namespace
}  // namespace vt
