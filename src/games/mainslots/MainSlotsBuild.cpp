// The slot screen's widgets, made in display order from the layout tables. A widget exists only
// when the catalogue has its pictures.
#include <map>

#include "app/log/Loging.h"
#include "app/strings/MSTable.h"
#include "platform/analytics/Analytics.h"
#include "assets/IAssetAccess.h"
#include "effects/EffectParams.h"
#include "effects/M2GraphicUtils.h"
#include "effects/MTween.h"
#include "effects/WebButton.h"
#include "games/mainslots/MainSlots.h"
#include "games/mainslots/MainSlotsLayout.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace vt {

using C = MainSlotsConstants;
using L = MainSlotsLayout;

namespace {
MString caption(const std::string& text) { return MSTable::translate(TString(text)); }
}  // namespace

// Makes the reel set through the factory in _services, handing it this screen's assets and maths,
// and adds its view to the screen. A missing factory and a factory that returns nothing both leave
// _reels empty and end in the same failure.
void MainSlots::buildReels() {
  if (_services.makeReels) _reels = _services.makeReels(*_assets, *_slotsMaths);
  if (!_reels) Loging::fail("MainSlots was given no reel set to play on");
  auto view = _reels->view();
  view->setX(L::REELS_X);
  view->setY(L::REELS_Y);
  addChild(view);
}

void MainSlots::loadSounds() {
  // Up to four spin sounds are tried, and those that don't load are left out. The list therefore
  // has no gaps, and an index in it need not match the number in the name: with just SpinSound0
  // and SpinSound2 present, SpinSound2 sits at index 1.
  for (int i = 0; i < 4; ++i)
    if (auto sound = loadSound("SpinSound" + std::to_string(i))) _spinSound.push_back(sound);
  _cashSound = loadSound("CashSound");
  _spinDelaySound = loadSound("LastSpinSound");
  _buttonSound = loadSound("ButtonSound");
  _music = std::make_unique<ScreenMusic>(loadSound("BackgroundSound"), loadSound("FreeSpinBackSound"));
  // Without free-spin music the free spins use the ordinary spin sounds. This copies the list, so
  // it has to come after the loop that fills _spinSound.
  if (!_music->hasFreeSpinMusic()) _freeSpinSound = _spinSound;
}

// A pressed toggle shows its other state: its pressed picture becomes its up and hover picture,
// and a copy of the former up picture its pressed one.
void MainSlots::swapFaces(SimpleButton& toggle) {
  // Both pictures are read before either is replaced, since the first set would otherwise lose the
  // old up picture. A second call puts the up and down pictures back where they were.
  auto oldUp = toggle.upState();
  auto oldDown = toggle.downState();
  toggle.setUpState(oldDown);
  toggle.setOverState(oldDown);
  toggle.setDownState(oldUp);
}

// Brings the sound toggle's picture in line with the current level. swapFaces can only flip, not
// set a given face, so _soundToggleShowsOff remembers which face is up and the flip happens just
// when that differs from the level. Going from 0.25 to 0.5 changes nothing; going from 0.25 to 0
// flips once.
void MainSlots::showSoundLevel() {
  const bool off = currentSoundLevel() == 0;
  if (!_soundToggle || off == _soundToggleShowsOff) return;
  swapFaces(*_soundToggle);
  _soundToggleShowsOff = off;
}

void MainSlots::buildToggles() {
  // The sound and gamble toggles get a manager of their own, apart from _buttonMng, so the state
  // changes made there for bets and autoplay don't go through this one.
  _alwaysButtons = std::make_unique<ButtonManager>(_buttonSound, 0, false, false, 0.5);
  const bool soundOff = currentSoundLevel() == 0;
  // When the sound is already off, the two pictures are passed in the opposite order, so the
  // toggle starts on the face that swapFaces would otherwise have had to bring up.
  _soundToggle = M2GraphicUtils::createButton(*_assets, soundOff ? "altSoundButton" : "SoundButton",
                                              soundOff ? "SoundButton" : "altSoundButton", C::GAME_NAME,
                                              &L::gameFont(0), std::nullopt, 0, std::nullopt, 0, true, 0, 0, 0, 0,
                                              nullptr, false, true);
  if (_soundToggle) {
    _soundToggle->setX(L::SOUND_TOGGLE_X);
    _soundToggle->setY(L::SOUND_TOGGLE_Y);
    addChild(_soundToggle);
    // The press sends the "S" key; the picture follows the sound level, whichever way it changed.
    _alwaysButtons->addButton(_soundToggle, [this](Event&) {
      KeyboardEvent key(KeyboardEvent::KEY_DOWN, static_cast<unsigned>(C::SOUND_KEY_CODE),
                        static_cast<unsigned>(C::SOUND_KEY_CODE));
      // The handler changes neither the level nor the picture itself. While the screen is not on a
      // stage there is nowhere to send the key, and the press does nothing.
      if (auto* root = stage()) root->dispatchEvent(key);
    });
    // Has to record the face chosen at creation. With the wrong value here, showSoundLevel would
    // skip a needed flip or make a needless one, and the picture would stay the wrong way round.
    _soundToggleShowsOff = soundOff;
    soundLevelNotices().addEventListener(SOUND_LEVEL_CHANGED, [this](Event&) { showSoundLevel(); }, {this, "sound"});
  }
  _gambleToggle = M2GraphicUtils::createButton(*_assets, "GambleButton", "altGambleButton", C::GAME_NAME,
                                               &L::gameFont(0), caption("Gamble"), 0, std::nullopt, 0, true, 0, 33,
                                               0, 0, nullptr, false, true);
  if (_gambleToggle) {
    _gambleToggle->setX(L::GAMBLE_TOGGLE_X);
    _gambleToggle->setY(L::GAMBLE_TOGGLE_Y);
    addChild(_gambleToggle);
    // The flag and the picture flip together in this handler. Code that changes
    // _bigWinBonusEnabled elsewhere has to call swapFaces too, because the gamble toggle has no
    // check like the one in showSoundLevel.
    _alwaysButtons->addButton(_gambleToggle, [this](Event&) {
      _bigWinBonusEnabled = !_bigWinBonusEnabled;
      swapFaces(*_gambleToggle);
    });
  }
}

// What a press of each slot button (other than spin) does.
std::function<void(Event&)> MainSlots::slotButtonAction(const std::string& name) {
  // The map is built afresh at each call, and the chosen action is returned as a copy, so nothing
  // refers to the map afterwards. The actions capture this and must not run once the screen is
  // gone. The free bonus entry passes its event on because startApplyFreeBonus stops the click
  // from spreading.
  const std::map<std::string, std::function<void(Event&)>> actions = {
      {SlotButtonState::LINES_UP, [this](Event&) { addlines(); }},
      {SlotButtonState::LINES_DOWN, [this](Event&) { removelines(); }},
      {SlotButtonState::BET_UP, [this](Event&) { changeStake(true); }},
      {SlotButtonState::BET_DOWN, [this](Event&) { changeStake(false); }},
      {SlotButtonState::MAX_BET, [this](Event&) { maxBet(); }},
      {SlotButtonState::COLLECT, [this](Event&) { collect(); }},
      {SlotButtonState::PAYTABLE, [this](Event&) { showPaytable(); }},
      {SlotButtonState::HELP, [this](Event&) { showHelpScreen(); }},
      {SlotButtonState::MENU, [this](Event&) { showMenuScreen(); }},
      {SlotButtonState::WEB_BTN, [this](Event&) { _analytics->logEvent("More Games Button Pressed"); }},
      {SlotButtonState::FREEBONUS, [this](Event& e) { startApplyFreeBonus(e); }},
  };
  const auto it = actions.find(name);
  // A name without an entry gets an action that does nothing, so the caller can register the
  // result without testing it for emptiness.
  return it != actions.end() ? it->second : [](Event&) {};
}

// Makes the buttons row by row, registers them with _buttonMng and keeps them in _slotButtons,
// where button(name) finds them later. After the rows come the settings that depend on which
// buttons were made, and then the autoplay button, which has its own class and three faces.
void MainSlots::buildSlotButtons() {
  _buttonMng = std::make_unique<SlotButtonState>(_buttonSound, C::FLASH_BUTTONS, 0.5);
  for (const auto& row : L::slotButtons()) {
    // Captions are drawn into the pictures: a picture face gives the button its hit area.
    const std::optional<MString> text = row.caption.empty() ? std::nullopt : std::optional(caption(row.caption));
    std::shared_ptr<SimpleButton> made;
    const bool link = row.name == SlotButtonState::WEB_BTN;
    // The link button needs more than its pictures: if LinkButton::offered turns the address down,
    // the row is skipped and the screen has no such button.
    if (link && !LinkButton::offered(_services.moreGamesUrl, "slot screen's \"" + row.caption + "\"")) continue;
    if (link)
      made = M2GraphicUtils::createWebButton(*_assets, row.up, row.down, C::GAME_NAME, &L::gameFont(0), text,
                                             row.captionSize, std::nullopt, 0, true, row.xOffset, row.yOffset,
                                             _services.moreGamesUrl, false, 300000, row.maxTWidth, 0, false, true);
    else
      made = M2GraphicUtils::createButton(*_assets, row.up, row.down, C::GAME_NAME, &L::gameFont(0), text,
                                          row.captionSize, std::nullopt, 0, true, row.xOffset, row.yOffset,
                                          row.maxTWidth, 0, nullptr, false, true);
    // A row without a button leaves no entry in _slotButtons. Code that looks a button up by name
    // therefore has to test the result, as the lines after this loop do.
    if (!made) continue;
    made->setX(row.x);
    made->setY(row.y);
    addChild(made);
    _slotButtons[row.name] = made;
    // Spin is the one button with three actions: start a bet, skip the win display or skip the
    // running spin. The others get a single action from slotButtonAction.
    if (row.name == SlotButtonState::SPIN)
      _buttonMng->addSpinButton(made, [this](Event&) { startBet(); }, [this](Event&) { skipWin(); },
                                [this](Event&) { skipSpin(); });
    else
      _buttonMng->addNamedButton(row.name, made, slotButtonAction(row.name));
  }
  // With a down button the player can step back, so going past the end need not wrap round. With
  // an up button alone, the wrap is the way back to the low values. Lines and stake are decided
  // separately, so one may wrap while the other doesn't.
  if (button(SlotButtonState::LINES_DOWN)) _linesWrap = false;
  if (button(SlotButtonState::BET_DOWN)) _wrapStake = false;
  // The free bonus button starts disabled and out of sight; enableFreeBonusSelection(true) brings
  // it up.
  if (auto freeBonus = button(SlotButtonState::FREEBONUS)) {
    _buttonMng->freeBonusState(SlotButtonState::DISABLE_FREEBONUS);
    freeBonus->setVisible(false);
  }

  const std::string faces[3] = {"AutoPlayBtn", "AutoPlayOn", "altAutoPlayBtn"};
  const int sizes[3] = {12, 10, 12};
  // All three faces are needed, and one missing picture means no autoplay button at all. The
  // return leaves the whole method, so steps that don't concern autoplay belong above this point.
  // _autoPlayButton then stays empty, which buildMeterWindows checks.
  for (const auto& face : faces)
    if (!_assets->containsBitmap(C::GAME_NAME, face)) return;
  DisplayObjectPtr faceObjects[3];
  for (int i = 0; i < 3; ++i)
    faceObjects[i] = M2GraphicUtils::TextOverlay(_assets->getBitmap(C::GAME_NAME, faces[i]), &L::gameFont(0),
                                                 caption("AUTO PLAY"), sizes[i], true, 0, 36, 0, 0, false, nullptr,
                                                 false, true);
  _autoPlayButton =
      std::make_shared<AutoplayButton>(faceObjects[0], faceObjects[1], faceObjects[2], C::AUTOPLAY_MAX_SPINS);
  _autoPlayButton->setName(faces[0]);
  _autoPlayButton->setX(L::AUTOPLAY_X);
  _autoPlayButton->setY(L::AUTOPLAY_Y);
  addChild(_autoPlayButton);
  // The manager gets an empty action because the press is handled through the button's own start
  // and stop events, listened to below. Registering it still lets the manager know the button by
  // name.
  _buttonMng->addNamedButton(SlotButtonState::AUTOPLAY, _autoPlayButton, [](Event&) {});
  _autoPlayButton->addEventListener(AutoplayEvent::START_AUTOPLAY,
                                    [this](Event& e) { startAutoPlays(e.as<AutoplayEvent>().spins()); },
                                    {this, "start"});
  _autoPlayButton->addEventListener(AutoplayEvent::STOP_AUTOPLAY, [this](Event&) { stopAutoPlaysPushed(); },
                                    {this, "stop"});
}

// Has to run after buildSlotButtons, because the autoplay window is made only if the autoplay
// button exists.
void MainSlots::buildMeterWindows() {
  for (const auto& row : L::meterWindows()) {
    if (row.kind == L::WindowKind::Autoplay && !_autoPlayButton) continue;
    // A level meter has nothing to show with a single level, so a maximum of 1 gives no window and
    // a maximum of 2 does.
    if (row.kind == L::WindowKind::Level && _slotsMaths->maxNumGameLevels() <= 1) continue;
    addMeterWindow(row);
  }
}

// Makes one window from its table row, places it and stores it in the field for its kind. Both
// buildMeterWindows and buildLateWindows use it. Without the picture it returns early and the
// field stays empty, so users of these fields test them first, as showAutoPlayCount does.
void MainSlots::addMeterWindow(const L::WindowRow& row) {
  if (!_assets->containsBitmap(C::GAME_NAME, row.picture)) return;
  auto picture = M2GraphicUtils::TextOverlay(_assets->getBitmap(C::GAME_NAME, row.picture), &L::gameFont(0));
  WindowSettings settings{{"asset", picture},
                          {"xOffset", row.xOffset},
                          {"yOffset", row.yOffset},
                          {"colour", row.colour},
                          {"fontSize", row.size},
                          {"font", "Arial Bold"},
                          {"Bold", false},
                          {"Italic", false},
                          {"EmbedFont", true},
                          {"windowSize", Point{row.areaWidth, row.areaHeight}},
                          {"BevelSize", row.bevel},
                          {"BevelHighLightColor", row.bevelHighlight},
                          {"BevelShadowColor", row.bevelShadow}};
  MWindowPtr window;
  // The level, free-spins bar and message windows are stored here under their own types, because a
  // plain MWindowPtr would hide what those classes add. The same object also goes into window for
  // the shared steps below.
  if (row.kind == L::WindowKind::Level) {
    ProgressBarSettings bar{{"colour", 0xE10000}, {"x", 18},          {"y", 315},
                            {"width", 35},         {"height", 302},    {"vertical", true}, {"onTop", false}};
    _gLevelWindow = std::make_shared<ProgressWindow>(settings, &L::windowTextEffects(), row.centred, &bar);
    window = _gLevelWindow;
  } else if (row.kind == L::WindowKind::FreeSpinsBar) {
    ProgressBarSettings bar{{"colour", 0xFFFF00}, {"x", 0},           {"y", 0},
                            {"width", 0},          {"height", 0},      {"vertical", false}, {"onTop", true}};
    _freeSpinsBarWindow = std::make_shared<ProgressWindow>(settings, &L::windowTextEffects(), row.centred, &bar);
    window = _freeSpinsBarWindow;
  } else if (row.kind == L::WindowKind::Message) {
    _messageWindow = std::make_shared<MessageWindow>(settings, &L::windowTextEffects());
    window = _messageWindow;
  } else {
    // The showZeroDigits and noNegativeValues columns count for these plain windows alone; the
    // three kinds above ignore them.
    window = std::make_shared<MWindow>(settings, &L::windowTextEffects(), row.centred, row.showZeroDigits, nullptr,
                                       false, row.noNegativeValues);
  }
  window->setX(row.x);
  window->setY(row.y);
  addChild(window);
  switch (row.kind) {
    case L::WindowKind::Autoplay: _autoPlayWindow = window; break;
    case L::WindowKind::Credit: _creditWindow = window; break;
    case L::WindowKind::Lines: _linesWindow = window; break;
    case L::WindowKind::Stake: _stakeWindow = window; break;
    case L::WindowKind::TotalBet: _totalBetWindow = window; break;
    case L::WindowKind::FixedWin: _fixedWinWindow = window; break;
    // Progressive windows are gathered in table order. A row without its picture adds nothing, so
    // an index here counts the windows made, not the table rows.
    case L::WindowKind::Progressive: _progressiveWindows.push_back(window); break;
    case L::WindowKind::FixedFreeSpinWin: _fixedFSWinWindow = window; break;
    case L::WindowKind::FreeSpins: _freeSpinsWindow = window; break;
    // These kinds were stored in their typed fields above. Listing them shows that they were not
    // forgotten.
    case L::WindowKind::Level: case L::WindowKind::FreeSpinsBar: case L::WindowKind::Message: break;
  }
  // The autoplay count and the free-spin meters show only while they count.
  const bool hidden = row.kind == L::WindowKind::Autoplay || row.kind == L::WindowKind::FreeSpinsBar ||
                      row.kind == L::WindowKind::FixedFreeSpinWin || row.kind == L::WindowKind::FreeSpins;
  if (hidden) window->setVisible(false);
}

// Adds the win banner, then the free-spin meters, then the free-spin message. Children added later
// are drawn over earlier ones, so this order decides what covers what, and the call belongs after
// the parts these should cover.
void MainSlots::buildLateWindows() {
  buildWinBanner();
  for (const auto& row : L::freeSpinWindows()) addMeterWindow(row);
  if (_assets->containsBitmap(C::GAME_NAME, "FreeSpinMessageWindow")) {
    // Unlike the meters, this window uses the bare picture without TextOverlay and sets no window
    // size.
    WindowSettings settings{{"asset", _assets->getBitmap(C::GAME_NAME, "FreeSpinMessageWindow")},
                            {"xOffset", 0},         {"yOffset", 2},
                            {"colour", 0xEEBF04},   {"fontSize", 21},
                            {"font", "Arial Bold"}, {"BevelSize", 1},
                            {"BevelHighLightColor", 0xFDE78E}, {"BevelShadowColor", 0xB49103}};
    _fsMessageWindow = std::make_shared<MessageWindow>(settings, &L::windowTextEffects());
    _fsMessageWindow->setX(L::FS_MESSAGE_X);
    _fsMessageWindow->setY(L::FS_MESSAGE_Y);
    _fsMessageWindow->setVisible(false);
    addChild(_fsMessageWindow);
  }
}

// Makes the banner hidden at its resting place, together with the three effect stages and the
// tween to play them. If the picture is missing or no window comes back, the banner, its effects
// and its tween all stay unset.
void MainSlots::buildWinBanner() {
  if (!_assets->containsBitmap(C::GAME_NAME, "WinWindow") && !_assets->containsMedia(C::GAME_NAME, "WinWindow"))
    return;
  auto picture = _assets->getDisplayObject(C::GAME_NAME, "WinWindow");
  _winWindow = M2GraphicUtils::createWindow(picture, Point{18, 2}, Point{384, 21}, &L::gameFont(2), false);
  if (!_winWindow) return;
  _winWindow->setX(L::BANNER_X);
  // The resting place is also the startY of the stages below, so the first move begins where the
  // banner already stands. Change both together.
  _winWindow->setY(L::BANNER_HIDDEN_Y);
  _winWindow->setVisible(false);
  addChild(_winWindow);
  struct Stage {
    const char* effect;
    double duration;
    const char* easing;
    const char* during;
    const char* after;
    unsigned colour;
    bool reverse;
  };
  // The banner moves in for 1000 ms, stays for 750 ms with a glow, and the move then runs in
  // reverse for 750 ms, 2500 ms in all. The stages share the same start and end points; the
  // reverse flag turns the last one round.
  const Stage stages[3] = {{"move ", 1000, "easeOutBack", "", "", 0xFF00FF, false},
                           {"delay_SF ", 750, "", "glowModulate ", "", 0xFF0000, false},
                           {"move ", 750, "", "", "reset ", 0xFF00FF, true}};
  for (const Stage& s : stages) {
    auto settings = std::make_shared<EffectSettings>(EffectSettings{
        {"effect", s.effect},   {"startX", L::BANNER_X},      {"startY", L::BANNER_HIDDEN_Y},
        {"endX", L::BANNER_X},  {"endY", L::BANNER_SHOWN_Y},  {"sizeX", 421.0},
        {"sizeY", 44.0},        {"strength", 35.0},           {"duration", s.duration},
        {"easing", s.easing},   {"during", s.during},         {"after", s.after},
        {"color", static_cast<double>(s.colour)},             {"reverse", s.reverse},
        {"spriteFrames", 0.0},  {"spriteStartFrame", 0.0},    {"pLocationX", 0.0},
        {"pLocationY", 0.0}});
    // Each pass hands the result so far back to Get, so the order of the array matters and
    // _winWindowFxParams ends up holding what the third pass returned.
    _winWindowFxParams = EffectParams::Get(settings, _winWindowFxParams);
  }
  _winWindowTween = std::make_shared<MTween>(_winWindow, loadSound("WinWindowSound"));
}

}  // namespace vt
