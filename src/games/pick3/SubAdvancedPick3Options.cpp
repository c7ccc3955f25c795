// Elements of the gamble that exist only when the catalogue holds their pictures: the web, reveal
// and menu buttons. This game's catalogue holds none of them.
#include <string>

#include "effects/M2GraphicUtils.h"
#include "games/pick3/SubAdvancedPick3.h"
#include "games/pick3/SubAdvancedPick3Tables.h"
#include "widgets/ProgressWindow.h"

namespace vt {

namespace {

constexpr int WEB_POLL_INTERVAL = 300000;

}  // namespace

void SubAdvancedPick3::buildOptionalButtons() {
  _webButton = M2GraphicUtils::createWebButton(*_assets, "InternetBtn", "altInternetBtn", GAMENAME,
                                               &SubAdvancedPick3Tables::gameFontFX0(), MString(""), 0, MString(""), 0,
                                               true, 0, 0, "", false, WEB_POLL_INTERVAL);
  if (_webButton) {
    addChild(_webButton);
    _playButtons->addButton(_webButton, [](Event&) {});
  }
  _revealButton = M2GraphicUtils::createButton(*_assets, "RevealBtn", "altRevealBtn", GAMENAME);
  if (_revealButton) {
    addChild(_revealButton);
    _playButtons->addButton(_revealButton, [this](Event&) { revealAll(); });
  }
}

void SubAdvancedPick3::buildMenuButton() {
  _menuButton = M2GraphicUtils::createButton(*_assets, "MenuBtn", "altMenuBtn", GAMENAME);
  if (!_menuButton) return;
  addChild(_menuButton);
  _menuButtons->addButton(_menuButton, [this](Event&) { showMenuScreen(); });
}

std::shared_ptr<MWindow> SubAdvancedPick3::infoWindow(const std::string& picture, bool withBar) const {
  if (!_assets->containsBitmap(GAMENAME, picture)) return nullptr;
  const WindowSettings settings =
      SubAdvancedPick3Tables::infoWindow(M2GraphicUtils::TextOverlay(_assets->getBitmap(GAMENAME, picture)));
  if (!withBar) return std::make_shared<MWindow>(settings, &SubAdvancedPick3Tables::fs1FxSettings());
  ProgressBarSettings bar = SubAdvancedPick3Tables::levelBar();
  return std::make_shared<ProgressWindow>(settings, &SubAdvancedPick3Tables::fs1FxSettings(), true, &bar);
}

void SubAdvancedPick3::buildCreditsWindow() {
  _creditsWindow = infoWindow("Credits", false);
  if (!_creditsWindow) return;
  addChild(_creditsWindow);
  _creditsWindow->setAmount(maths()->balance());
}

void SubAdvancedPick3::buildInfoWindows() {
  if (maths()->maxNumGameLevels() > 1) _levelWindow = infoWindow("GameLevelWindow", true);
  if (_levelWindow) addChild(_levelWindow);
  _picksLeftWindow = infoWindow("PicksLeft", false);
  if (_picksLeftWindow) addChild(_picksLeftWindow);
  showPicksLeft(_pickMaths->maxPicks());
}

void SubAdvancedPick3::showPicksLeft(int left) {
  if (_picksLeftWindow && left >= 0) _picksLeftWindow->setText(MString(std::to_string(left)));
}

void SubAdvancedPick3::showMenuScreen() {
  stopEffects();
  maths()->showScreen("ShowMenu");
}

void SubAdvancedPick3::revealAll() {
  _revealAllStarted = true;
  if (_autoTimeOut) _autoTimeOut->setDelay(AUTO_REVEAL_PERIOD);
  restartAutoTimeOut();
  _playButtons->disableAll();
  _menuButtons->disableAll();
  for (const SuperPickItemPtr& card : _items) {
    if (card->State() == SuperPickItem::STATE_IS_IDLE) card->idleFreeze();
  }
  PickReveal::revealAllDraw(_items, *_pickMaths, [this] { return !_disposed; });
}

void SubAdvancedPick3::revealOne() {
  _playButtons->disableAll();
  _menuButtons->disableAll();
  _revealOne.revealOne([this]() -> const PickReveal::Items& { return _items; },
                       [this]() -> const AdvPickMaths& { return *_pickMaths; });
}

}  // namespace vt
