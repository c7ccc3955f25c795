#include "core/languages/DebugArea.h"

#include <cctype>

#include "core/utilities/Key.h"
#include "platform/display/Stage.h"
#include "platform/text/NumberText.h"

namespace vt {

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void placeLine(TextField& field, bool shown, bool multiline, TextAlign align, double x, double y, double w, double h) {
  field.setVisible(shown);
  if (!shown) return;
  field.setMultiline(multiline);
  field.setWordWrap(multiline);
  TextFormat format = field.textFormat();
  format.align = align;
  field.setTextFormat(format);
  field.setX(x);
  field.setY(y);
  field.setWidth(w);
  field.setHeight(h);
}

}  // namespace

DebugArea::DebugArea() {
  // The template: a light panel under three small text fields.
  for (auto& field : {_detailsField, _embedInfoField, _embeddedFontsField}) {
    TextFormat format;
    format.size = 11;
    field->setDefaultTextFormat(format);
    field->setTextFormat(format);
  }
  _background->setAlpha(0.35);
  addChild(_background);
  addChild(_detailsField);
  addChild(_embedInfoField);
  addChild(_embeddedFontsField);
  setVisible(false);
  addEventListener(ADDED_TO_STAGE, [this](Event& e) {
    if (e.target() == this) onAddedToStage();
  }, {this, "DebugArea.added"});
}

DebugArea::~DebugArea() = default;

void DebugArea::onAddedToStage() {
  removeEventListener(ADDED_TO_STAGE, {this, "DebugArea.added"});
  Key::getInstance(stage());
  _keyListener = std::make_unique<KeyCombinationListener>();
  _keyListener->addEventListener(KeyCombinationEvent::KEY_COMBINATION_MET, [this](Event&) {
    _currentDisplayMode = _currentDisplayMode % 4 + 1;
    layoutMode();
  });
  _keyListener->addKey(SHIFT_KEY);
  _keyListener->addKey(M_KEY);
  setVisible(false);
  for (auto& field : {_embedInfoField, _embeddedFontsField}) {
    field->setVisible(false);
    field->setWidth(0);
    field->setHeight(0);
  }
  drawOutlines();
}

void DebugArea::drawOutlines() {
  for (auto* outline : {&_primaryBorder, &_border})
    if (*outline) removeChild(*outline);
  _primaryBorder = std::make_shared<Shape>();
  _border = std::make_shared<Shape>();
  for (auto& [shape, colour] : {std::pair{_primaryBorder, 0x00FF00u}, std::pair{_border, 0xFF0000u}}) {
    auto& g = shape->graphics();
    g.lineStyle(2, colour, 1);
    g.beginFill(0, 0);
    g.moveTo(0, 0);
    g.lineTo(0, _height);
    g.lineTo(_width, _height);
    g.lineTo(_width, 0);
    g.lineTo(0, 0);
    g.endFill();
    addChild(shape);
  }
  _border->setVisible(_borderVisible);
}

void DebugArea::setSize(double width, double height) {
  _width = width;
  _height = height;
  _background->graphics().clear();
  _background->graphics().beginFill(0xFFFFFF, 1);
  _background->graphics().drawRect(0, 0, width, height);
  _background->graphics().endFill();
  drawOutlines();
  rewriteLines();
}

void DebugArea::setEnabled(bool enabled) {
  _isEnabled = enabled;
  if (!enabled && _keyListener) _keyListener->clearListener();
}

void DebugArea::setBorder(bool visible) {
  _borderVisible = visible;
  if (_border) _border->setVisible(visible);
}

void DebugArea::setBackgroundColour(int red, int green, int blue) {
  ColorTransform flat = _background->colorTransform();
  flat.redMultiplier = flat.greenMultiplier = flat.blueMultiplier = 0;
  flat.redOffset = red;
  flat.greenOffset = green;
  flat.blueOffset = blue;
  _background->setColorTransform(flat);
}

void DebugArea::setTruncationFixValues(double reduction) {
  _truncationFixValues = numberText(reduction);
  rewriteLines();
}

void DebugArea::resetTruncationFixValues() {
  _truncationFixValues.clear();
  rewriteLines();
}

void DebugArea::setFontInUse(const std::string& fontID) {
  static const std::pair<const char*, const char*> CODES[] = {
      {"primary", "P"}, {"secondary", "S"}, {"cjkh", "CJKH"}, {"rtl", "RTL"}};
  _fieldInUse = lower(fontID);
  for (const auto& [id, code] : CODES)
    if (_fieldInUse == id) _fieldInUse = code;
  rewriteLines();
}

void DebugArea::setEmbeddedFonts(const std::string& primary, const std::optional<std::string>& secondary) {
  _primaryFont = primary;
  _secondaryFont = secondary.value_or("");
  rewriteLines();
}

void DebugArea::setID(const std::string& id) {
  _id = id;
  rewriteLines();
}

void DebugArea::rewriteLines() {
  if (!_isEnabled) return;
  _detailsField->setText((_truncationFixValues.empty() ? "" : _truncationFixValues + " - ") + _fieldInUse + " - " + _id);
  _embeddedFontsField->setText(_primaryFont + (_secondaryFont.empty() ? "" : " - " + _secondaryFont));
  layoutMode();
}

void DebugArea::layoutMode() {
  const int mode = _currentDisplayMode;
  if (_fieldRef) _fieldRef->setVisible(mode == 1 || mode == 2);
  // The fonts line takes the details line's character format in the modes that show it.
  _embeddedFontsField->setTextFormat(_detailsField->textFormat());
  placeLine(*_detailsField, mode == 1 || mode == 3, mode == 3, mode == 1 ? TextAlign::Right : TextAlign::Left, 0,
            mode == 1 ? _height - LINE_HEIGHT : 0, _width, mode == 1 ? LINE_HEIGHT : _height);
  placeLine(*_embeddedFontsField, mode == 1 || mode == 4, mode == 4, mode == 1 ? TextAlign::Right : TextAlign::Left, 0,
            mode == 1 ? _height - 2 * LINE_HEIGHT : 0, _width, mode == 1 ? LINE_HEIGHT : _height);
  _embeddedFontsField->setSelectable(mode == 4);
}

void DebugArea::destroy() {
  _fieldRef.reset();
  if (_primaryBorder) _primaryBorder->graphics().clear();
  if (_border) _border->graphics().clear();
  _primaryBorder.reset();
  _border.reset();
  _truncationFixValues.clear();
  _fieldInUse.clear();
  _primaryFont.clear();
  _secondaryFont.clear();
  _id.clear();
  if (_keyListener) _keyListener->destroy();
  _keyListener.reset();
  _isEnabled = false;
  _currentDisplayMode = 0;
}

}  // namespace vt
