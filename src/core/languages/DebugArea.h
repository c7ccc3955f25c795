#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/events/Destroyable.h"
#include "core/utilities/KeyCombinationListener.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace vt {

// The translation QA overlay over one multilingual text: a background tinted in the colour of the
// text's review state, a green outline round the text's area, a red one when the text does not
// fit, a details line (fit reduction - font code - id) and a fonts line. Shift+M steps every
// overlay through four display modes: text and details, text only, details only, fonts only.
class DebugArea : public Container, public Loggable {
 public:
  static constexpr unsigned SHIFT_KEY = 16;
  static constexpr unsigned M_KEY = 77;
  static constexpr double LINE_HEIGHT = 15.2;

  DebugArea();
  ~DebugArea() override;

  void setSize(double width, double height);
  void setFieldRef(std::shared_ptr<TextField> field) { _fieldRef = std::move(field); }
  void setEnabled(bool enabled);
  void setBorder(bool visible);
  void setBackgroundColour(int red, int green, int blue);
  void setTruncationFixValues(double reduction);
  void resetTruncationFixValues();
  void setFontInUse(const std::string& fontID);
  void setEmbeddedFonts(const std::string& primary, const std::optional<std::string>& secondary = std::nullopt);
  void setID(const std::string& id);

  int currentDisplayMode() const { return _currentDisplayMode; }
  bool isEnabled() const { return _isEnabled; }
  bool borderVisible() const { return _border && _border->visible(); }
  const std::string& embedInfo() const { return _embedInfoField->text(); }
  const TextField& detailsField() const { return *_detailsField; }
  const TextField& embeddedFontsField() const { return *_embeddedFontsField; }
  const Shape& background() const { return *_background; }

  std::string qualifiedClassName() const override { return "com.zarv.core.languages::DebugArea"; }
  void destroy() override;

 private:
  void onAddedToStage();
  void rewriteLines();
  void layoutMode();
  void drawOutlines();

  std::shared_ptr<Shape> _background = std::make_shared<Shape>();
  std::shared_ptr<TextField> _detailsField = std::make_shared<TextField>();
  std::shared_ptr<TextField> _embedInfoField = std::make_shared<TextField>();
  std::shared_ptr<TextField> _embeddedFontsField = std::make_shared<TextField>();
  std::shared_ptr<Shape> _primaryBorder, _border;
  std::shared_ptr<TextField> _fieldRef;
  std::unique_ptr<KeyCombinationListener> _keyListener;
  bool _borderVisible = false;
  bool _isEnabled = false;
  int _currentDisplayMode = 1;
  double _width = 0, _height = 0;
  std::string _truncationFixValues, _fieldInUse, _primaryFont, _secondaryFont, _id;
};

}  // namespace vt
