// The 'ZUV OVOD URO' screen's layout: background, caption slots, effect layers, items, reveal
// button, value windows, win-message line, end window and music; and its rules of play.
#include "games/pick2/SubAdvancedPick2.h"

#include "app/strings/MSTable.h"
#include "app/util/Utility.h"
#include "effects/M2GraphicUtils.h"
#include "effects/MobileUtils.h"
#include "games/pick2/SubAdvancedPick2Layers.h"
#include "games/pick2/SubAdvancedPick2Look.h"
#include "platform/clip/Clip.h"
#include "platform/display/Bitmap.h"

namespace vt {

namespace {
using Look = SubAdvancedPick2Look;
constexpr int WINDOW_STEP_MS = 50;
constexpr int STAKE_STEPS = 10;
// The captions stand on one row under the figures, each centred under its figure: placed by the
// picture of the moment (the win and lose pictures differ in size, the figures stand at two
// heights), they came at three heights and the two on the right touched.
constexpr double CAPTION_ROW_Y = 500;

PickScreen::Rules zuvRules() {
  using Z = SubAdvancedPick2;
  return {.game = Z::GAMENAME,
          .startDelay = Z::START_DELAY,
          .resultDelay = Z::END_WINDOW_DELAY,
          .reportDelay = Z::HAND_BACK_DELAY,
          .autoPlayTime = Z::AUTO_PLAY_TIME,
          .foregroundsFirst = true,
          .nonZeroWins = true,
          .restartForegroundsOnReturn = true,
          .result = {&PickTexts::AMOUNT, true},
          .captionColour = Z::CAPTION_COLOUR,
          .captionRow = CAPTION_ROW_Y,
          .music = {.stopOnSelection = true, .restartAfterTurn = true}};
}

PickScreen::LayerTables zuvLayers() {
  return {SubAdvancedPick2Layers::backdropRules(), SubAdvancedPick2Layers::backdrops(),
          SubAdvancedPick2Layers::foregroundRules(), SubAdvancedPick2Layers::foregrounds()};
}

}  // namespace

SubAdvancedPick2::SubAdvancedPick2(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, Money)
    : PickScreen(std::move(assets), std::move(maths), zuvRules(), zuvLayers()) {
  buildBackground();
  // The caption slots: an empty picture per item, which the item's caption window replaces.
  for (std::size_t i = 0; i < items().size(); ++i) insertAboveStack(std::make_shared<Bitmap>());
  buildBackdrops(Look::gameFontFX0());
  setItems();
  buildForegrounds(Look::gameFontFX0());
  buildProps();
  PickScreen::buildButtons(makeButtons());
  buildCaptionWindows();
  buildValueWindows();
  buildWinMessages();
  buildEndWindow();
  startMusic();
}

SubAdvancedPick2::~SubAdvancedPick2() { dispose(); }

PickItemSettings SubAdvancedPick2::itemSettings(int n) const { return Look::item(n); }

void SubAdvancedPick2::showPicksLeft(int left) {
  if (left >= 0 && _picksLeftWindow) _picksLeftWindow->setNumericValue(left);
}

void SubAdvancedPick2::standCaption(const MWindowPtr& window, int itemNum) {
  const int slot = 1 + itemNum;
  if (getChildAt(slot) == window) return;
  removeChildAt(slot);
  addChildAt(window, slot);
}

PickScreen::Buttons SubAdvancedPick2::makeButtons() const {
  const FontFxSettings& fx0 = Look::gameFontFX0();
  Buttons made;
  made.web = MobileUtils::createWebButton(assets(), "InternetBtn", "altInternetBtn", GAMENAME, &fx0, std::nullopt, 0,
                                          std::nullopt, 0, false, 0, 0, "", false, 300000);
  const MString letter = MSTable::translate(REVEAL_LETTER);
  made.reveal = M2GraphicUtils::createButton(assets(), "RevealBtn", "altRevealBtn", GAMENAME, &Look::gameFontFX1(),
                                             letter, 18, letter, 18, true, 0, 2);
  if (made.reveal) {
    made.reveal->setX(Look::REVEAL_X);
    made.reveal->setY(Look::REVEAL_Y);
  }
  made.collect = M2GraphicUtils::createButton(assets(), "CollectWinBtn", "altCollectWinBtn", GAMENAME);
  made.menu = M2GraphicUtils::createButton(assets(), "MenuBtn", "altMenuBtn", GAMENAME);
  return made;
}

void SubAdvancedPick2::buildCaptionWindows() {
  const Look::WindowRow& row = Look::captionWindow();
  _captions.build(
      assets(), GAMENAME, items().size(),
      [&row](const BitmapPtr& face) {
        return std::make_shared<MWindow>(Look::windowSettings(row, face), &Look::fs1FxSettings(), true);
      },
      [](double width, double height) { return PickEffectRecord::chain(Look::captionChain(width, height)); });
}

void SubAdvancedPick2::buildValueWindows() {
  auto face = [this](const Look::WindowRow& row) -> DisplayObjectPtr {
    if (!assets().containsBitmap(GAMENAME, row.picture)) return nullptr;
    return M2GraphicUtils::TextOverlay(assets().getBitmap(GAMENAME, row.picture), &Look::gameFontFX0(), MString(""));
  };
  auto place = [this](const MWindowPtr& window, const Look::WindowRow& row) {
    window->setX(row.position.x);
    window->setY(row.position.y);
    addChild(window);
  };
  if (auto f = face(Look::creditWindow())) {
    _creditsWindow = std::make_shared<MWindow>(Look::windowSettings(Look::creditWindow(), f), &Look::fs1FxSettings());
    place(_creditsWindow, Look::creditWindow());
    _creditsWindow->setAmount(pickMaths()->balance());
  }
  if (auto f = face(Look::winningsWindow())) {
    _winningsWindow = std::make_shared<MWindow>(Look::windowSettings(Look::winningsWindow(), f),
                                                &Look::fs1FxSettings(), true, false);
    place(_winningsWindow, Look::winningsWindow());
    _winningsWindow->setAmount(pickMaths()->stake(), WINDOW_STEP_MS, STAKE_STEPS);
  }
  if (pickMaths()->maxNumGameLevels() > 1) {
    if (auto f = face(Look::gameLevelWindow())) {
      ProgressBarSettings bar{{"colour", 0xFFFFFF}, {"x", 0}, {"y", 0}, {"width", 0}, {"height", 0},
                              {"vertical", false}};
      _levelWindow = std::make_shared<ProgressWindow>(Look::windowSettings(Look::gameLevelWindow(), f),
                                                      &Look::fs1FxSettings(), false, &bar);
      place(_levelWindow, Look::gameLevelWindow());
    }
  }
  if (auto f = face(Look::picksLeftWindow())) {
    _picksLeftWindow = std::make_shared<MWindow>(Look::windowSettings(Look::picksLeftWindow(), f),
                                                 &Look::fs1FxSettings());
    place(_picksLeftWindow, Look::picksLeftWindow());
    _picksLeftWindow->setNumericValue(pickMaths()->maxPicks());
  }
}

void SubAdvancedPick2::buildWinMessages() {
  _winMessage = std::make_shared<M2TextField>();
  TextFormat format;
  format.font = "Arial Black";
  format.size = 43;
  format.color = 0xFFFFFF;
  format.bold = true;
  format.italic = false;
  format.letterSpacing = 0;
  TextField& field = _winMessage->field();
  field.setEmbedFonts(true);
  field.setAntiAliasType("advanced");
  field.setThickness(0);
  _winMessage->setDefaultTextFormat(format);
  _winMessage->setPlainText("");
  _winMessage->setVisible(false);
  _winMessage->setX(120);
  _winMessage->setY(0);
  _winMessage->setWidth(720);
  field.setAutoSize(AutoSize::Center);
  field.setSelectable(false);
  addChild(_winMessage);
}

void SubAdvancedPick2::buildEndWindow() {
  const std::string name = "FinalWinWindow";
  DisplayObjectPtr face;
  Point offset;
  if (assets().containsMedia(GAMENAME, name)) {
    face = assets().getDisplayObject(GAMENAME, name);
    if (auto* clip = dynamic_cast<Clip*>(face.get())) {
      const auto& d = clip->parts().descriptor;
      offset = Utility::setClipOffsetAndSize(*clip, Point{double(d.frameWidth), double(d.frameHeight)}, 0, 0, false,
                                             false);
    }
  } else if (assets().containsBitmap(GAMENAME, name)) {
    face = M2GraphicUtils::TextOverlay(assets().getBitmap(GAMENAME, name), &Look::gameFontFX0(),
                                       MSTable::translate(FINAL_WIN_CAPTION), 36, true, 0, -30);
  }
  if (!face) return;
  buildFinalWinWindow(Look::finalWinSettings(face), Look::fs2FxSettings(),
                      {Look::FINAL_WIN_X + offset.x, Look::FINAL_WIN_Y + offset.y},
                      PickEffectRecord::chain(Look::finalWinChain()));
}

}  // namespace vt
