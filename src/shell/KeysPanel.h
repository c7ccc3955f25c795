#pragma once
#include <memory>
#include <string>

#include "platform/display/Container.h"

namespace vt {

// A developer's on-screen key grid: a tap on a cell raises a key release with the cell's character
// on the display root, as if the key had been typed, and hides the grid. At most one exists.
class KeysPanel : public Container {
 public:
  static constexpr double CELL_WIDTH = 80;
  static constexpr double CELL_HEIGHT = 60;
  static constexpr double CELL_GAP = 5;
  static constexpr double LEFT = 50;
  static constexpr double TOP = 100;
  static constexpr double FONT_SIZE = 40;
  static constexpr std::uint32_t CELL_COLOR = 0xFEFEFE;

  // Fails when a panel exists already: use instance().
  KeysPanel();
  ~KeysPanel() override;

  // The one panel, created on first use.
  static std::shared_ptr<KeysPanel> instance();
  // Builds the grid on the first call and makes the panel visible.
  void show();
  bool built() const { return _built; }

 private:
  void build();
  void addCell(const std::string& label, int row, int place);
  void tapped(Event& event, unsigned charCode);

  bool _built = false;
};

}  // namespace vt
