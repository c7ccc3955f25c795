// Stage-background mode 1: the games sit in a container of their own, fitted to the stage, with
// a picture filling the stage behind them.
#include "app/game/GameBase.h"
#include "shell/VantrelloMain.h"
#include "assets/AssetEmbbeded.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace vt {

namespace {
constexpr int RESIZE_PRIORITY = 100;
const std::string COMMON_GAME = "Common";
const std::string DEFAULT_STAGE_BACKGROUND = "defaultStageBackGround";
}  // namespace

void VantrelloMain::buildGamesContainer(const std::shared_ptr<Shape>& mask) {
  _gamesContainer = std::make_shared<Container>();
  addChild(_gamesContainer);
  _gamesContainer->addChild(mask);
  _gamesContainer->setMask(mask);
  // Until the first game starts the stage is stretched over the window; from then on it is not
  // scaled, and takes the window's size (see useWindowSizedStage).
  auto stage = heldStage();
  stage->setScaleMode(StageScaleMode::ExactFit);
  stage->setAlign(StageAlign::TopLeft);
  // The stage raises "resize" when its size changes; the main object's own notice at the start
  // of the first game bubbles to it as well. The fit runs before other listeners of the stage's
  // resizes, so that they see the games where they now are.
  stage->addEventListener(Stage::RESIZE, [this](Event&) { resizeGameDisplay(); }, key("resize"), false,
                          RESIZE_PRIORITY);
  if (_loader->containsBitmap(COMMON_GAME, DEFAULT_STAGE_BACKGROUND))
    _defaultStageBackground = _loader->getBitmap(COMMON_GAME, DEFAULT_STAGE_BACKGROUND);
}

void VantrelloMain::useWindowSizedStage() {
  if (auto stage = heldStage(); stage && _gamesContainer) stage->setScaleMode(StageScaleMode::NoScale);
}

void VantrelloMain::trySetStageBackground(DisplayObjectPtr image) {
  if (!_gamesContainer) return;
  if (!GameBase::Scale_Game && !GameBase::Scale_Stage_Backgnd_Image) return;
  if (!image) image = _defaultStageBackground;
  if (_currentGame && _currentGame->useThisBackGndOnStage()) image = _currentGame->backgroundImage();
  if (!image) return;
  removeStageBackground();
  _stageBackground = std::move(image);
  addChildAt(_stageBackground, 0);
  resizeGameDisplay();
}

void VantrelloMain::removeStageBackground() {
  if (_stageBackground && contains(_stageBackground.get())) removeChild(_stageBackground);
  _stageBackground.reset();
}

void VantrelloMain::resizeGameDisplay() {
  auto stage = heldStage();
  if (!_gamesContainer || !stage) return;
  const double stageW = stage->stageWidth(), stageH = stage->stageHeight();
  const double designW = GameBase::GameSize.x, designH = GameBase::GameSize.y;
  double width = designW, height = designH;
  if (GameBase::Scale_Game) {
    // As large as the stage allows, keeping the design's proportions.
    if (stageW >= designW * (stageH / designH)) {
      height = stageH;
      width = stageH * designW / designH;
    } else {
      width = stageW;
      height = stageW * designH / designW;
    }
  }
  _gamesContainer->setScaleX(width / designW);
  _gamesContainer->setScaleY(height / designH);
  const bool centred = GameBase::Scale_Game || GameBase::Scale_Stage_Backgnd_Image;
  _gamesContainer->setX(centred ? (stageW - width) / 2 : 0);
  _gamesContainer->setY(centred ? (stageH - height) / 2 : 0);

  if (_stageBackground) {
    if (GameBase::Scale_Stage_Backgnd_Image) {
      _stageBackground->setX(0);
      _stageBackground->setY(0);
      _stageBackground->setWidth(stageW);
      _stageBackground->setHeight(stageH);
    } else {
      _stageBackground->setX((stageW - _stageBackground->width()) / 2);
      _stageBackground->setY((stageH - _stageBackground->height()) / 2);
    }
  }
  GameBase::CurrentGameCoOrds = {_gamesContainer->x(), _gamesContainer->y(), width, height};
}

}  // namespace vt
