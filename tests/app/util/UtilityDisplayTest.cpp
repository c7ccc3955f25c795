#include <gtest/gtest.h>

#include "app/util/Utility.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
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
