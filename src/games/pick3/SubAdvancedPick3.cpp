// The gamble screen's layout: background, effect layers, cards, Collect, windows and music.
#include "games/pick3/SubAdvancedPick3.h"

#include "app/log/Loging.h"
#include "app/strings/MSTable.h"
#include "app/util/Utility.h"
#include "assets/IAssetAccess.h"
#include "effects/EffectParams.h"
#include "effects/M2GraphicUtils.h"
#include "effects/MTween.h"
#include "games/pick3/SubAdvancedPick3Tables.h"
#include "games/picklayers/PickEffectRecord.h"
#include "superpick/CreateItem.h"
#include "superpick/SuperPickEvent.h"
#include "widgets/MSoundControl.h"

namespace vt {

namespace {

using Tables = SubAdvancedPick3Tables;

constexpr double MUSIC_LEVEL = 0.25;
constexpr double DISABLED_BRIGHTNESS = 0.7;
constexpr int COUNT_UP_PERIOD = 50, BONUS_WIN_STEPS = 10;

}  // namespace

SubAdvancedPick3::SubAdvancedPick3(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths,
                                   const Money& /*bonusStart*/)
    : GameBase(maths), _assets(std::move(assets)), _pickMaths(std::dynamic_pointer_cast<AdvPickMaths>(maths)) {
  if (!_pickMaths) Loging::fail("SubAdvancedPick3 needs a pick maths");
  _items.resize(static_cast<std::size_t>(_pickMaths->numItems()));
  buildBackground();
  _backDrops = std::make_unique<GambleLayers>(Tables::layerRules(PickLayerRules::Kind::Backdrop), Tables::backDropRows());
  _backDrops->build(*_assets, GAMENAME, Tables::gameFontFX0(),
                    [this](const DisplayObjectPtr& layer) { insertAboveBackgroundStack(layer); });
  _backDrops->configure();
  setItems();
  _foreGrounds =
      std::make_unique<GambleLayers>(Tables::layerRules(PickLayerRules::Kind::Foreground), Tables::foreGroundRows());
  _foreGrounds->build(*_assets, GAMENAME, Tables::gameFontFX0(),
                      [this](const DisplayObjectPtr& layer) { addChild(layer); });
  _foreGrounds->configure();
  _props.build(*_assets, GAMENAME, [this](const DisplayObjectPtr& prop) { addChild(prop); });
  buildButtons();
  buildCreditsWindow();
  buildBonusWinWindow();
  buildInfoWindows();
  buildWinMessage();
  buildFinalWinWindow();
  buildCaptionWindows();
  startMusic();
  _endTimer = std::make_shared<Timer>(RESULT_DELAY, 1);
  _endTimer->addEventListener(Timer::TIMER,
                              [this](Event&) {
                                if (auto handler = _endHandler) (this->*handler)();
                              },
                              {this, "end"});
  _startUpTimer = std::make_shared<Timer>(START_UP_DELAY, 1);
  addEventListener(ADDED_TO_STAGE, [this](Event&) { init(); }, {this, "shown"});
}

SubAdvancedPick3::~SubAdvancedPick3() { dispose(); }

void SubAdvancedPick3::buildBackground() {
  _background = _assets->getBitmap(GAMENAME, "Background");
  if (!_background) Loging::fail("Asked about unknown asset " + GAMENAME + ":Background");
  addChild(_background);
  setBackgroundImage(_background);
  _stackTop = _background;
}

void SubAdvancedPick3::insertAboveBackgroundStack(const DisplayObjectPtr& object) {
  addChildAt(object, getChildIndex(_stackTop) + 1);
  _stackTop = object;
}

PickItemSettings SubAdvancedPick3::cardSettings(int n) const {
  const Tables::Card& card = Tables::cards().at(static_cast<std::size_t>(n));
  const std::string number = std::to_string(n);
  PickItemSettings s;
  s.x = card.x;
  s.y = card.y;
  s.startVisible = true;
  s.Idle = "IdleImage" + number;
  s.IdleParams = PickEffectRecord::chain(Tables::idleChain(card));
  s.IdleDelay = static_cast<double>(card.idleDelay);
  s.win = "WinImage" + number;
  s.winParams = PickEffectRecord::chain(Tables::turnChain(card, 258));
  s.winSound = "WinSound";
  s.lose = "LoseImage" + number;
  s.loseParams = PickEffectRecord::chain(Tables::turnChain(card, card.loseSizeY));
  s.loseSound = "LoseSound";
  s.resultDelay = 0;
  s.mode = SuperPickItem::MODE_SUPERIMPOSE;
  s.captionDefault = SuperPickItem::CAPTION_DEFAULT_STATIC;
  return s;
}

void SubAdvancedPick3::setItems() {
  for (int n = 0; n < static_cast<int>(_items.size()); ++n) {
    SuperPickItemPtr& slot = _items[static_cast<std::size_t>(n)];
    if (slot) {
      if (slot->parent() == this) {
        if (_stackTop == slot) _stackTop = getChildAt(getChildIndex(slot) - 1);
        removeChild(slot);
      }
      slot->removeListenersOf(this);
      slot->dispose();
    }
    slot = CreateItem::NewItem(*_assets, GAMENAME, n, cardSettings(n));
    insertAboveBackgroundStack(slot);
    slot->setDisableMoveAdjust(false);
    slot->setCanClickThrough(false);
    slot->activate();
    addListeners(slot);
  }
}

void SubAdvancedPick3::addListeners(const SuperPickItemPtr& item) {
  using Handler = void (SubAdvancedPick3::*)(const SuperPickEvent&);
  const std::pair<const std::string*, Handler> handlers[] = {
      {&SuperPickItem::ITEM_CLICKED, &SubAdvancedPick3::itemClicked},
      {&SuperPickItem::ITEM_SELECTED, &SubAdvancedPick3::itemSelected},
      {&SuperPickItem::ITEM_PRE_RESULT_START, &SubAdvancedPick3::itemBeforeResult},
      {&SuperPickItem::ITEM_WINLOSE_STARTED, &SubAdvancedPick3::itemWinLoseStarted},
      {&SuperPickItem::ITEM_WINLOSE_END, &SubAdvancedPick3::itemResultEnd}};
  for (const auto& [type, handler] : handlers) {
    item->addEventListener(*type, [this, handler](Event& e) { (this->*handler)(e.as<SuperPickEvent>()); },
                           {this, *type});
  }
}

void SubAdvancedPick3::removeItemListeners() {
  for (const SuperPickItemPtr& item : _items) {
    if (item) item->removeListenersOf(this);
  }
}

void SubAdvancedPick3::removeItems() {
  for (const SuperPickItemPtr& item : _items) {
    if (item) item->dispose();
  }
}

void SubAdvancedPick3::buildButtons() {
  _playButtons = std::make_unique<ButtonManager>(loadSound("ButtonSound"), 0, false, false, DISABLED_BRIGHTNESS);
  _menuButtons = std::make_unique<ButtonManager>(loadSound("ButtonSound"), 0, false, false, DISABLED_BRIGHTNESS);
  buildOptionalButtons();
  _collectButton = M2GraphicUtils::createButton(*_assets, "CollectWinBtn", "altCollectWinBtn", GAMENAME);
  if (_collectButton) {
    _collectButton->setX(25);
    _collectButton->setY(494);
    addChild(_collectButton);
    _playButtons->addButton(_collectButton, [this](Event&) { collectWins(); });
  }
  buildMenuButton();
  _playButtons->disableAll();
  _menuButtons->disableAll();
}

void SubAdvancedPick3::buildBonusWinWindow() {
  if (!_assets->containsBitmap(GAMENAME, "WinningsWindow")) return;
  auto background = M2GraphicUtils::TextOverlay(_assets->getBitmap(GAMENAME, "WinningsWindow"), &Tables::gameFontFX1(),
                                                MSTable::translate(TString("Bonus Win")), 21, true, 6, -24, 80, 0);
  _winningsWindow =
      std::make_shared<MWindow>(Tables::bonusWinWindow(background), &Tables::fs1FxSettings(), true, false);
  _winningsWindow->setX(775);
  _winningsWindow->setY(440);
  addChild(_winningsWindow);
  _winningsWindow->setAmount(_pickMaths->stake(), COUNT_UP_PERIOD, BONUS_WIN_STEPS);
}

void SubAdvancedPick3::buildWinMessage() {
  _winMessage = std::make_shared<M2TextField>();
  TextFormat format;
  format.font = "Arial Black";
  format.size = 24;
  format.color = 0xE60000;
  _winMessage->setDefaultTextFormat(format);
  _winMessage->field().setEmbedFonts(true);
  _winMessage->field().setSelectable(false);
  _winMessage->field().setAutoSize(AutoSize::Center);
  _winMessage->setBevel(0, 0xFFFFFF, 0x000000);
  _winMessage->setOutLine(0, 0xE60000);
  _winMessage->setDropShadow(0, 0x000000, 0, 1);
  _winMessage->setPlainText("");
  _winMessage->setX(-400);
  _winMessage->setY(0);
  _winMessage->setWidth(400);
  _winMessage->setVisible(false);
  addChild(_winMessage);
}

void SubAdvancedPick3::buildFinalWinWindow() {
  DisplayObjectPtr asset;
  if (_assets->containsMedia(GAMENAME, "FinalWinWindow"))
    asset = _assets->getDisplayObject(GAMENAME, "FinalWinWindow");
  else if (_assets->containsBitmap(GAMENAME, "FinalWinWindow"))
    asset = M2GraphicUtils::TextOverlay(_assets->getBitmap(GAMENAME, "FinalWinWindow"));
  if (!asset) return;
  _finalWinWindow = std::make_shared<MWindow>(Tables::finalWinWindow(asset), &Tables::fs2FxSettings(), true);
  _finalWinWindow->setX(168);
  _finalWinWindow->setY(83);
  _finalWinWindow->setVisible(false);
  addChild(_finalWinWindow);
  _finalWinChain = PickEffectRecord::chain(Tables::finalWinChain());
  _finalWinTween = std::make_shared<MTween>(_finalWinWindow, loadSound("FinalWinSound"));
}

void SubAdvancedPick3::startMusic() {
  if (!_assets->containsSound(GAMENAME, "BackgroundMusic")) return;
  _music = MSoundControl::set_sound(_assets->getSound(GAMENAME, "BackgroundMusic"), MUSIC_LEVEL);
  _music->play(0, MSound::LOOP_FOREVER);
}

std::shared_ptr<Sound> SubAdvancedPick3::loadSound(const std::string& name) const {
  if (!_assets->containsSound(GAMENAME, name)) return nullptr;
  return _assets->getSound(GAMENAME, name);
}

void SubAdvancedPick3::updateDisplay() {
  if (_creditsWindow) _creditsWindow->setAmount(maths()->balance());
  gameLevelDisplay();
}

void SubAdvancedPick3::disableMenu() {
  _menuDisabled = true;
  if (_menuButtons) _menuButtons->disableAll();
}

void SubAdvancedPick3::stopEffects() {
  resetAndStop(_finalWinTween);
  if (_backDrops) resetAndStop(_backDrops->tween(1));
  _props.stopGun();
  if (_music) _music->stop();
  if (_endSound) _endSound->stop();
}

void SubAdvancedPick3::dispose() {
  if (_disposed) return;
  _disposed = true;
  stopEffects();
  _revealOne.stop();
  for (const auto& timer : {_endTimer, _startUpTimer, _autoTimeOut}) {
    if (!timer) continue;
    timer->stop();
    timer->removeListenersOf(this);
  }
  _endHandler = nullptr;
  removeEventListener(ADDED_TO_STAGE, {this, "shown"});
  removeItemListeners();
  removeItems();
  _items.clear();
  if (_music) _music->dispose();
  if (_endSound) _endSound->dispose();
  _music.reset();
  _endSound.reset();
  if (_playButtons) _playButtons->dispose();
  if (_menuButtons) _menuButtons->dispose();
  if (_backDrops) _backDrops->dispose();
  if (_foreGrounds) _foreGrounds->dispose();
  if (_finalWinTween) _finalWinTween->dispose();
  _props.dispose();
  for (const auto& window : {_winningsWindow, _creditsWindow, _levelWindow, _picksLeftWindow}) {
    if (window) window->dispose();
  }
  if (_finalWinWindow) _finalWinWindow->dispose();
  _captions.dispose();
  _finalWinTween.reset();
  _finalWinChain.reset();
  _background.reset();
  _stackTop.reset();
  setBackgroundImage(nullptr);
  GameBase::dispose();
}

}  // namespace vt
