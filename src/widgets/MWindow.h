#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/money/Money.h"
#include "app/strings/MString.h"
#include "app/strings/TString.h"
#include "platform/core/Timer.h"
#include "platform/display/Container.h"
#include "widgets/AlphaBlink.h"
#include "widgets/M2TextField.h"
#include "widgets/SettingsRecord.h"

namespace vt {

// A picture with one line of styled text on it, showing a money amount, a number or a short
// text. Rising amounts count up on a step timer; the window can blink; a width limit shrinks a
// long text one point at a time (never below 3 points) and keeps it centred on its line. The
// limit is the text area's width where the record gives one, and never more than the room the
// drawn part of the face leaves clear of its rim, so a long value stays on the face. A text
// that a required minimum font size raises above the record's size is still held inside the
// window: shrunk to its text area (or its picture) and centred on the line of the record's size.
class MWindow : public Container {
 public:
  // An extra argument of a template: a number or a text.
  using TextArg = std::variant<double, std::string>;

  explicit MWindow(const WindowSettings& settings, const FontFxSettings* fontFx = nullptr, bool center = true,
                   bool showZeroDigits = true, DisplayObjectPtr fontShader = nullptr, bool suppressZarv = false,
                   bool noNegativeValues = false);
  ~MWindow() override;

  MString text() const { return _textBox->text(); }
  // Shows a plain text with one blank appended (a text reading as zero shows a single blank when
  // zero digits are hidden). The caller's string is not changed.
  void setText(const MString& text);

  // Shows a money amount through the template ("{0}" is the amount, "{1}".. the extra arguments;
  // a template lacking a brace gets "{0}" appended: "WIN " shows "WIN $5.00"). A rise with steps
  // and a period counts up from the previous target; anything else shows at once.
  void setAmount(const Money& value, int stepPeriod = 100, int numSteps = 0,
                 const std::optional<TString>& templateText = std::nullopt, std::vector<TextArg> args = {});
  void setNumericValue(double value, int stepPeriod = 100, int numSteps = 0,
                       const std::optional<TString>& formatStr = std::nullopt, bool integerSteps = false);
  // The target of the last setAmount, not the step on show.
  const Money& getAmount() const { return _target; }
  // Holds a running count-up. Values set while held are kept, the newest shown on resume.
  void pauseUpdate();
  void resumeUpdate();
  bool updatesPaused() const { return _paused; }
  void clear();

  std::uint32_t color() const { return _textBox->field().textFormat().color; }
  void setColor(std::uint32_t colour) { _textBox->field().setTextColor(colour); }

  void alert(double nCycles, double onTime, int offTime = 0) { _blink.alert(static_cast<int>(nCycles), onTime, offTime); }
  void unalert() { _blink.unalert(); }

  virtual void dispose();

 protected:
  M2TextFieldPtr _textBox = std::make_shared<M2TextField>();
  TextFormat _format;

 private:
  void styleTextBox(const WindowSettings& settings, const FontFxSettings& fontFx);
  void placeTextBox(const WindowSettings& settings, bool center);
  void attachFontShader(DisplayObjectPtr shader);
  void showMoney(double cents);
  void showNumber(double value);
  void onStep();
  void startCount(int stepPeriod, int steps);
  void stopCount();
  void restoreFontDefaults();
  void autoFit();
  std::string shown(const TString& templateText, std::vector<TextArg> args) const;

  DisplayObjectPtr _background;
  int _defaultFontSize = 0;
  // The size the window's record gives, before a required minimum raises it.
  int _designedFontSize = 0;
  int _defaultTextY = 0;
  int _widthLimit = 0;
  int _heightLimit = 0;
  bool _showZeroDigits;
  bool _noNegativeValues;
  bool _paused = false;
  Money _target;
  Money _previousTarget;
  TString _template{"{0}"};
  std::vector<TextArg> _templateArgs;
  double _numeric = 0;
  double _previousNumeric = 0;
  TString _numericFormat{"{0}"};
  bool _integerSteps = false;
  int _steps = 0;
  std::unique_ptr<Timer> _stepTimer;
  // The newest value set while updates were held, applied on resume.
  std::function<void()> _heldUpdate;
  AlphaBlink _blink{*this};
};

using MWindowPtr = std::shared_ptr<MWindow>;

}  // namespace vt
