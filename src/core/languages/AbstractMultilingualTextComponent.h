#pragma once
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/strings/MultilingualPhrase.h"
#include "core/events/Destroyable.h"
#include "core/languages/DebugArea.h"
#include "platform/core/SchedulerRef.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace vt {

class LanguageUpdateEvent;

// A rectangle of text whose words, size, position and font come from the language pack: a static
// text found by its numeric `id`, or a dynamic phrase handed to it. It adds the pack's per-language
// adjustments, applies letter case and alignment, can shrink its font until the text fits, and
// lays the QA overlay over itself while the pack is in debug or design mode. Redraws requested
// before the next tick are joined into one; requests made while it draws are ignored.
class AbstractMultilingualTextComponent : public Container, public Loggable {
 public:
  ~AbstractMultilingualTextComponent() override;

  double x() const { return Container::x(); }
  void setX(double v);
  void setY(double v);
  double width() const override { return _width; }
  double height() const override { return _height; }
  void setWidth(double v) override;
  void setHeight(double v) override;
  void move(double x, double y);

  void setId(double id);
  double id() const { return _id; }
  void setText(std::string text);
  const std::string& text() const { return _text; }
  void setType(std::string type);
  const std::string& type() const { return _type; }
  const std::string& font() const { return _font; }
  void setMultiLine(std::string v);
  void setTextCase(std::string v);
  void setAlignment(std::string v);
  void setAlignmentV(std::string v);
  void setColour(std::uint32_t colour);
  void setFontSize(double size);
  void setLineSpacing(double spacing);
  void setPhrase(const MultilingualPhrase& phrase);
  const std::shared_ptr<TextField>& textFieldInstance() const { return _textFieldInUse; }
  const std::shared_ptr<DebugArea>& debugArea() const { return _debugArea; }

  // Redraws now.
  void refresh() { draw(); }
  void invalidate();
  void destroy() override;

 protected:
  AbstractMultilingualTextComponent();
  virtual void applyDebug() {}
  virtual void applyFont() {}
  void draw();
  void setComponentSize(double width, double height);
  // Set-up while the component is made: the overlay, and the text field hidden until drawn.
  void configUI();
  // A fresh overlay, not yet on the component.
  void createDebugClip();
  // The primary text field becomes the one in use, shown and given to the overlay.
  void setTextField();
  void applyVerticalAlignment();
  void applyAutoFontSize();
  // The pack's notices while it is in debug mode: any change asks for a redraw; a changed entry
  // is applied again when it is this component's phrase or static text.
  void onChange(Event& notice);
  void onIDChange(const LanguageUpdateEvent& notice);
  bool overflows() const;
  double getValidFontReduction();

  std::shared_ptr<TextField> _primaryTextField = std::make_shared<TextField>();
  std::shared_ptr<TextField> _textFieldInUse;
  std::shared_ptr<DebugArea> _debugArea;
  std::string _font = "primary";
  std::string _phraseApplied;
  double _id = NAN;
  std::string _type = "static";

 private:
  void checkDebug();
  // The size at which stepping the size of the field's whole text down by 1 point ends: the first
  // at which the text fits, or the first at 0 or below. It is found in a few layouts whatever the
  // size, and left on the field.
  double shrinkToFit();
  void followPack();
  bool staticOutsideDesign() const;

  std::string _text, _multiLine = "false", _textCase = "unchanged", _alignment = "left";
  std::optional<std::string> _alignmentV;
  std::optional<std::uint32_t> _colour;
  double _fontSize = 12, _lineSpacing = 0;
  double _width = 0, _height = 0;
  double _initialX = 0, _initialY = 0, _initialWidth = 0, _initialHeight = 0;
  double _sizeAdjustment = 0, _xAdjustment = 0, _yAdjustment = 0, _widthAdjustment = 0, _heightAdjustment = 0,
         _lineSpacingAdjustment = 0;
  std::vector<std::string> _args;
  std::string _qa;
  bool _applyingAdjustments = false;
  bool _drawing = false;
  SchedulerRef _scheduler;
  Scheduler::Handle _pendingDraw = 0;
  bool _followingPack = false;
};

}  // namespace vt
