// The gamble screen's layout: background, effect layers, cards, Collect, windows and music; and its
// rules of play.
#include "games/pick3/SubAdvancedPick3.h"

#include <algorithm>

#include "app/strings/MSTable.h"
#include "assets/IAssetAccess.h"
#include "effects/M2GraphicUtils.h"
#include "games/pick3/SubAdvancedPick3Tables.h"
#include "games/picklayers/PickEffectRecord.h"

namespace vt {

namespace {

using Tables = SubAdvancedPick3Tables;

constexpr int COUNT_UP_PERIOD = 50, BONUS_WIN_STEPS = 10;
// gambleRules hands out this object's address, so it has to outlive the screens that use those
// rules.
const TString YOU_WIN{"YOU WIN {0}"};

// The gamble's rules are the pick screen's defaults but for its timing, its result text and its
// caption colour; its switches start off.
PickScreen::Rules gambleRules() {
  using G = SubAdvancedPick3;
  // Designated initialisers must follow the order of the members in Rules, and members left out
  // keep their defaults. With these delays a lost gamble is reported 1000 + 2500 = 3500 ms after
  // the losing turn ends.
  return {.game = G::GAMENAME,
          .startDelay = G::START_UP_DELAY,
          .resultDelay = G::RESULT_DELAY,
          .reportDelay = G::REPORT_DELAY,
          .autoPlayTime = G::AUTO_PLAY_TIME,
          .result = {&YOU_WIN, false},
          .captionColour = G::CAPTION_COLOUR};
}

PickScreen::LayerTables gambleLayers() {
  return {Tables::layerRules(PickLayerRules::Kind::Backdrop), Tables::backDropRows(),
          Tables::layerRules(PickLayerRules::Kind::Foreground), Tables::foreGroundRows()};
}

}  // namespace

SubAdvancedPick3::SubAdvancedPick3(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths,
                                   const Money& /*bonusStart*/)
    : PickScreen(std::move(assets), std::move(maths), gambleRules(), gambleLayers()) {
  // An element added later with addChild lies above the earlier ones, so moving a call can change
  // what covers what. The building is done in this body because virtual calls made in the base
  // constructor would not reach the overrides below.
  buildBackground();
  setBackgroundImage(background());
  buildBackdrops(Tables::gameFontFX0());
  setItems();
  buildForegrounds(Tables::gameFontFX0());
  buildProps();
  buildButtons(makeButtons());
  buildCreditsWindow();
  buildBonusWinWindow();
  buildInfoWindows();
  buildWinMessage();
  buildEndWindow();
  buildCaptionWindows();
  startMusic();
}

// dispose is called while this class's overrides can still be reached; from the base destructor
// they no longer could be.
SubAdvancedPick3::~SubAdvancedPick3() { dispose(); }

PickItemSettings SubAdvancedPick3::itemSettings(int n) const {
  // at throws for a number outside the card table. The number also selects the pictures: card 2
  // uses IdleImage2, WinImage2 and LoseImage2, while the two sounds are shared by all cards.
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
  // The losing turn takes loseSizeY from the card's own row, where the winning turn passes the
  // same 258 for every card.
  s.loseParams = PickEffectRecord::chain(Tables::turnChain(card, card.loseSizeY));
  s.loseSound = "LoseSound";
  s.resultDelay = 0;
  s.mode = SuperPickItem::MODE_SUPERIMPOSE;
  s.captionDefault = SuperPickItem::CAPTION_DEFAULT_STATIC;
  return s;
}

void SubAdvancedPick3::showPicksLeft(int left) {
  // A negative count leaves the old text standing; 0 is shown.
  if (_picksLeftWindow && left >= 0) _picksLeftWindow->setText(MString(std::to_string(left)));
}

void SubAdvancedPick3::standCaption(const MWindowPtr& window, int) {
  // The window is taken out first because its removal can shift the message's index. With the
  // message then at index 5, the window goes in at 4: the element there moves up to 5 and the
  // message to 6. A message at index 0 gives -1, which max turns into 0.
  if (window->parent() == this) removeChild(window);
  addChildAt(window, std::max(0, getChildIndex(_winMessage) - 1));
}

void SubAdvancedPick3::buildBonusWinWindow() {
  if (!assets().containsBitmap(GAMENAME, "WinningsWindow")) return;
  auto background = M2GraphicUtils::TextOverlay(assets().getBitmap(GAMENAME, "WinningsWindow"), &Tables::gameFontFX1(),
                                                MSTable::translate(TString("Bonus Win")), 21, true, 6, -24, 80, 0);
  _winningsWindow =
      std::make_shared<MWindow>(Tables::bonusWinWindow(background), &Tables::fs1FxSettings(), true, false);
  _winningsWindow->setX(775);
  _winningsWindow->setY(440);
  addChild(_winningsWindow);
  _winningsWindow->setAmount(pickMaths()->stake(), COUNT_UP_PERIOD, BONUS_WIN_STEPS);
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
  // The field is added even while hidden and empty, because standCaption looks up its index among
  // the children.
  addChild(_winMessage);
}

void SubAdvancedPick3::buildEndWindow() {
  DisplayObjectPtr face;
  if (assets().containsMedia(GAMENAME, "FinalWinWindow"))
    face = assets().getDisplayObject(GAMENAME, "FinalWinWindow");
  else if (assets().containsBitmap(GAMENAME, "FinalWinWindow"))
    face = M2GraphicUtils::TextOverlay(assets().getBitmap(GAMENAME, "FinalWinWindow"));
  // A media clip is preferred to a bitmap; with neither, no final-win window is built.
  if (!face) return;
  buildFinalWinWindow(Tables::finalWinWindow(face), Tables::fs2FxSettings(), {168, 83},
                      PickEffectRecord::chain(Tables::finalWinChain()));
}

}  // namespace vt
