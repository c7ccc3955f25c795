/*
 * Checks when pressing a link button opens its address. The fixture installs a recording browser
 * with an allow list of one host, shared by the buttons through a static setter. A button has to
 * be added to the stage before a press has an effect, so the tests add it, dispatch a click and
 * compare the recorded addresses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/AirWebButton.h"
#include "effects/WebButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace vt {
namespace {

const std::string STORE_PAGE = "https://store.example.com/apps/brevanox";

class LinkButtonTest : public ::testing::Test {
 protected:
  // The setter is static and keeps a plain pointer to a member of this fixture. The destructor
  // clears it so that no later test reaches a destroyed browser.
  LinkButtonTest() { LinkButton::setBrowser(&browser); }
  ~LinkButtonTest() override { LinkButton::setBrowser(nullptr); }

  template <class Button>
  std::shared_ptr<Button> make(const std::string& url, bool webView = false) {
    auto face = std::make_shared<Shape>();
    return std::make_shared<Button>(face, face, std::make_shared<Shape>(), face, url, webView);
  }
  // The click goes straight to the button, so a press can also be sent to one that is not on the
  // stage or is already disposed.
  static void press(const std::shared_ptr<SimpleButton>& button) {
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK, 0, 0));
  }

  LogCapture logs;
  RecordingBrowser browser{UrlPolicy({"store.example.com"})};
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
};

TEST_F(LinkButtonTest, ABrowserButtonOpensItsAddressOncePerPressAfterItStarts) {
  auto button = make<AirWebButton>(STORE_PAGE);
  press(button);
  EXPECT_TRUE(browser.opened().empty()) << "it starts when first added to the display tree";
  stage->addChild(button);
  stage->removeChild(button);
  stage->addChild(button);  // starting again would open twice per press
  press(button);
  press(button);
  EXPECT_EQ(browser.opened(), (std::vector<std::string>{STORE_PAGE, STORE_PAGE}));
  button->dispose();
  press(button);
  EXPECT_EQ(browser.opened().size(), 2u);
}

TEST_F(LinkButtonTest, ButtonsWithoutBehaviourOfTheirOwn) {
  struct Case {
    std::string url;
    bool webView;
  };
  // A button stays inert when it has no address or asks for a web view. It still counts as
  // started, so the silence does not come from a missing start.
  for (const Case& c : {Case{"", false}, Case{STORE_PAGE, true}, Case{"", true}}) {
    auto air = make<AirWebButton>(c.url, c.webView);
    auto web = make<WebButton>(c.url, c.webView);
    stage->addChild(air);
    stage->addChild(web);
    press(air);
    press(web);
    EXPECT_TRUE(air->started());
    EXPECT_TRUE(browser.opened().empty()) << '"' << c.url << "\" web view " << c.webView;
  }
  EXPECT_TRUE(logs.contains("No web view on this platform; the link button for " + STORE_PAGE + " stays inert"));
}

TEST_F(LinkButtonTest, AddressesOutsideTheAllowListAreNeverOpened) {
  // The three addresses differ from an accepted one in scheme, in host and by a space in the path.
  for (const std::string url : {"http://store.example.com/x", "https://elsewhere.example.org/", "https://store.example.com/a b"}) {
    auto button = make<WebButton>(url);
    // Adding the button starts it, so an unopened address is due to the refusal and not to a
    // button that ignores presses.
    stage->addChild(button);
    press(button);
  }
  EXPECT_TRUE(browser.opened().empty());
  LinkButton::setBrowser(nullptr);
  auto orphan = make<WebButton>(STORE_PAGE);
  stage->addChild(orphan);
  press(orphan);  // no browser installed: logged, nothing else
  EXPECT_FALSE(logs.lines().empty());
}

}  // namespace
}  // namespace vt
