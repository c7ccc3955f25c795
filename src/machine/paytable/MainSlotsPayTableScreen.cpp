#include "machine/paytable/MainSlotsPayTableScreen.h"

#include "app/game/GameSettings.h"
#include "app/strings/MSTable.h"
#include "app/util/Utility.h"
#include "assets/IAssetAccess.h"
#include "machine/paytable/MainSlotsPayTableScreenTables.h"
#include "machine/paytable/PayTableSymbol.h"
#include "platform/display/MouseEvent.h"
#include "slots/IReelSetView.h"
#include "slots/PayTable.h"
#include "widgets/M2TextField.h"

namespace vt {

std::vector<Point> MainSlotsPayTableScreen::_symbolPositions;

namespace {
constexpr double TILE_X[] = {30, 280, 540};
constexpr double TILE_Y[] = {30, 194, 360};
constexpr int FONT_SIZE = 16;
constexpr double TEXT_X = 10;
constexpr double VERSION_Y = 560;
constexpr double RULES_Y = 500;
constexpr std::uint32_t TEXT_COLOUR = 0xFFFFFF;
constexpr int TILE_REELS = 5;
constexpr double BUTTON_RIGHT = 780;
constexpr double BUTTON_MIDDLE = 545;
constexpr double BUTTON_GAP = 20;

// A translated text at the left edge, with its translucent box below it.
void addLeftText(Container& screen, const MString& text, double y) {
  auto field = std::make_shared<M2TextField>();
  TextFormat format;
  format.font = "Arial";
  format.size = Utility::calculateNewSize(FONT_SIZE, true);
  format.color = TEXT_COLOUR;
  field->setDefaultTextFormat(format);
  field->field().setAutoSize(AutoSize::Left);
  field->field().setSelectable(false);
  field->setText(text);
  field->setX(TEXT_X);
  field->setY(y);
  screen.addChild(field->createBackGroundBox(3, 10, 3, 10, 20));
  screen.addChild(field);
}
}  // namespace

MainSlotsPayTableScreen::MainSlotsPayTableScreen(IAssetAccess& assets, std::shared_ptr<PayTable> payTable,
                                                 std::shared_ptr<IReelSetView> reels)
    : _payTable(std::move(payTable)), _reels(std::move(reels)) {
  _sWidth = GameSettings::GameSize.x;
  _sHeight = GameSettings::GameSize.y - static_cast<int>(GameSettings::TopBarSize.height);
  _symbolPositions.clear();
  for (double y : TILE_Y)
    for (double x : TILE_X) _symbolPositions.push_back({x * _sWidth / 800, y * _sHeight / 600});

  _background = assets.getBitmap(GAME, "PaytableBackground");
  addChild(_background);
  addTexts();
  _symbolBack = assets.getBitmap(GAME, "SimplePay");
  addButtons(assets);
  showPage(_startSym);
}

MainSlotsPayTableScreen::~MainSlotsPayTableScreen() = default;

void MainSlotsPayTableScreen::addTexts() {
  addLeftText(*this, MSTable::translate(TString(" " + GameSettings::VersionNumber)), _sHeight * VERSION_Y / 600);
  const MString rules = MSTable::translate(TString(payTableTexts::RULES));
  if (rules.length() > 1) addLeftText(*this, rules, _sHeight * RULES_Y / 600);
}

std::shared_ptr<SimpleButton> MainSlotsPayTableScreen::makeButton(IAssetAccess& assets, const std::string& up,
                                                                  const std::string& down) {
  if (!assets.containsBitmap(GAME, up) || !assets.containsBitmap(GAME, down)) return nullptr;
  auto button = std::make_shared<SimpleButton>(assets.getBitmap(GAME, up), assets.getBitmap(GAME, up),
                                               assets.getBitmap(GAME, down), assets.getBitmap(GAME, up));
  button->setY(_sHeight * BUTTON_MIDDLE / 600 - button->height() / 2);
  addChild(button);
  return button;
}

void MainSlotsPayTableScreen::addButtons(IAssetAccess& assets) {
  // Each button stands left of the one before it; the first stands at the right edge.
  double rightEdge = _sWidth * BUTTON_RIGHT / 800;
  _returnBtn = makeButton(assets, "ReturnBtn", "ReturnBtnDown");
  if (_returnBtn) {
    _returnBtn->setX(rightEdge - _returnBtn->width());
    rightEdge = _returnBtn->x() - BUTTON_GAP;
    _returnBtn->addEventListener(
        MouseEvent::CLICK, [this](Event&) { dispatchEvent(Event(PAYTABLE_CLOSING)); }, {this, "return"});
  }
  if (_payTable->getPayTableSymbolCount() <= SYMBOLS_PER_PAGE) return;
  _forwardBtn = makeButton(assets, "ForwardBtn", "ForwardBtnDown");
  if (_forwardBtn) {
    _forwardBtn->setX(rightEdge - _forwardBtn->width());
    rightEdge = _forwardBtn->x() - BUTTON_GAP;
    _forwardBtn->addEventListener(MouseEvent::CLICK, [this](Event&) { pageForward(); }, {this, "forward"});
  }
  _backBtn = makeButton(assets, "BackBtn", "BackBtnDown");
  if (_backBtn) {
    _backBtn->setX(rightEdge - _backBtn->width());
    _backBtn->addEventListener(MouseEvent::CLICK, [this](Event&) { pageBack(); }, {this, "back"});
  }
}

std::string MainSlotsPayTableScreen::typeLabel(const SymbolType& type) {
  for (const auto& entry : payTableTexts::TYPE_LABELS())
    if (entry.applies(type)) return MSTable::translate(TString(entry.label)).toString();
  return "";
}

void MainSlotsPayTableScreen::pageForward() {
  const int count = _payTable->getPayTableSymbolCount();
  _startSym = _startSym < count - SYMBOLS_PER_PAGE ? _startSym + SYMBOLS_PER_PAGE : 0;
  removeTiles();
  showPage(_startSym);
}

void MainSlotsPayTableScreen::pageBack() {
  _startSym = _startSym >= SYMBOLS_PER_PAGE ? _startSym - SYMBOLS_PER_PAGE : 0;
  removeTiles();
  showPage(_startSym);
}

void MainSlotsPayTableScreen::showPage(int start) {
  const int count = _payTable->getPayTableSymbolCount();
  for (int slot = 0; slot < SYMBOLS_PER_PAGE && start + slot < count; ++slot) {
    const int symbol = start + slot;
    auto tile = std::make_shared<PayTableSymbol>(_symbolBack->bitmapData(), _reels->getSymbolImage(symbol),
                                                 _payTable->getSymbolWins(symbol), TILE_REELS, TEXT_COLOUR,
                                                 typeLabel(_payTable->getSymbolType(symbol)));
    tile->setX(_symbolPositions[static_cast<std::size_t>(slot)].x);
    tile->setY(_symbolPositions[static_cast<std::size_t>(slot)].y);
    addChild(tile);
    _symbolPays.push_back(std::move(tile));
  }
}

void MainSlotsPayTableScreen::removeTiles() {
  for (const auto& tile : _symbolPays)
    if (getChildIndex(tile) >= 0) removeChild(tile);
  _symbolPays.clear();
}

void MainSlotsPayTableScreen::dispose() {
  Utility::fullRemoveChildDisObjects(this);
  removeTiles();
  if (_symbolBack) _symbolBack->setBitmapData(nullptr);
  _symbolBack = nullptr;
  _background = nullptr;
  _payTable = nullptr;
  _reels = nullptr;
  for (auto* button : {_returnBtn.get(), _forwardBtn.get(), _backBtn.get()}) {
    if (button) button->removeListenersOf(this);
    Utility::removeSimpleButtonElements(button);
  }
}

}  // namespace vt
