/*
 * Shows a text field whose text, size and position can follow the language pack. Property setters
 * store their value and call invalidate, which queues a single later draw; setText also draws at
 * once. A draw starts from the base position and size in the _initial fields, adds the phrase's
 * adjustments, then aligns, shrinks if the pack asks for it, and updates the debug overlay.
 * _applyingAdjustments keeps the draw's own changes out of the base values, and _drawing stops a
 * draw from starting or queuing another.
 */
#include "core/languages/AbstractMultilingualTextComponent.h"

#include <cctype>
#include <cmath>

#include "core/languages/LanguagePack.h"
#include "core/utilities/StringUtils.h"
#include "platform/text/NumberText.h"

namespace vt {

namespace {

// NaN counts as no adjustment; added to a position or size it would make the sum NaN too.
double orZero(double v) { return std::isnan(v) ? 0 : v; }

std::string idText(double id) { return numberText(id); }

// Any other name, known or not, gives left.
TextAlign alignOf(const std::string& name) {
  if (name == "center") return TextAlign::Center;
  if (name == "right") return TextAlign::Right;
  if (name == "justify") return TextAlign::Justify;
  return TextAlign::Left;
}

std::string withCase(std::string text, const std::string& textCase) {
  if (textCase != "uppercase" && textCase != "lowercase") return text;
  for (char& c : text)
    c = static_cast<char>(textCase == "uppercase" ? std::toupper(static_cast<unsigned char>(c))
                                                  : std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

AbstractMultilingualTextComponent::AbstractMultilingualTextComponent() {
  configUI();
  _initialX = Container::x();
  _initialY = Container::y();
  // Debug mode is asked once here; switching it on later does not subscribe a component already
  // built.
  if (LanguagePack::getInstance().inDebugMode()) followPack();
  setMouseEnabled(false);
}

AbstractMultilingualTextComponent::~AbstractMultilingualTextComponent() {
  // The queued draw and the pack's listeners both capture this, so neither may outlive the
  // component. The pack may already be gone, hence the exists() test.
  _scheduler.cancel(_pendingDraw);
  if (_followingPack && LanguagePack::exists()) LanguagePack::getInstance().removeListenersOf(this);
}

void AbstractMultilingualTextComponent::configUI() {
  // The overlay is made (not yet shown) and the text field stays hidden until drawn.
  createDebugClip();
  _primaryTextField->setVisible(false);
  addChild(_primaryTextField);
}

void AbstractMultilingualTextComponent::createDebugClip() { _debugArea = std::make_shared<DebugArea>(); }

// Chooses the field that the overflow test, the shrinking and the vertical alignment measure, so
// it must run before them.
void AbstractMultilingualTextComponent::setTextField() {
  _textFieldInUse = _primaryTextField;
  _textFieldInUse->setVisible(true);
  if (_debugArea) _debugArea->setFieldRef(_textFieldInUse);
}

void AbstractMultilingualTextComponent::followPack() {
  auto& pack = LanguagePack::getInstance();
  pack.addEventListener(LanguagePack::CHANGE, [this](Event& e) { onChange(e); }, {this, "MLC"});
  pack.addEventListener(LanguageUpdateEvent::ID_CHANGED, [this](Event& e) { onIDChange(e.as<LanguageUpdateEvent>()); },
                        {this, "MLC"});
  _followingPack = true;
}

void AbstractMultilingualTextComponent::onChange(Event&) { invalidate(); }

// A dynamic component fetches the phrase it shows again, with the arguments kept in _args.
// Otherwise the changed id is compared as a number, so the text "12" matches an _id of 12.
void AbstractMultilingualTextComponent::onIDChange(const LanguageUpdateEvent& notice) {
  const std::string& changed = notice.id();
  if (_type == "dynamic" && _phraseApplied == changed) {
    setPhrase(*LanguagePack::getInstance().getPhrase(_phraseApplied, _args));
  } else if (StringUtils::toNumber(changed) == _id) {  // NaN for an id that is not a number
    invalidate();
  }
}

// Three setters in a row queue one draw, because _pendingDraw stays nonzero until the callback
// runs. The scheduler is kept so that a later cancel goes to the one that holds the callback.
void AbstractMultilingualTextComponent::invalidate() {
  if (_drawing || _pendingDraw) return;
  _scheduler = SchedulerRef::current();
  _pendingDraw = _scheduler->callLater([this] {
    _pendingDraw = 0;
    draw();
  });
}

void AbstractMultilingualTextComponent::setX(double v) {
  // A value set from outside becomes the base for the phrase's adjustment. With x 10 and an
  // adjustment of 5 a draw moves to 15 while the base stays 10, so repeated draws do not drift.
  if (!_applyingAdjustments) _initialX = v;
  Container::setX(v);
  if (!_applyingAdjustments) invalidate();
}
void AbstractMultilingualTextComponent::setY(double v) {
  if (!_applyingAdjustments) _initialY = v;
  Container::setY(v);
  if (!_applyingAdjustments) invalidate();
}
void AbstractMultilingualTextComponent::setWidth(double v) {
  if (!_applyingAdjustments) _initialWidth = v;
  // The size is only stored here; the next draw hands it to the field and the overlay.
  _width = v;
  if (!_applyingAdjustments) invalidate();
}
void AbstractMultilingualTextComponent::setHeight(double v) {
  if (!_applyingAdjustments) _initialHeight = v;
  _height = v;
  if (!_applyingAdjustments) invalidate();
}
// Goes past the overriding setters, so the base position is unchanged and no draw is queued.
void AbstractMultilingualTextComponent::move(double x, double y) {
  Container::setX(x);
  Container::setY(y);
}

void AbstractMultilingualTextComponent::setId(double id) { _id = id, invalidate(); }
void AbstractMultilingualTextComponent::setText(std::string text) {
  _text = std::move(text);
  // Drawn at once, so the field already holds the new text when this returns. During a running
  // draw both calls do nothing and only _text changes.
  draw();
  invalidate();
}
void AbstractMultilingualTextComponent::setType(std::string type) { _type = std::move(type), invalidate(); }
void AbstractMultilingualTextComponent::setMultiLine(std::string v) { _multiLine = std::move(v), invalidate(); }
void AbstractMultilingualTextComponent::setTextCase(std::string v) { _textCase = std::move(v), invalidate(); }
void AbstractMultilingualTextComponent::setAlignment(std::string v) { _alignment = std::move(v), invalidate(); }
void AbstractMultilingualTextComponent::setAlignmentV(std::string v) { _alignmentV = std::move(v), invalidate(); }
void AbstractMultilingualTextComponent::setColour(std::uint32_t colour) { _colour = colour, invalidate(); }
void AbstractMultilingualTextComponent::setFontSize(double size) { _fontSize = size, invalidate(); }
void AbstractMultilingualTextComponent::setLineSpacing(double spacing) { _lineSpacing = spacing, invalidate(); }

// Has no effect unless the type is "dynamic". The adjustments and _qa must be set before setText,
// because setText draws immediately and uses them.
void AbstractMultilingualTextComponent::setPhrase(const MultilingualPhrase& phrase) {
  if (_type != "dynamic") return;
  _phraseApplied = phrase.id().value_or("");
  _sizeAdjustment = orZero(phrase.adjustSize());
  _xAdjustment = orZero(phrase.adjustX());
  _yAdjustment = orZero(phrase.adjustY());
  _widthAdjustment = orZero(phrase.adjustWidth());
  _heightAdjustment = orZero(phrase.adjustHeight());
  _lineSpacingAdjustment = orZero(phrase.adjustLineSpacing());
  _qa = phrase.qa();
  setText(phrase.text());
  // Kept for onIDChange, which passes them when it fetches the phrase again.
  _args = phrase.args().value_or(std::vector<std::string>{});
  invalidate();
}

// Only in this state does the text come from the pack by _id; in design mode a static component
// shows its own _text.
bool AbstractMultilingualTextComponent::staticOutsideDesign() const {
  return _type == "static" && !LanguagePack::getInstance().inDesignMode();
}

// Leaves _width and _height alone: with a width of 100 and an adjustment of 20 the field becomes
// 120 wide while _width stays 100. In design mode a size passed outside the adjustment step also
// becomes the new base size.
void AbstractMultilingualTextComponent::setComponentSize(double width, double height) {
  if (LanguagePack::getInstance().inDesignMode() && !_applyingAdjustments) {
    _initialWidth = width;
    _initialHeight = height;
  }
  _primaryTextField->setWidth(width);
  _primaryTextField->setHeight(height);
  if (_debugArea) _debugArea->setSize(width, height);
}

// Too much in either direction counts; text exactly as large as the field fits.
bool AbstractMultilingualTextComponent::overflows() const {
  const auto& field = *_textFieldInUse;
  return field.textWidth() > field.width() || field.textHeight() > field.height();
}

void AbstractMultilingualTextComponent::draw() {
  if (_drawing) return;
  _drawing = true;
  auto& pack = LanguagePack::getInstance();
  const bool debugging = pack.inDebugMode() || pack.inDesignMode();
  // While debugging, the overlay is made anew for each draw, so no marking of the previous draw
  // carries over.
  if (debugging && _debugArea) {
    if (_debugArea->parent() == this) removeChild(_debugArea);
    _debugArea->destroy();
    createDebugClip();
    addChild(_debugArea);
  }
  // This and setTextField come after the rebuild, because they give the new overlay its size and
  // its field.
  setComponentSize(_width, _height);
  setTextField();
  auto& field = *_textFieldInUse;
  field.setTextColor(_colour.value_or(0x000000));
  field.setMultiline(_multiLine == "true");
  field.setWordWrap(_multiLine == "true");
  // Stays null unless the component is static outside design mode. _text is then shown, and the
  // adjustments keep their last values, which setPhrase supplies for a dynamic component.
  std::shared_ptr<MultilingualPhrase> entry;
  if (staticOutsideDesign()) entry = pack.getStatic(idText(_id));
  field.setText(withCase(entry ? entry->text() : _text, _textCase));
  TextFormat format = field.textFormat();
  format.align = alignOf(_alignment);
  format.size = _fontSize;
  format.leading = _lineSpacing;
  field.setTextFormat(format);
  if (entry) {
    _sizeAdjustment = orZero(entry->adjustSize());
    _xAdjustment = orZero(entry->adjustX());
    _yAdjustment = orZero(entry->adjustY());
    _widthAdjustment = orZero(entry->adjustWidth());
    _heightAdjustment = orZero(entry->adjustHeight());
    _lineSpacingAdjustment = orZero(entry->adjustLineSpacing());
  }
  // The adjustment is added to the base format set just above, not to the result of the previous
  // draw: size 12 with an adjustment of -2 gives 10 every time.
  format.size = field.textFormat().size + _sizeAdjustment;
  format.leading = _lineSpacing + _lineSpacingAdjustment;
  field.setTextFormat(format);
  applyFont();
  // While this is set, position and size setters leave the base values alone and queue nothing,
  // and setComponentSize does not take the adjusted size as a base in design mode.
  _applyingAdjustments = true;
  if (Container::x() != _initialX + _xAdjustment || Container::y() != _initialY + _yAdjustment)
    move(_initialX + _xAdjustment, _initialY + _yAdjustment);
  if (_width != _initialWidth + _widthAdjustment || _height != _initialHeight + _heightAdjustment)
    setComponentSize(_initialWidth + _widthAdjustment, _initialHeight + _heightAdjustment);
  _applyingAdjustments = false;
  applyVerticalAlignment();
  if (pack.autoFontSize()) applyAutoFontSize();
  if (debugging && _debugArea) {
    _debugArea->setVisible(true);
    _debugArea->setEnabled(true);
    applyDebug();
    checkDebug();
  } else if (_debugArea) {
    _debugArea->setVisible(false);
    _debugArea->setEnabled(false);
    if (_debugArea->parent() == this) removeChild(_debugArea);
  }
  field.setVisible(true);
  _drawing = false;
}

// With H 100, S 20 and T 30, "center" puts the field at 50 - 15 - 3 = 32 with height 68, and
// "bottom" puts it at 66 with height 34. Text too tall for the field is left as it is, except for
// "top".
void AbstractMultilingualTextComponent::applyVerticalAlignment() {
  auto& field = *_textFieldInUse;
  const double H = _height, S = _fontSize, T = field.textHeight();
  const bool fits = T <= field.height();
  if (_alignmentV == std::optional<std::string>("top")) {
    field.setY(0);
    field.setHeight(H);
    return;
  }
  if (!fits) return;
  if (_alignmentV == std::optional<std::string>("center")) field.setY(H / 2 - T / 2 - (1 + S / 10));
  if (_alignmentV == std::optional<std::string>("bottom")) field.setY(H - T - 4);
  field.setHeight(H - field.y());
}

// Gives the same size as trying start, start - 1, start - 2 and so on, and leaves the field at it.
// From 20, with text that fits at 13 or less, it tries 19, 17 and 13, then 15 and 14 between them,
// and returns 13. If nothing fits, the result is 0 or just below, such as -0.5 from 12.5.
double AbstractMultilingualTextComponent::shrinkToFit() {
  auto& field = *_textFieldInUse;
  TextFormat format = field.textFormat();
  // Whether the steps end at `size`: at 0 or below, or where the text fits.
  auto endsAt = [&](double size) {
    format.size = size;
    field.setTextFormat(format);
    // Written as a negation so that a NaN size ends the search too.
    return !(size > 0) || !overflows();
  };
  const double start = format.size;
  if (endsAt(start)) return start;
  // `over` is a size of the steps at which the text overflows. The field lays its text out at no
  // more than MAX_SIZE, so every size above it measures as MAX_SIZE does: the steps go on below it
  // (a size of 1e199 would never change by 1).
  constexpr double largest = TextFormat::MAX_SIZE;
  double over = start;
  // The fraction of the start is kept, so 0.5 above a whole size goes on from MAX_SIZE + 0.5; an
  // infinite start has none to keep.
  if (start > largest) over = largest + (std::isfinite(start) ? start - std::floor(start) : 0);
  // A text that fits at one size fits at every smaller one, so the first size at which the steps
  // end is found by strides that double and then by halves, not by laying the text out per point.
  double ends = over - 1;
  for (double stride = 2; !endsAt(ends); stride *= 2) {
    over = ends;
    ends = over - stride;
  }
  // Throughout, the text overflows at `over` and the steps end at `ends`. Rounding down keeps
  // `middle` a whole number of steps away, so the loop closes when the two are neighbours.
  while (over - ends > 1) {
    const double middle = ends + std::floor((over - ends) / 2);
    if (endsAt(middle)) {
      ends = middle;
    } else {
      over = middle;
    }
  }
  // The last size tried may have been one that overflows, so the found size is set again.
  format.size = ends;
  field.setTextFormat(format);
  return ends;
}

void AbstractMultilingualTextComponent::applyAutoFontSize() { shrinkToFit(); }

// Measures by really shrinking the field and then restores its format. The result is 0 or
// negative: from 20 down to 13 gives -7.
double AbstractMultilingualTextComponent::getValidFontReduction() {
  auto& field = *_textFieldInUse;
  const TextFormat before = field.textFormat();
  const double reduction = shrinkToFit() - before.size;
  field.setTextFormat(before);
  return reduction;
}

// Needs an overlay and a field in use, which draw ensures before the call.
void AbstractMultilingualTextComponent::checkDebug() {
  auto& pack = LanguagePack::getInstance();
  const bool truncated = overflows();
  if (truncated) {
    _debugArea->setBorder(true);
    _debugArea->setTruncationFixValues(getValidFontReduction());
    _debugArea->setFontInUse(_font);
  } else {
    _debugArea->resetTruncationFixValues();
    _debugArea->setFontInUse(_font);
    _debugArea->setBorder(false);
  }
  // setPhrase ignores static components, so their state is read from the pack here.
  if (staticOutsideDesign()) _qa = pack.getStatic(idText(_id))->qa();
  // Overflow outranks the phrase's own state: outside design mode, even an "approved" text that
  // does not fit gets the last colour below.
  const std::string state = truncated ? "false" : _qa;
  if (pack.inDesignMode()) {
    _debugArea->setBackgroundColour(153, 153, 153);
  } else if (state == "approved") {
    _debugArea->setBackgroundColour(102, 255, 153);
  } else if (state == "true") {
    _debugArea->setBackgroundColour(255, 204, 153);
  } else {
    _debugArea->setBackgroundColour(255, 153, 153);
  }
}

void AbstractMultilingualTextComponent::destroy() {
  if (_followingPack && LanguagePack::exists()) LanguagePack::getInstance().removeListenersOf(this);
  // Cleared so that the destructor does not unsubscribe a second time.
  _followingPack = false;
  _scheduler.cancel(_pendingDraw);
  _pendingDraw = 0;
  if (_debugArea) {
    if (_debugArea->parent() == this) removeChild(_debugArea);
    _debugArea->destroy();
  }
  _debugArea.reset();
  _textFieldInUse.reset();
  _text.clear();
  // NaN equals nothing, so no changed id can match this component any more.
  _id = NAN;
}

}  // namespace vt
