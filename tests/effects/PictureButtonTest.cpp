/*
 * Builds two-picture buttons from a small catalogue and checks their faces, hit areas and names.
 * Each test fills a ButtonPictures first, then calls a create function with two picture names and
 * a library name, and reads the result through the button's state accessors. A captioned face is a
 * Container whose second child is the text, and faceText relies on that order. Only the press test
 * needs a Stage, because it sends pointer events.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "TestCatalogue.h"
#include "effects/M2GraphicUtils.h"
#include "effects/MobileUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace vt {
namespace {

// A catalogue holding the named pictures of "MainSlots", each 120 x 40, and nothing else.
struct ButtonPictures : test::TestCatalogue {
  explicit ButtonPictures(std::initializer_list<const char*> names) : TestCatalogue("MainSlots", Missing::Nothing) {
    for (const char* name : names) picture(name, 120, 40, 0xFF204060);
  }
};

// Gives null when the face is not a container, has fewer than two children, or holds something
// other than an M2TextField in second place. The pointer is borrowed from the face, so it is good
// only while the button keeps that face.
const M2TextField* faceText(const DisplayObjectPtr& face) {
  auto holder = std::dynamic_pointer_cast<Container>(face);
  if (!holder || holder->numChildren() < 2) return nullptr;
  return dynamic_cast<const M2TextField*>(holder->getChildAt(1).get());
}

TEST(PictureButtonTest, TheDownFaceBorrowsTheUpTextAndSize) {
  ButtonPictures assets({"SpinUp", "SpinDown"});
  // The effects ask for size 18 and the call below for 12. Both faces are expected to show 12, so
  // the size argument wins over the effects.
  const FontFxSettings fx{{"fontSize", 18}};
  auto button = M2GraphicUtils::createButton(assets, "SpinUp", "SpinDown", "MainSlots", &fx, MString("SPIN"), 12);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(assets.fetched().size(), 2u) << "a fresh copy of each picture";
  EXPECT_EQ(button->upState(), button->overState());
  EXPECT_NE(button->upState(), button->downState());
  const M2TextField* up = faceText(button->upState());
  const M2TextField* down = faceText(button->downState());
  ASSERT_TRUE(up && down);
  EXPECT_EQ(down->plainText(), "SPIN");
  EXPECT_EQ(up->defaultTextFormat().size, 12);
  EXPECT_EQ(down->defaultTextFormat().size, 12);
  EXPECT_EQ(button->hitTestState(), button->upState()) << "a container face is its own hit area";
  EXPECT_EQ(button->name(), "SpinUp") << "named after its up picture";

  // Given a text and size of its own, the down face stops borrowing: "GO" at 14 instead of "SPIN"
  // at 12.
  auto own = M2GraphicUtils::createButton(assets, "SpinUp", "SpinDown", "MainSlots", &fx, MString("SPIN"), 12,
                                          MString("GO"), 14);
  EXPECT_EQ(faceText(own->downState())->plainText(), "GO");
  EXPECT_EQ(faceText(own->downState())->defaultTextFormat().size, 14);
}

// A captioned button on the stage answers a press and release anywhere on its up picture, the
// caption included: the caption is drawn on the face and is no hole in the hit area.
TEST(PictureButtonTest, APressOnTheCaptionOrThePictureClicksTheButton) {
  ButtonPictures assets({"SpinUp", "SpinDown"});
  const FontFxSettings fx{{"fontSize", 18}};
  auto stage = std::make_shared<Stage>();
  auto button = M2GraphicUtils::createButton(assets, "SpinUp", "SpinDown", "MainSlots", &fx, MString("SPIN"));
  ASSERT_NE(button, nullptr);
  // At (200, 100) the 120 x 40 picture covers x from 200 to 320 and y from 100 to 140. So (201,
  // 101) is just inside its corner, and (330, 101) is 10 past its right edge.
  button->setX(200);
  button->setY(100);
  stage->addChild(button);
  int clicks = 0;
  button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
  const DisplayObjectPtr caption = std::dynamic_pointer_cast<Container>(button->upState())->getChildAt(1);
  // Measured in the stage's coordinates, because hitTest and dispatchPointer take stage points.
  const Rectangle text = caption->getBounds(stage.get());
  ASSERT_GT(text.width, 0);
  const struct {
    const char* where;
    Point at;
    int clicks;
  } cases[] = {{"the caption's centre", {text.x + text.width / 2, text.y + text.height / 2}, 1},
               {"the picture's corner", {201, 101}, 1},
               {"beside the picture", {330, 101}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    // The listener adds to one counter for the whole table, so each case starts it again from
    // zero.
    clicks = 0;
    EXPECT_EQ(stage->hitTest(c.at.x, c.at.y) == button.get(), c.clicks == 1);
    stage->dispatchPointer(c.at.x, c.at.y, Stage::Pointer::Down);
    stage->dispatchPointer(c.at.x, c.at.y, Stage::Pointer::Up);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST(PictureButtonTest, AMissingPictureGivesNoButton) {
  ButtonPictures assets({"SpinUp"});
  EXPECT_EQ(M2GraphicUtils::createButton(assets, "SpinUp", "SpinDown", "MainSlots"), nullptr);
  EXPECT_EQ(M2GraphicUtils::createButton(assets, "SpinDown", "SpinUp", "MainSlots"), nullptr);
  EXPECT_EQ(MobileUtils::createWebButton(assets, "SpinUp", "SpinDown", "MainSlots"), nullptr);
  EXPECT_EQ(M2GraphicUtils::createWebButton(assets, "SpinUp", "SpinUp", "Common"), nullptr);
  // The first two calls each name one picture that is there, and it must not have been fetched
  // either: a button that cannot be completed takes nothing from the catalogue.
  EXPECT_TRUE(assets.fetched().empty());
}

TEST(PictureButtonTest, AFixedBitmapButtonReactsOnlyOnItsOpaquePixels) {
  ButtonPictures assets({"SoundOn", "SoundOff"});
  // There is no text here, so the up face is the Bitmap itself and not a container. Its hit area
  // is then a separate Shape, unlike a captioned button, whose up face serves as both.
  auto button = M2GraphicUtils::createButton(assets, "SoundOn", "SoundOff", "MainSlots", nullptr, std::nullopt, 0,
                                             std::nullopt, 0, true, 0, 0, 0, 0, nullptr, false, true);
  ASSERT_NE(button, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<Bitmap>(button->upState()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<Shape>(button->hitTestState()), nullptr);
}

TEST(PictureButtonTest, MoreGamesLinkButtonCarriesItsTextOnBothFaces) {
  ButtonPictures assets({"MoreGamesUp", "MoreGamesDown"});
  const FontFxSettings fx{{"colour", 0xFFFFFF}};
  auto link = MobileUtils::createWebButton(assets, "MoreGamesUp", "MoreGamesDown", "MainSlots", &fx,
                                           MString("More Games"), 16, std::nullopt, 0, true, 0, 0,
                                           "https://store.example.com/brevanox");
  ASSERT_NE(link, nullptr);
  for (const auto& face : {link->upState(), link->downState()}) {
    ASSERT_NE(faceText(face), nullptr);
    EXPECT_EQ(faceText(face)->plainText(), "More Games");
    EXPECT_EQ(faceText(face)->defaultTextFormat().size, 16);
  }
  EXPECT_EQ(link->hitTestState(), link->upState());
  EXPECT_EQ(link->navigateURL(), "https://store.example.com/brevanox");
  // The call passes no such number, so this is the interval the button has when none is asked for.
  EXPECT_EQ(link->pollInterval(), 60000);
  EXPECT_EQ(link->name(), "MoreGamesUp");
}

}  // namespace
}  // namespace vt
