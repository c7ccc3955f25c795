#pragma once
#include <memory>
#include <string>

#include "platform/display/Container.h"

namespace vt {

class Shape;
class TextField;

// The full-screen panel that replaces the game after a fatal failure: the message alone, black on
// an opaque white ground at size 22, below two blank lines, breaking only where the message itself
// breaks. The message is shown as plain text, so nothing in it is read as markup.
class FatalErrorPanel : public Container {
 public:
  static constexpr double FONT_SIZE = 22;
  static constexpr std::uint32_t TEXT_COLOR = 0x000000;
  static constexpr std::uint32_t GROUND_COLOR = 0xFFFFFF;

  FatalErrorPanel(const std::string& message, double width, double height);

  const std::string& message() const { return _message; }
  const std::shared_ptr<TextField>& textField() const { return _field; }

 private:
  std::string _message;
  std::shared_ptr<Shape> _ground;
  std::shared_ptr<TextField> _field;
};

}  // namespace vt
