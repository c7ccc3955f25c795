#include "screens/SimpleScreen.h"

#include "app/log/Loging.h"
#include "app/strings/MSTable.h"
#include "app/strings/STable.h"
#include "app/util/Utility.h"
#include "assets/IAssetAccess.h"
#include "effects/M2GraphicUtils.h"
#include "effects/LinkButton.h"
#include "effects/MobileUtils.h"
#include "journey/SupportGame.h"
#include "platform/display/Bitmap.h"
#include "platform/host/AppLifecycle.h"
#include "platform/host/KeyMap.h"
#include "widgets/M2TextField.h"
#include "widgets/MSoundControl.h"

namespace vt {

namespace {
constexpr int VERSION_FONT_SIZE = 9;
// The version label's box: left, right, top and bottom margins and the corner radius.
constexpr int BOX_LEFT = 1, BOX_RIGHT = 7, BOX_TOP = 2, BOX_BOTTOM = 5, BOX_CORNER = 20;

std::optional<MString> caption(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return MSTable::translate(TString(text));
}

// The window record: the wrapped picture, the text's offset and area, and the style's font.
WindowSettings windowRecord(DisplayObjectPtr picture, const SimpleScreenWindow& row, const FontFxSettings& style) {
  WindowSettings record{{"asset", std::move(picture)},
                        {"xOffset", row.xOffset},
                        {"yOffset", row.yOffset},
                        {"windowSize", Point{row.width, row.height}}};
  if (style.has("font")) record.set("font", style.text("font"));
  for (const char* key : {"Bold", "Italic", "EmbedFont"})
    if (style.has(key)) record.set(key, style.flag(key));
  for (const char* key : {"colour", "fontSize", "BevelSize", "BevelHighLightColor", "BevelShadowColor"})
    if (style.has(key)) record.set(key, style.number(key));
  return record;
}
}  // namespace

SimpleScreen::SimpleScreen(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, const Money&,
                           const SimpleScreenSettings& settings)
    : GameBase(std::move(maths)), _assets(std::move(assets)), _settings(settings) {
  setUseThisBackGndOnStage(false);
  addBackground();
  if (_settings.versionLabel) addVersionLabel();
  if (_settings.pageSound) playPageSound();
  addButtons();
  addOverlays();
  addLinkButton();
  _creditWindow = makeWindow("CreditsWindow", _settings.creditsWindow, false);
  if (this->maths()->maxNumGameLevels() > 1)
    _gLevelWindow = std::static_pointer_cast<ProgressWindow>(makeWindow("GameLevelWindow", _settings.levelWindow, true));
  listenForKeys();
  _betPerLineWindow = makeWindow("BetPerLineWindow", _settings.betPerLineWindow, false);
  updateDisplay();
  _buttons->enableAll();
}

SimpleScreen::~SimpleScreen() { stopKeyListening(); }

void SimpleScreen::place(const DisplayObjectPtr& element, double x, double y) {
  element->setX(x);
  element->setY(y);
  addChild(element);
}

void SimpleScreen::addBackground() {
  auto background = _assets->getBitmap(_settings.gameName, "Background");
  if (!background) Loging::fail("Asked about unknown asset " + _settings.gameName + ":Background");
  setBackgroundImage(background);
  addChild(background);
}

void SimpleScreen::addVersionLabel() {
  TextFormat format;
  format.font = "Arial";
  format.color = VERSION_COLOUR;
  format.size = Utility::calculateNewSize(VERSION_FONT_SIZE, true);
  _versionLabel = std::make_shared<M2TextField>();
  _versionLabel->setDefaultTextFormat(format);
  _versionLabel->field().setAutoSize(AutoSize::Left);
  _versionLabel->field().setSelectable(false);
  _versionLabel->setPlainText(VersionNumber);
  _versionLabel->setX(VERSION_X);
  _versionLabel->setY((GameSize.y - 4 - TopBarSize.height) * 585 / 600);
  _versionLabel->setMouseEnabled(false);
  auto box = _versionLabel->createBackGroundBox(BOX_LEFT, BOX_RIGHT, BOX_TOP, BOX_BOTTOM, BOX_CORNER);
  box->setMouseEnabled(false);
  addChild(box);
  addChild(_versionLabel);
}

void SimpleScreen::playPageSound() {
  if (!_assets->containsSound(_settings.gameName, "ScreenSound")) return;
  _screenPlayer = MSoundControl::set_sound(_assets->getSound(_settings.gameName, "ScreenSound"), SOUND_VOLUME,
                                           MSoundControl::DEFAULT_STREAM);
  _screenPlayer->play();
}

void SimpleScreen::addButtons() {
  std::shared_ptr<Sound> click;
  if (_assets->containsSound(_settings.gameName, "ClickSound")) click = _assets->getSound(_settings.gameName, "ClickSound");
  _buttons = std::make_unique<ButtonManager>(click, FLASH_MS, true, false, DISABLED_BRIGHTNESS, true);
  for (const SimpleScreenButton& row : _settings.buttons) {
    const std::string name = "Button" + std::to_string(row.number);
    auto button = M2GraphicUtils::createButton(*_assets, name + "_Up", name + "_Down", _settings.gameName,
                                               &gameFontFX(0), caption(row.upText), row.upSize, caption(row.downText),
                                               row.downSize, row.center, static_cast<int>(row.xOffset),
                                               static_cast<int>(row.yOffset));
    if (!button) continue;
    place(button, row.x, row.y);
    const int number = row.number;
    _buttons->addButton(button, [this, number](Event&) { raiseEvent(number); }, row.flashing);
  }
}

void SimpleScreen::addOverlays() {
  for (const SimpleScreenOverlay& row : _settings.overlays) {
    BitmapPtr area;
    if (row.picture) {
      const std::string name = "Overlay" + std::to_string(row.number);
      if (!_assets->containsBitmap(_settings.gameName, name)) continue;
      area = _assets->getBitmap(_settings.gameName, name);
    } else {
      area = std::make_shared<Bitmap>(std::make_shared<BitmapData>(static_cast<int>(row.width),
                                                                   static_cast<int>(row.height), true, 0x00000000));
    }
    if (!area) continue;
    auto overlay = M2GraphicUtils::TextOverlay(area, &gameFontFX(row.style), caption(row.text), 0, row.center, 0, 0,
                                               0, 0, true);
    // A touch on an overlay reaches the button below it.
    overlay->setMouseEnabled(false);
    if (auto holder = std::dynamic_pointer_cast<Container>(overlay)) holder->setMouseChildren(false);
    place(overlay, row.x, row.y);
  }
}

void SimpleScreen::addLinkButton() {
  const std::string& game = _settings.gameName;
  if (!_assets->containsBitmap(game, "InternetBtn") || !_assets->containsBitmap(game, "altInternetBtn")) return;
  const SimpleScreenLink& row = _settings.link;
  const std::string address = row.addressSetting.empty() ? "" : STable::getSetting(row.addressSetting).value_or("");
  if (!LinkButton::offered(address, game + " \"" + row.upText + "\"")) return;
  auto link = MobileUtils::createWebButton(*_assets, "InternetBtn", "altInternetBtn", game, &gameFontFX(0),
                                           caption(row.upText), row.upSize, caption(row.downText), row.downSize,
                                           row.center, 0, 0, address);
  if (!link) return;
  // The button opens its address itself; the group only plays the click.
  _buttons->addButton(link, [](Event&) {});
  place(link, row.x, row.y);
}

std::shared_ptr<MWindow> SimpleScreen::makeWindow(const std::string& picture, const SimpleScreenWindow& row,
                                                  bool level) {
  if (!_assets->containsBitmap(_settings.gameName, picture)) return nullptr;
  auto bitmap = _assets->getBitmap(_settings.gameName, picture);
  if (!bitmap) return nullptr;
  const FontFxSettings& style = gameFontFX(row.style);
  const WindowSettings record = windowRecord(M2GraphicUtils::TextOverlay(bitmap, &style), row, style);
  std::shared_ptr<MWindow> window;
  if (level) {
    ProgressBarSettings bar = _settings.levelBar;
    window = std::make_shared<ProgressWindow>(record, &style, false, &bar);
  } else {
    window = std::make_shared<MWindow>(record, &style, true);
  }
  place(window, row.x, row.y);
  return window;
}

void SimpleScreen::listenForKeys() {
  auto* lifecycle = AppLifecycle::installed();
  if (!lifecycle) return;
  lifecycle->addEventListener(AppKeyEvent::KEY_DOWN, [this](Event& e) { handleNativeKeys(e); }, {this, "keys"});
  _keyListening = true;
}

void SimpleScreen::stopKeyListening() {
  if (!_keyListening) return;
  _keyListening = false;
  if (auto* lifecycle = AppLifecycle::installed()) lifecycle->removeEventListener(AppKeyEvent::KEY_DOWN, {this, "keys"});
}

void SimpleScreen::updateDisplay() {
  const GameMaths& maths = *this->maths();
  if (_creditWindow) _creditWindow->setAmount(maths.balance(), _settings.countUpPeriod, _settings.countUpSteps);
  gameLevelDisplay();
  if (_settings.journeyMap) _maps.push_back(SupportGame::gameLevelDisplay(maths.gameLevel(), *this, *_assets));
  if (_betPerLineWindow && maths.totalStake() && maths.betLines() != 0)
    _betPerLineWindow->setAmount(*maths.totalStake() / maths.betLines(), 0, 0);
}

void SimpleScreen::gameLevelDisplay() {
  GameMaths& maths = *this->maths();
  const int level = maths.gameLevel();
  if (_gLevelWindow) {
    _gLevelWindow->setProgressAmount(static_cast<double>(level) / maths.maxNumGameLevels());
    _gLevelWindow->setText(MString(std::to_string(level)));
  }
  maths.setLastGameLevel(level);
}

void SimpleScreen::stopEffects() {
  if (_screenPlayer) _screenPlayer->stop();
}

void SimpleScreen::report(const std::string& result) {
  if (_disposed) return;
  stopEffects();
  maths()->gameResult(Money::zero, result);
}

void SimpleScreen::raiseEvent(int number) { report("Button" + std::to_string(number)); }

// The page listens until it has handled the back key; other keys pass it by.
void SimpleScreen::handleNativeKeys(Event& event) {
  auto* key = dynamic_cast<AppKeyEvent*>(&event);
  if (!key || key->keyCode() != BACK_KEY_CODE) return;
  stopKeyListening();
  report(BACK_KEY);
}

// A page that the flow leads back to itself carries on, and hears the back key again.
void SimpleScreen::returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) {
  GameBase::returnToGame(finalWin, resultTable, std::move(maths));
  if (!_disposed) listenForKeys();
}

void SimpleScreen::timerHit(Event&) { report(TIMEOUT); }

void SimpleScreen::dispose() {
  if (_disposed) return;
  _disposed = true;
  if (_timeOut) {
    _timeOut->removeListenersOf(this);
    _timeOut->stop();
    _timeOut.reset();
  }
  stopEffects();
  if (_screenPlayer) _screenPlayer->dispose();
  _screenPlayer.reset();
  stopKeyListening();
  // The windows' count-up timers stop here too, whether or not a teardown disposed them already.
  for (MWindow* window : {_creditWindow.get(), static_cast<MWindow*>(_gLevelWindow.get()), _betPerLineWindow.get()})
    if (window) window->dispose();
  _creditWindow.reset();
  _gLevelWindow.reset();
  _betPerLineWindow.reset();
  for (const auto& map : _maps) map->disposeOverlay();
  _maps.clear();
  if (_buttons) _buttons->dispose();
  setBackgroundImage(nullptr);
  GameBase::dispose();
}

}  // namespace vt
