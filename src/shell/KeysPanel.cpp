#include "shell/KeysPanel.h"

#include "app/log/Loging.h"
#include "shell/KeysPanelTables.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace vt {

namespace {
bool panelExists = false;
std::shared_ptr<KeysPanel>& theInstance() {
  static std::shared_ptr<KeysPanel> panel;
  return panel;
}
}  // namespace

KeysPanel::KeysPanel() {
  if (panelExists) Loging::fail("KeysPanel should be singleton - being constructed again");
  panelExists = true;
}

KeysPanel::~KeysPanel() { panelExists = false; }

std::shared_ptr<KeysPanel> KeysPanel::instance() {
  auto& panel = theInstance();
  if (!panel) panel = std::make_shared<KeysPanel>();
  return panel;
}

void KeysPanel::show() {
  if (!_built) build();
  setVisible(true);
}

void KeysPanel::build() {
  _built = true;
  const auto& rows = keysPanelRows();
  for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    for (int place = 0; place < static_cast<int>(rows[row].size()); ++place)
      if (!rows[row][place].empty()) addCell(rows[row][place], row, place);
}

void KeysPanel::addCell(const std::string& label, int row, int place) {
  auto cell = std::make_shared<Container>();
  cell->setX(LEFT + (CELL_WIDTH + CELL_GAP) * place);
  cell->setY(TOP + (CELL_HEIGHT + CELL_GAP) * row);
  cell->setName(label);
  auto ground = std::make_shared<Shape>();
  ground->graphics().beginFill(CELL_COLOR);
  ground->graphics().drawRect(0, 0, CELL_WIDTH, CELL_HEIGHT);
  ground->graphics().endFill();
  cell->addChild(ground);

  auto field = std::make_shared<TextField>();
  TextFormat format;
  format.font = "Arial";
  format.size = FONT_SIZE;
  format.color = 0x000000;
  format.align = TextAlign::Center;
  field->setDefaultTextFormat(format);
  field->setSelectable(false);
  field->setWidth(CELL_WIDTH);
  field->setHeight(CELL_HEIGHT);
  field->setText(label);
  cell->addChild(field);
  cell->setMouseChildren(false);

  const unsigned charCode = static_cast<unsigned char>(label[0]);
  cell->addEventListener(MouseEvent::CLICK, [this, charCode](Event& e) { tapped(e, charCode); }, ListenerKey{this, "tap"});
  addChild(cell);
}

void KeysPanel::tapped(Event& event, unsigned charCode) {
  event.stopImmediatePropagation();
  DisplayObject* root = this;
  while (root->parent()) root = root->parent();
  KeyboardEvent release(KeyboardEvent::KEY_UP, charCode, 0);
  root->dispatchEvent(release);
  setVisible(false);
}

}  // namespace vt
