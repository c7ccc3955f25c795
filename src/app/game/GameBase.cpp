/*
 * Keeps a game's maths and shows the version text on a key press. The constructor waits for the
 * first addition to the stage, and addedToStage then registers key listeners on the stage itself.
 * Those listeners capture `this`, so both dispose and the destructor remove them through
 * stopKeyListening.
 */
#include "app/game/GameBase.h"

#include "app/util/Utility.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace vt {

namespace {
constexpr std::uint32_t VERSION_COLOUR = 0xCFCFCF;
constexpr double BOX_ALPHA = 0.4;
// The box around the version text: left, right, top and bottom margins and the corner.
constexpr double BOX_LEFT = 0, BOX_RIGHT = 2, BOX_TOP = 2, BOX_BOTTOM = 2, BOX_CORNER = 10;
}  // namespace

GameBase::GameBase(std::shared_ptr<GameMaths> maths) : _maths(std::move(maths)) {
  addEventListener(ADDED_TO_STAGE, [this](Event&) { addedToStage(); }, {this, "addedToStage"});
}

GameBase::~GameBase() { stopKeyListening(); }

// The base uses only the new maths and drops its hold on the old one. An override that needs the
// win or the result table must read them itself.
void GameBase::returnToGame(Money, const std::any&, std::shared_ptr<GameMaths> maths) { _maths = std::move(maths); }

void GameBase::dispose() {
  stopKeyListening();
  removeVersion();
  removeEventListener(ADDED_TO_STAGE, {this, "addedToStage"});
}

void GameBase::addedToStage() {
  // Key listening starts with the first addition to the stage.
  removeEventListener(ADDED_TO_STAGE, {this, "addedToStage"});
  Stage* stage = this->stage();
  if (!stage) return;
  stage->addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) { keyDown(e); }, {this, "version"});
  stage->addEventListener(KeyboardEvent::KEY_UP, [this](Event&) { removeVersion(); }, {this, "version"});
  // A weak reference lets the listeners be removed later without keeping the stage alive.
  _keyStage = stage->weak_from_this();
}

void GameBase::stopKeyListening() {
  // The stage may already be gone, in which case nothing is left to remove. The reset makes a
  // second call harmless, as when dispose is followed by the destructor.
  if (auto stage = _keyStage.lock()) stage->removeListenersOf(this);
  _keyStage.reset();
}

void GameBase::keyDown(Event& event) {
  if (event.as<KeyboardEvent>().charCode() != VERSION_KEY) return;
  // A held key can repeat its key-down event. Without this, each repeat would leave another
  // overlay behind with no pointer to remove it by.
  removeVersion();
  TextFormat format;
  format.font = "Arial";
  format.color = VERSION_COLOUR;
  format.size = Utility::calculateNewSize(10, true);
  _versionText = std::make_shared<TextField>();
  _versionText->setDefaultTextFormat(format);
  _versionText->setAutoSize(AutoSize::Left);
  _versionText->setText(VersionNumber);
  _versionBox = std::make_shared<Shape>();
  auto& box = _versionBox->graphics();
  box.beginFill(0x000000, BOX_ALPHA);
  // The text must be set before it is measured here. A text 50 wide and 12 high gives a box 52 by
  // 14 starting at (0, -2).
  box.drawRoundRect(-BOX_LEFT, -BOX_TOP, _versionText->textWidth() + BOX_RIGHT, _versionText->textHeight() + BOX_BOTTOM,
                    BOX_CORNER);
  box.endFill();
  // The box goes in first so that the text is drawn over it.
  addChild(_versionBox);
  addChild(_versionText);
}

void GameBase::removeVersion() {
  // Runs on the release of any key, often with no overlay present, so null parts and parts that
  // are no longer children are skipped.
  for (DisplayObjectPtr part : {DisplayObjectPtr(_versionBox), DisplayObjectPtr(_versionText)})
    if (part && getChildIndex(part) >= 0) removeChild(part);
  _versionBox.reset();
  _versionText.reset();
}

}  // namespace vt
