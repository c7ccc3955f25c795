// The pick screen's building blocks, the application's hooks and the release of everything.
#include "games/pickscreen/PickScreen.h"

#include "app/log/Loging.h"
#include "games/picklayers/PickLevelDisplay.h"
#include "platform/core/Scheduler.h"
#include "superpick/CreateItem.h"
#include "widgets/MSoundControl.h"

namespace vt {

namespace {

constexpr double DISABLED_BRIGHTNESS = 0.7;
constexpr int COUNT_UP_PERIOD = 50, STAKE_STEPS = 10;

// Callers use the result unchecked, so a failed cast, which a null maths gives as well, has to end
// here.
std::shared_ptr<AdvPickMaths> pickMathsOf(const std::shared_ptr<GameMaths>& maths, const std::string& game) {
  auto pick = std::dynamic_pointer_cast<AdvPickMaths>(maths);
  if (!pick) Loging::fail(game + " was given maths that are not pick maths");
  return pick;
}

}  // namespace

// Members are initialised in the order the class declares them, whatever this list says. _rules
// must stay declared before _pickMaths and _autoPlayTime, which read it, because the parameter has
// been moved from by then.
PickScreen::PickScreen(std::shared_ptr<IAssetAccess> assets, std::shared_ptr<GameMaths> maths, Rules rules,
                       LayerTables layers)
    : GameBase(maths),
      _rules(std::move(rules)),
      _assets(std::move(assets)),
      _pickMaths(pickMathsOf(maths, _rules.game)),
      _back(layers.backdropRules, std::move(layers.backdrops)),
      _fore(layers.foregroundRules, std::move(layers.foregrounds)),
      _autoPlayTime(_rules.autoPlayTime) {
  // The slots are empty until setItems fills them; the maths's item count fixes their number here.
  _items.resize(static_cast<std::size_t>(_pickMaths->numItems()));
  _start.timer = std::make_shared<Timer>(_rules.startDelay, 1);
  _end.timer = std::make_shared<Timer>(_rules.resultDelay, 1);
  for (StagedTimer* staged : {&_start, &_end}) {
    staged->timer->addEventListener(Timer::TIMER,
                                    [this, staged](Event&) {
                                      // The handler is copied before the call, so it may arm the
                                      // timer with another handler or dispose the screen, which
                                      // clears the field.
                                      if (const Handler handler = staged->handler) (this->*handler)();
                                    },
                                    {this, "staged"});
  }
  addEventListener(ADDED_TO_STAGE, [this](Event&) { init(); }, {this, "init"});
}

// Inside a destructor this runs PickScreen's own dispose, even where a derived screen overrides
// it.
PickScreen::~PickScreen() { dispose(); }

// ---- building ----

void PickScreen::buildBackground() {
  setUseThisBackGndOnStage(false);
  _background = _assets->getBitmap(game(), "Background");
  // The picture is the foot of the background stack, and later layers are placed by its index, so
  // the screen cannot be built without it.
  if (!_background) Loging::fail("Asked about unknown asset " + game() + ":Background");
  addChildAt(_background, 0);
  _stackTop = _background;
}

// The stack's top must be a child of the screen. With the background at 0, the first object goes
// in at 1 and the next at 2, and anything already above moves up.
void PickScreen::insertAboveStack(const DisplayObjectPtr& object) {
  addChildAt(object, getChildIndex(_stackTop) + 1);
  _stackTop = object;
}

void PickScreen::buildBackdrops(const FontFxSettings& labelFont) {
  _back.build(*_assets, game(), labelFont, [this](const DisplayObjectPtr& layer) { insertAboveStack(layer); });
  _back.configure();
}

void PickScreen::buildForegrounds(const FontFxSettings& labelFont) {
  _fore.build(*_assets, game(), labelFont, [this](const DisplayObjectPtr& layer) { addChild(layer); });
  _fore.configure();
}

// Replacing the items one by one keeps their order: on a return A B C becomes B C A', then C A'
// B', then A' B' C', as each new item goes above the last one placed.
void PickScreen::setItems() {
  for (int n = 0; n < static_cast<int>(_items.size()); ++n) {
    SuperPickItemPtr& slot = _items[static_cast<std::size_t>(n)];
    if (slot) {
      if (slot->parent() == this) {
        // When the item leaving is itself the top, as with a single item, the object beneath takes
        // over; otherwise the next insertion would look up an object no longer in the display.
        if (_stackTop == slot) _stackTop = getChildAt(getChildIndex(slot) - 1);
        removeChild(slot);
      }
      // The old item must not report to the screen once its slot belongs to a new one.
      slot->removeListenersOf(this);
      slot->dispose();
    }
    slot = CreateItem::NewItem(*_assets, game(), n, itemSettings(n));
    insertAboveStack(slot);
    slot->setDisableMoveAdjust(false);
    slot->setCanClickThrough(false);
    slot->activate();
    addListeners(slot);
  }
}

void PickScreen::buildProps() {
  _props.build(*_assets, game(), [this](const DisplayObjectPtr& prop) { addChild(prop); });
}

void PickScreen::buildButtons(Buttons buttons) {
  auto group = [this] {
    return std::make_unique<ButtonManager>(loadSound("ButtonSound"), 0, false, false, DISABLED_BRIGHTNESS);
  };
  _playButtons = group();
  _menuButtons = group();
  _webButton = std::move(buttons.web);
  _revealButton = std::move(buttons.reveal);
  _collectButton = std::move(buttons.collect);
  _menuButton = std::move(buttons.menu);
  auto place = [this](ButtonManager& group, const SimpleButtonPtr& button, void (PickScreen::*action)()) {
    // A button the screen did not make is skipped, so its pointer stays null and its group does
    // without it.
    if (!button) return;
    addChild(button);
    group.addButton(button, [this, action](Event&) {
      if (action) (this->*action)();
    });
  };
  // The web button has no action here, but it belongs to the play group and is switched on and off
  // with it.
  place(*_playButtons, _webButton, nullptr);
  place(*_playButtons, _revealButton, &PickScreen::revealAll);
  place(*_playButtons, _collectButton, &PickScreen::collectWins);
  place(*_menuButtons, _menuButton, &PickScreen::showMenuScreen);
  _playButtons->disableAll();
  _menuButtons->disableAll();
}

void PickScreen::buildFinalWinWindow(const WindowSettings& settings, const FontFxSettings& textEffects, Point at,
                                     TweenStageListPtr chain) {
  _finalWinWindow = std::make_shared<MWindow>(settings, &textEffects, true);
  _finalWinWindow->setX(at.x);
  _finalWinWindow->setY(at.y);
  _finalWinWindow->setVisible(false);
  addChild(_finalWinWindow);
  // The entrance is kept apart from its player because updateDisplay hands both on for a level
  // announcement.
  _finalWinChain = std::move(chain);
  _finalWinTween = std::make_shared<MTween>(_finalWinWindow, loadSound("FinalWinSound"));
}

void PickScreen::startMusic() {
  _musicSound = loadSound("BackgroundMusic");
  // Without the sound _music stays null, which is why its users test it first.
  if (!_musicSound) return;
  _music = MSoundControl::set_sound(_musicSound, MUSIC_VOLUME, MSoundControl::DEFAULT_STREAM);
  _music->play(0, MUSIC_LOOPS);
}

std::shared_ptr<Sound> PickScreen::loadSound(const std::string& name) const {
  return _assets->containsSound(game(), name) ? _assets->getSound(game(), name) : nullptr;
}

// ---- the application's hooks ----

void PickScreen::returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) {
  GameBase::returnToGame(finalWin, resultTable, maths);
  // The new maths must be in place before the steps below, which read its picks, stake and balance
  // and build the items.
  _pickMaths = pickMathsOf(maths, game());
  _back.rowClipSizes();
  _fore.rowClipSizes();
  if (_rules.restartForegroundsOnReturn) _fore.restartInPlay();
  _winMessage->setPlainText("");
  _winMessage->setVisible(false);
  showPicksLeft(_pickMaths->maxPicks());
  if (_winningsWindow) _winningsWindow->setAmount(_pickMaths->stake(), COUNT_UP_PERIOD, STAKE_STEPS);
  setItems();
  // New items take no touches while the start delay runs.
  enableItems(false);
  if (_music) _music->play(0, MUSIC_LOOPS);
  updateDisplay();
  arm(_start, &PickScreen::startGame, _rules.startDelay);
}

// The flag remembers the request even when the menu group has not been built yet.
void PickScreen::disableMenu() {
  _menuDisabled = true;
  if (_menuButtons) _menuButtons->disableAll();
}

void PickScreen::updateDisplay() {
  if (_creditsWindow) _creditsWindow->setAmount(_pickMaths->balance());
  PickLevelDisplay::show(*_pickMaths, _levelWindow.get(), {_finalWinWindow.get(), _finalWinTween, _finalWinChain},
                         _animateLevelChange);
}

void PickScreen::stopEffects() {
  resetAndStop(_finalWinTween);
  for (PickLayers* layers : layersInOrder()) layers->stopInPlay();
  _props.stopGun();
  if (_music) _music->stop();
  if (_endSound) _endSound->stop();
}

void PickScreen::dispose() {
  // An explicit dispose is followed by the destructor's call, which must then do nothing.
  if (_disposed) return;
  _disposed = true;
  // Effects and sounds are stopped while the objects that play them still exist.
  stopEffects();
  _revealOne.stop();
  Scheduler* scheduler = Scheduler::installed();
  // Objects whose own calls may be on the stack are let go only at the end of the tick.
  auto release = [scheduler](auto& object) {
    // Without an installed scheduler the object is let go at once, if this was its last owner.
    if (object && scheduler) scheduler->keepAlive(object);
    object.reset();
  };
  // With no handler left, an expiry already under way does nothing.
  _start.handler = _end.handler = nullptr;
  for (auto* timer : {&_end.timer, &_autoTimeOut, &_start.timer}) {
    // The time-out may never have been made, so a null timer is passed over.
    if (!*timer) continue;
    (*timer)->stop();
    (*timer)->removeListenersOf(this);
    release(*timer);
  }
  removeEventListener(ADDED_TO_STAGE, {this, "init"});
  // The items are cut off from the screen and taken out of the display while the list still holds
  // them; their pointers are released after that.
  removeItemListeners();
  removeItems();
  for (SuperPickItemPtr& each : _items) release(each);
  _items.clear();
  MSoundControl::removeSounds(_musicSound);
  // The end sound is read here, so its player must not be reset before this line.
  if (_endSound) MSoundControl::removeSounds(_endSound->sound());
  for (const auto& sound : {_music, _endSound})
    if (sound) sound->dispose();
  _music.reset();
  _endSound.reset();
  _musicSound.reset();
  if (_playButtons) _playButtons->dispose();
  if (_menuButtons) _menuButtons->dispose();
  _back.dispose();
  _fore.dispose();
  _props.dispose();
  _captions.dispose();
  // The player is disposed before the window it animates.
  if (_finalWinTween) {
    _finalWinTween->dispose();
    release(_finalWinTween);
  }
  _finalWinChain.reset();
  for (const auto& window : {_creditsWindow, _winningsWindow, _picksLeftWindow, _finalWinWindow})
    if (window) window->dispose();
  if (_levelWindow) _levelWindow->dispose();
  // The remaining children go after their owners have disposed them, and the pointers to them are
  // dropped last.
  removeChildren();
  _background.reset();
  _stackTop.reset();
  setBackgroundImage(nullptr);
  _finalWinWindow.reset();
  _creditsWindow.reset();
  _winningsWindow.reset();
  _picksLeftWindow.reset();
  _levelWindow.reset();
  _winMessage.reset();
  // The maths stays readable until the screen itself goes (the base holds it as well): the
  // application reads the result of a game whose report disposed the screen.
  GameBase::dispose();
}

}  // namespace vt
