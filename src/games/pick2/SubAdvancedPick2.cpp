#include "games/pick2/SubAdvancedPick2.h"

#include "app/log/Loging.h"
#include "app/strings/MSTable.h"
#include "app/util/Utility.h"
#include "effects/M2GraphicUtils.h"
#include "effects/MobileUtils.h"
#include "games/pick2/SubAdvancedPick2Layers.h"
#include "games/pick2/SubAdvancedPick2Look.h"
#include "platform/clip/Clip.h"
#include "platform/display/Bitmap.h"
#include "widgets/MSoundControl.h"

namespace vt {

namespace {
using Look = SubAdvancedPick2Look;
constexpr int WINDOW_STEP_MS = 50;
constexpr int STAKE_STEPS = 10;

std::shared_ptr<AdvPickMaths> pickMathsOf(const std::shared_ptr<GameMaths>& maths) {
  auto pick = std::dynamic_pointer_cast<AdvPickMaths>(maths);
  if (!pick) Loging::fail("SubAdvancedPick2 was given maths that are not pick maths");
  return pick;
}
}  // namespace

SubAdvancedPick2::SubAdvancedPick2(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, Money)
    : GameBase(maths),
      _assets(std::move(assets)),
      _advPickMaths(pickMathsOf(maths)),
      _back(SubAdvancedPick2Layers::backdropRules(), SubAdvancedPick2Layers::backdrops()),
      _fore(SubAdvancedPick2Layers::foregroundRules(), SubAdvancedPick2Layers::foregrounds()),
      _startUpTimer(std::make_shared<Timer>(START_DELAY, 1)),
      _endGame(std::make_shared<Timer>(END_WINDOW_DELAY)) {
  const auto numItems = static_cast<std::size_t>(_advPickMaths->numItems());
  _items.resize(numItems);
  addEventListener(ADDED_TO_STAGE, [this](Event&) { init(); }, {this, "init"});

  buildBackground();
  for (std::size_t i = 0; i < numItems; ++i) {
    _captionSlots.push_back(std::make_shared<Bitmap>());
    insertAtIndex(_captionSlots.back());
  }
  _back.build(*_assets, GAMENAME, Look::gameFontFX0(), [this](const DisplayObjectPtr& layer) { insertAtIndex(layer); });
  _back.configure();
  _firstItemIndex = _itemIndex;
  setItems();
  _fore.build(*_assets, GAMENAME, Look::gameFontFX0(), [this](const DisplayObjectPtr& layer) { addChild(layer); });
  _fore.configure();
  _props.build(*_assets, GAMENAME, [this](const DisplayObjectPtr& prop) { addChild(prop); });
  buildButtons();
  buildCaptionWindows();
  buildValueWindows();
  buildWinMessages();
  buildFinalWinWindow();
  startBackgroundMusic();
}

SubAdvancedPick2::~SubAdvancedPick2() { dispose(); }

void SubAdvancedPick2::insertAtIndex(const DisplayObjectPtr& child) { addChildAt(child, _itemIndex++); }

void SubAdvancedPick2::buildBackground() {
  setUseThisBackGndOnStage(false);
  _background = _assets->getBitmap(GAMENAME, "Background");
  addChildAt(_background, 0);
  _itemIndex = 1;
}

std::shared_ptr<Sound> SubAdvancedPick2::loadSound(const std::string& name) const {
  return _assets->containsSound(GAMENAME, name) ? _assets->getSound(GAMENAME, name) : nullptr;
}

void SubAdvancedPick2::buildButtons() {
  auto group = [this] { return std::make_unique<ButtonManager>(loadSound("ButtonSound"), 0, false, false, 0.7); };
  _playBtnMng = group();
  _btnMng = group();
  const FontFxSettings& fx0 = Look::gameFontFX0();
  _webBtn = MobileUtils::createWebButton(*_assets, "InternetBtn", "altInternetBtn", GAMENAME, &fx0, std::nullopt, 0,
                                         std::nullopt, 0, false, 0, 0, "", false, 300000);
  const MString letter = MSTable::translate(REVEAL_LETTER);
  _revealBtn = M2GraphicUtils::createButton(*_assets, "RevealBtn", "altRevealBtn", GAMENAME, &Look::gameFontFX1(),
                                            letter, 18, letter, 18, true, 0, 2);
  _collectWinBtn = M2GraphicUtils::createButton(*_assets, "CollectWinBtn", "altCollectWinBtn", GAMENAME);
  _menuButton = M2GraphicUtils::createButton(*_assets, "MenuBtn", "altMenuBtn", GAMENAME);
  if (_webBtn) {
    _playBtnMng->addButton(_webBtn, [](Event&) {});
    addChild(_webBtn);
  }
  if (_revealBtn) {
    _revealBtn->setX(Look::REVEAL_X);
    _revealBtn->setY(Look::REVEAL_Y);
    _playBtnMng->addButton(_revealBtn, [this](Event&) { revealAll(); });
    addChild(_revealBtn);
  }
  if (_collectWinBtn) {
    _playBtnMng->addButton(_collectWinBtn, [this](Event&) { collectWins(); });
    addChild(_collectWinBtn);
  }
  if (_menuButton) {
    _btnMng->addButton(_menuButton, [this](Event&) { showMenuScreen(); });
    addChild(_menuButton);
  }
  _playBtnMng->disableAll();
  _btnMng->disableAll();
}

void SubAdvancedPick2::buildCaptionWindows() {
  const Look::WindowRow& row = Look::captionWindow();
  _captions.build(
      *_assets, GAMENAME, _items.size(),
      [&row](const BitmapPtr& face) {
        return std::make_shared<MWindow>(Look::windowSettings(row, face), &Look::fs1FxSettings(), true);
      },
      [](double width, double height) { return PickEffectRecord::chain(Look::captionChain(width, height)); });
}

void SubAdvancedPick2::buildValueWindows() {
  auto face = [this](const Look::WindowRow& row) -> DisplayObjectPtr {
    if (!_assets->containsBitmap(GAMENAME, row.picture)) return nullptr;
    return M2GraphicUtils::TextOverlay(_assets->getBitmap(GAMENAME, row.picture), &Look::gameFontFX0(), MString(""));
  };
  auto place = [this](const MWindowPtr& window, const Look::WindowRow& row) {
    window->setX(row.position.x);
    window->setY(row.position.y);
    addChild(window);
  };
  if (auto f = face(Look::creditWindow())) {
    _creditWindow = std::make_shared<MWindow>(Look::windowSettings(Look::creditWindow(), f), &Look::fs1FxSettings());
    place(_creditWindow, Look::creditWindow());
    _creditWindow->setAmount(_advPickMaths->balance());
  }
  if (auto f = face(Look::winningsWindow())) {
    _winMoneyWindow = std::make_shared<MWindow>(Look::windowSettings(Look::winningsWindow(), f),
                                                &Look::fs1FxSettings(), true, false);
    place(_winMoneyWindow, Look::winningsWindow());
    _winMoneyWindow->setAmount(_advPickMaths->stake(), WINDOW_STEP_MS, STAKE_STEPS);
  }
  if (_advPickMaths->maxNumGameLevels() > 1) {
    if (auto f = face(Look::gameLevelWindow())) {
      ProgressBarSettings bar{{"colour", 0xFFFFFF}, {"x", 0}, {"y", 0}, {"width", 0}, {"height", 0},
                              {"vertical", false}};
      _gLevelWindow = std::make_shared<ProgressWindow>(Look::windowSettings(Look::gameLevelWindow(), f),
                                                       &Look::fs1FxSettings(), false, &bar);
      place(_gLevelWindow, Look::gameLevelWindow());
    }
  }
  if (auto f = face(Look::picksLeftWindow())) {
    _picksLeftWindow = std::make_shared<MWindow>(Look::windowSettings(Look::picksLeftWindow(), f),
                                                 &Look::fs1FxSettings());
    place(_picksLeftWindow, Look::picksLeftWindow());
    _picksLeftWindow->setNumericValue(_advPickMaths->maxPicks());
  }
}

void SubAdvancedPick2::buildWinMessages() {
  _winMessages = std::make_shared<M2TextField>();
  TextFormat format;
  format.font = "Arial Black";
  format.size = 43;
  format.color = 0xFFFFFF;
  format.bold = true;
  format.italic = false;
  format.letterSpacing = 0;
  TextField& field = _winMessages->field();
  field.setEmbedFonts(true);
  field.setAntiAliasType("advanced");
  field.setThickness(0);
  _winMessages->setDefaultTextFormat(format);
  _winMessages->setPlainText("");
  _winMessages->setVisible(false);
  _winMessages->setX(120);
  _winMessages->setY(0);
  _winMessages->setWidth(720);
  field.setAutoSize(AutoSize::Center);
  field.setSelectable(false);
  addChild(_winMessages);
}

void SubAdvancedPick2::buildFinalWinWindow() {
  const std::string name = "FinalWinWindow";
  Point offset;
  if (_assets->containsMedia(GAMENAME, name)) {
    _finalWinDO = _assets->getDisplayObject(GAMENAME, name);
    if (auto* clip = dynamic_cast<Clip*>(_finalWinDO.get())) {
      const auto& d = clip->parts().descriptor;
      offset = Utility::setClipOffsetAndSize(*clip, Point{double(d.frameWidth), double(d.frameHeight)}, 0, 0, false,
                                             false);
    }
  } else if (_assets->containsBitmap(GAMENAME, name)) {
    _finalWinDO = M2GraphicUtils::TextOverlay(_assets->getBitmap(GAMENAME, name), &Look::gameFontFX0(),
                                              MSTable::translate(FINAL_WIN_CAPTION), 36, true, 0, -30);
  }
  if (!_finalWinDO) return;
  _finalWinWindow = std::make_shared<MWindow>(Look::finalWinSettings(_finalWinDO), &Look::fs2FxSettings(), true);
  _finalWinWindow->setX(Look::FINAL_WIN_X + offset.x);
  _finalWinWindow->setY(Look::FINAL_WIN_Y + offset.y);
  _finalWinWindow->setVisible(false);
  addChild(_finalWinWindow);
  _finalWinFxParams = PickEffectRecord::chain(Look::finalWinChain());
  _finalWinTween = std::make_shared<MTween>(_finalWinWindow, loadSound("FinalWinSound"));
}

void SubAdvancedPick2::startBackgroundMusic() {
  _backMusic = loadSound("BackgroundMusic");
  if (!_backMusic) return;
  _backMusicChannel = MSoundControl::set_sound(_backMusic, MUSIC_VOLUME, MSoundControl::DEFAULT_STREAM);
  playMusic();
}

void SubAdvancedPick2::playMusic() {
  if (_backMusicChannel) _backMusicChannel->play(0, MUSIC_LOOPS);
}

}  // namespace vt
