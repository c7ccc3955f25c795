/*
 * Lays one line of text over a background picture and keeps it inside that picture while its value
 * changes. The constructor styles the text box before placing it, since the placement compares the
 * record's font size with the raised one. setAmount and setNumericValue store a target and either
 * show it at once or start the shared step timer, whose ticks reach onStep; both routes format
 * through shown and end in autoFit. pauseUpdate stops the timer and keeps its tick count, and a
 * value set meanwhile waits as a closure until resumeUpdate.
 */
#include "widgets/MWindow.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/money/MoneyFormatting.h"
#include "app/strings/MSTable.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "widgets/DrawnArea.h"
#include "widgets/TextStyling.h"

namespace vt {

namespace {
// The shortest decimal text that reads back as the same number ("5", "2.5").
std::string decimalText(double value) {
  char buffer[64];
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
  // the error code is not read.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Whether a text reads as the number zero: "0", "0.00", blanks only or nothing.
bool readsAsZero(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\n\r");
  if (first == std::string::npos) return true;
  const auto last = text.find_last_not_of(" \t\n\r");
  const std::string trimmed = text.substr(first, last - first + 1);
  char* end = nullptr;
  const double value = std::strtod(trimmed.c_str(), &end);
  // The whole text must be consumed: "0.00" counts as zero, while "0 left" stops after the first
  // digit and does not.
  return end == trimmed.c_str() + trimmed.size() && value == 0;
}
}  // namespace

MWindow::MWindow(const WindowSettings& settings, const FontFxSettings* fontFx, bool center, bool showZeroDigits,
                 DisplayObjectPtr fontShader, bool /*suppressZarv*/, bool noNegativeValues)
    : _showZeroDigits(showZeroDigits), _noNegativeValues(noNegativeValues) {
  _background = settings.object("asset");
  if (!_background) {
    log("MWindow built without a background asset; showing its text alone");
    // An empty container stands in, so that the measuring and child-index calls below never meet a
    // null background.
    _background = std::make_shared<Container>();
  }
  addChild(_background);
  styleTextBox(settings, fontFx ? *fontFx : FontFxSettings{});
  placeTextBox(settings, center);
  // Runs after the styling, whose queued effects the shader takes, and before the text box is
  // added, which leaves the order background, shader, text.
  if (fontShader) attachFontShader(std::move(fontShader));
  addChild(_textBox);
  setMouseEnabled(false);
  setMouseChildren(false);
  // Delay and repeat count are placeholders; startCount sets both before each start.
  _stepTimer = std::make_unique<Timer>(100, 1);
  _stepTimer->addEventListener(Timer::TIMER, [this](Event&) { onStep(); }, {this, "step"});
}

MWindow::~MWindow() = default;

void MWindow::styleTextBox(const WindowSettings& settings, const FontFxSettings& fx) {
  // The required font's minimum size raises both the format and the window's default size.
  _designedFontSize = static_cast<int>(settings.number("fontSize", 0));
  // Both sizes are cut to whole numbers. placeTextBox later compares them to learn whether the
  // minimum raised the font.
  _defaultFontSize = static_cast<int>(applyMinimumFontSize(_designedFontSize));
  _format.size = _defaultFontSize;
  _format.color = recordColour(settings, "colour", 0x000000);
  const ChosenFont font = chooseFont(settings);
  _format.font = font.font;
  _textBox->field().setEmbedFonts(font.embed);
  _format.italic = settings.flag("Italic", false);
  _format.bold = settings.flag("Bold", false);
  _format.letterSpacing = fx.number("Spacing", 0);
  _format.align = TextAlign::Center;
  _textBox->setDefaultTextFormat(_format);
  queueStyleEffects(*_textBox, fx, settings.number("BevelSize", 0), recordColour(settings, "BevelHighLightColor", 0xFFFFFF),
                    recordColour(settings, "BevelShadowColor", 0xFFFFFF));
}

void MWindow::placeTextBox(const WindowSettings& settings, bool center) {
  _textBox->setX(settings.number("xOffset", 0));
  _textBox->setY(settings.number("yOffset", 0) + 1);
  // Kept as the resting line, one pixel offset included, to which restoreFontDefaults returns the
  // text after autoFit has moved it.
  _defaultTextY = static_cast<int>(_textBox->y());
  _textBox->setWidth(_background->width());
  _textBox->setHeight(_background->height());
  const Point size = settings.point("windowSize", {});
  // Without a positive width the box keeps the background's size and _widthLimit stays 0, which
  // means no limit so far.
  if (size.x > 0) {
    _textBox->setWidth(size.x);
    _widthLimit = static_cast<int>(size.x);
    if (size.y > 0) _textBox->setHeight(size.y);
  }
  // A long value must not run out of the drawn part of the face (clear of the face's rim): the
  // room there, about the text's centre or from its left edge, bounds the text's width as well as
  // the text area does, and a window without a text area of its own is fitted to it alone. The
  // room is what the face draws on every row from the text down to its lower rim, so that a text
  // keeps off a rounded face's corners.
  const Rectangle drawn = drawnArea(*_background).inflated(-DRAWN_RIM, -DRAWN_RIM);
  const Rectangle band = drawnBand(*_background, _textBox->y(), drawn.bottom()).inflated(-DRAWN_RIM, 0);
  if (!drawn.isEmpty() && !band.isEmpty()) {
    const double left = _textBox->x(), middle = left + _textBox->width() / 2;
    // Centred text has twice the smaller distance from its middle to either side of the band. With
    // the box at 10 and 100 wide the middle is 60; a band from 20 to 90 leaves 2 * min(40, 30) =
    // 60. Left-aligned text in the same place has 90 - 10 = 80.
    const double room = center ? 2 * std::min(middle - band.x, band.right() - middle) : band.right() - left;
    if (room > 0) _widthLimit = _widthLimit > 0 ? std::min(_widthLimit, static_cast<int>(room)) : static_cast<int>(room);
  }
  // A required minimum above the record's size must not carry the text out of its window: not out
  // of its text area, nor below the drawn part of its face.
  if (_defaultFontSize > _designedFontSize) {
    if (_widthLimit <= 0) _widthLimit = static_cast<int>(_background->width());
    // Set only for a raised font; otherwise _heightLimit stays 0 and autoFit skips its height
    // branch. A picture 40 high with the text at 5 gives 35, and a drawn bottom at 36 lowers that
    // to 31.
    _heightLimit = static_cast<int>(size.y > 0 ? size.y : _background->height() - _defaultTextY);
    if (!drawn.isEmpty()) _heightLimit = std::min(_heightLimit, static_cast<int>(drawn.bottom() - _defaultTextY));
  }
  // Autosizing is switched on after the room has been worked out, because an autosized field takes
  // its size from its text and not from the widths set above.
  _textBox->field().setAutoSize(center ? AutoSize::Center : AutoSize::Left);
  _textBox->field().setSelectable(false);
}

void MWindow::attachFontShader(DisplayObjectPtr shader) {
  // The text serves as the shader's mask, and a blank gives it content before the first value
  // arrives.
  _textBox->setPlainText(" ");
  shader->setFilters(_textBox->queuedEffects());
  shader->setMask(_textBox);
  shader->setWidth(_background->width());
  shader->setHeight(_background->height());
  addChildAt(shader, getChildIndex(_background) + 1);
}

std::string MWindow::shown(const TString& templateText, std::vector<TextArg> args) const {
  std::vector<std::string> texts;
  for (const TextArg& arg : args)
    texts.push_back(std::visit([](const auto& value) { return MString::argumentText(value); }, arg));
  return MSTable::translate(templateText, texts).toString();
}

void MWindow::showMoney(double cents) {
  const std::string amount = cents == 0 && !_showZeroDigits ? " " : MoneyFormatting::format(Money(cents));
  std::vector<TextArg> args{amount};
  // The amount takes place 0 and the extra arguments follow, so "{0} of {1}" reads the amount and
  // then the first extra.
  args.insert(args.end(), _templateArgs.begin(), _templateArgs.end());
  _textBox->setPlainText(shown(_template, std::move(args)));
}

void MWindow::showNumber(double value) {
  _textBox->setPlainText(shown(_numericFormat, {decimalText(value)}));
}

void MWindow::setAmount(const Money& value, int stepPeriod, int numSteps, const std::optional<TString>& templateText,
                        std::vector<TextArg> args) {
  if (_paused) {
    // The closure copies its arguments because it runs after the caller has returned. A second
    // value set while held replaces the first, and _target stays unchanged until the closure runs.
    _heldUpdate = [=, this] { setAmount(value, stepPeriod, numSteps, templateText, args); };
    return;
  }
  _previousTarget = _target;
  _target = _noNegativeValues && value.value() < 0 ? Money::zero : value;
  const std::string text = templateText ? templateText->string() : "";
  if (text.empty())
    _template = TString("{0}");
  else if (text.find('{') == std::string::npos || text.find('}') == std::string::npos)
    _template = TString(text + "{0}");
  else
    _template = TString(text);
  _templateArgs = std::move(args);
  // Equal or falling amounts never count: going from 500 to 300 with 10 steps shows 300 at once. A
  // rise starts from the previous target even if its count had not finished.
  if (!(_target > _previousTarget) || numSteps == 0 || stepPeriod == 0) {
    stopCount();
    restoreFontDefaults();
    showMoney(_target.value());
    autoFit();
    return;
  }
  // Nothing is drawn here; the old text stays until the first tick.
  startCount(stepPeriod, numSteps);
}

void MWindow::setNumericValue(double value, int stepPeriod, int numSteps, const std::optional<TString>& formatStr,
                              bool integerSteps) {
  _numericFormat = formatStr && !formatStr->string().empty() ? *formatStr : TString("{0}");
  _integerSteps = integerSteps;
  if (_paused) {
    _heldUpdate = [=, this] { setNumericValue(value, stepPeriod, numSteps, formatStr, integerSteps); };
    return;
  }
  _previousNumeric = _numeric;
  _numeric = _noNegativeValues && value < 0 ? 0 : value;
  // The negated comparison also sends NaN this way, since NaN is greater than nothing.
  if (!(_numeric > _previousNumeric) || numSteps == 0 || stepPeriod == 0) {
    stopCount();
    restoreFontDefaults();
    showNumber(_numeric);
    autoFit();
    return;
  }
  int steps = numSteps;
  const double difference = _numeric - _previousNumeric;
  if (_integerSteps && std::trunc(_numeric) == _numeric && std::trunc(_previousNumeric) == _previousNumeric &&
      numSteps > difference) {
    // Fewer whole units than steps would make some ticks repeat a number. From 3 to 7 with 10
    // steps asked, the count takes 4 steps of one unit each.
    steps = static_cast<int>(difference);
  }
  startCount(stepPeriod, steps);
}

void MWindow::startCount(int stepPeriod, int steps) {
  _steps = steps;
  // The reset clears the tick count of an earlier run, from which onStep works out the value to
  // show.
  _stepTimer->reset();
  _stepTimer->setDelay(stepPeriod);
  _stepTimer->setRepeatCount(steps);
  _stepTimer->start();
}

void MWindow::stopCount() { _stepTimer->reset(); }

void MWindow::onStep() {
  const int k = _stepTimer->currentCount();
  const bool last = k >= _steps;
  // A numeric count runs only when its target exceeds the previous value, so at least one of the
  // two is then nonzero and its ticks never take the money branch.
  if (_numeric == 0 && _previousNumeric == 0) {
    const double from = _previousTarget.value(), to = _target.value();
    // From 100 to 500 in 4 steps the ticks show 200, 300, 400 and 500. The last one uses the
    // target itself, so rounding cannot leave the count short.
    showMoney(last ? to : from + k * (to - from) / _steps);
  } else {
    double value = last ? _numeric : _previousNumeric + k * (_numeric - _previousNumeric) / _steps;
    // From 0 to 10 in 4 steps the ticks show 2, 5, 7 and 10 instead of 2.5, 5, 7.5 and 10.
    if (_integerSteps) value = std::trunc(value);
    showNumber(value);
  }
  autoFit();
}

void MWindow::setText(const MString& text) {
  if (text.type() != MString::STRING && text.type() != MString::PHRASE) {
    _textBox->setText(text);  // refused by the field, as any text of no kind is
    return;
  }
  const std::string given = text.toString();
  const std::string shownText = !_showZeroDigits && readsAsZero(given) ? " " : given + " ";
  _textBox->setText(MString(shownText));
  restoreFontDefaults();
  autoFit();
}

void MWindow::restoreFontDefaults() {
  _textBox->setY(_defaultTextY);
  TextFormat format = _textBox->defaultTextFormat();
  format.size = _defaultFontSize;
  _textBox->setDefaultTextFormat(format);
  // A default format applies only to text set after it, so the same text is set again to take the
  // restored size.
  _textBox->setPlainText(_textBox->plainText());
}

void MWindow::autoFit() {
  if (_widthLimit <= 0) return;
  // Measured before shrinking, for the shift at the end: a line going from 20 to 14 high moves
  // down by 3 and keeps its centre.
  const double height = _textBox->textHeight();
  shrinkTextToFit(*_textBox, FitAxis::Width, _widthLimit);
  if (_heightLimit > 0) {
    // A text raised by a required minimum stands centred on the line that the record's size
    // would draw (a line's height goes with the size).
    shrinkTextToFit(*_textBox, FitAxis::Height, _heightLimit);
    const double size = _textBox->defaultTextFormat().size;
    // The size divides in the next step.
    if (size <= 0) return;
    // With a record size of 12, a shown size of 9 and a text height of 12, the shift is 12 * (12 /
    // 9 - 1) / 2 = 2 downwards. A size still above the record's gives a negative shift, which the
    // clamp below cuts to the resting line.
    const double centred = _defaultTextY + _textBox->textHeight() * (_designedFontSize / size - 1) / 2;
    // The maximum with 0 keeps this bound from falling under the resting line, as std::clamp needs
    // its bounds in order.
    const double lowest = _defaultTextY + std::max(0.0, _heightLimit - _textBox->height());
    _textBox->setY(std::clamp(centred, static_cast<double>(_defaultTextY), lowest));
    return;
  }
  _textBox->setY(_textBox->y() + (height - _textBox->textHeight()) / 2);
}

void MWindow::pauseUpdate() {
  // Only a running count can be held. Without one _paused stays false, and later values show at
  // once.
  if (!_stepTimer->running()) return;
  _stepTimer->stop();
  _paused = true;
}

void MWindow::resumeUpdate() {
  if (!_paused) return;
  // Cleared before the held call, which would otherwise find the window paused and store itself
  // again.
  _paused = false;
  if (auto held = std::exchange(_heldUpdate, nullptr)) {
    held();
    return;
  }
  // With no newer value, the stopped count goes on from the tick it had reached.
  if (_steps > 0 && _stepTimer->currentCount() < _steps) _stepTimer->start();
}

void MWindow::clear() {
  stopCount();
  _target = _previousTarget = Money::zero;
  restoreFontDefaults();
  _textBox->setPlainText("");
  _paused = false;
  // A held value is dropped too, so a later resumeUpdate does not bring it back.
  _heldUpdate = nullptr;
  _steps = 0;
}

void MWindow::dispose() {
  _stepTimer->reset();
  _blink.stop();
  // Only a bitmap background has pixel data to free; other kinds of display object are just
  // detached and released.
  if (auto picture = std::dynamic_pointer_cast<Bitmap>(_background); picture && picture->bitmapData())
    picture->bitmapData()->dispose();
  removeChildren();
  _background.reset();
}

}  // namespace vt
