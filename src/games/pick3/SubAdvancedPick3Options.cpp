// Elements of the gamble that exist only when the catalogue holds their pictures: the web, reveal
// and menu buttons, the credits, level and picks-left windows and the caption windows. This game's
// catalogue holds none of them.
#include <string>

#include "effects/M2GraphicUtils.h"
#include "games/pick3/SubAdvancedPick3.h"
#include "games/pick3/SubAdvancedPick3Tables.h"
#include "widgets/ProgressWindow.h"

namespace vt {

namespace {

using Tables = SubAdvancedPick3Tables;

constexpr int WEB_POLL_INTERVAL = 300000;

}  // namespace

PickScreen::Buttons SubAdvancedPick3::makeButtons() const {
  Buttons made;
  made.web = M2GraphicUtils::createWebButton(assets(), "InternetBtn", "altInternetBtn", GAMENAME,
                                             &Tables::gameFontFX0(), MString(""), 0, MString(""), 0, true, 0, 0, "",
                                             false, WEB_POLL_INTERVAL);
  made.reveal = M2GraphicUtils::createButton(assets(), "RevealBtn", "altRevealBtn", GAMENAME);
  made.collect = M2GraphicUtils::createButton(assets(), "CollectWinBtn", "altCollectWinBtn", GAMENAME);
  if (made.collect) {
    made.collect->setX(25);
    made.collect->setY(494);
  }
  made.menu = M2GraphicUtils::createButton(assets(), "MenuBtn", "altMenuBtn", GAMENAME);
  return made;
}

std::shared_ptr<MWindow> SubAdvancedPick3::infoWindow(const std::string& picture) const {
  if (!assets().containsBitmap(GAMENAME, picture)) return nullptr;
  return std::make_shared<MWindow>(Tables::infoWindow(M2GraphicUtils::TextOverlay(assets().getBitmap(GAMENAME, picture))),
                                   &Tables::fs1FxSettings());
}

void SubAdvancedPick3::buildCreditsWindow() {
  _creditsWindow = infoWindow("Credits");
  if (!_creditsWindow) return;
  addChild(_creditsWindow);
  _creditsWindow->setAmount(pickMaths()->balance());
}

void SubAdvancedPick3::buildInfoWindows() {
  if (pickMaths()->maxNumGameLevels() > 1 && assets().containsBitmap(GAMENAME, "GameLevelWindow")) {
    ProgressBarSettings bar = Tables::levelBar();
    _levelWindow = std::make_shared<ProgressWindow>(
        Tables::infoWindow(M2GraphicUtils::TextOverlay(assets().getBitmap(GAMENAME, "GameLevelWindow"))),
        &Tables::fs1FxSettings(), true, &bar);
    addChild(_levelWindow);
  }
  _picksLeftWindow = infoWindow("PicksLeft");
  if (_picksLeftWindow) addChild(_picksLeftWindow);
  showPicksLeft(pickMaths()->maxPicks());
}

void SubAdvancedPick3::buildCaptionWindows() {
  _captions.build(
      assets(), GAMENAME, items().size(),
      [](const BitmapPtr& face) {
        return std::make_shared<MWindow>(Tables::captionWindow(face), &Tables::fs1FxSettings());
      },
      [](double width, double height) { return PickEffectRecord::chain(Tables::captionChain(width, height)); });
}

}  // namespace vt
