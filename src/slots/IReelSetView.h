#pragma once
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace vt {

class DisplayObject;
class ISymbolInfo;

// What the overlays drawn over the reels (the pay-table pages, the pick overlay) read of the reel
// set: symbol pictures cut from its strip, its cell size, where its reels are on the screen, and
// the symbol information of its reels.
class IReelSetView {
 public:
  virtual ~IReelSetView() = default;

  // A new picture, one cell in size, of the symbol's cell on the symbol strip. The caller owns it.
  virtual BitmapPtr getSymbolImage(int symbol) const = 0;
  // The symbol cell (0, 0, width, height).
  virtual const Rectangle& getSymbolSize() const = 0;
  // The top-left corner of a reel, on the display root.
  virtual Point getReelPositionCoOrds(int reelNum) const = 0;
  // The symbol information of the first reel.
  virtual std::shared_ptr<ISymbolInfo> firstReelSymbolInfo() const = 0;
  // The reel set itself on the display (reel positions are converted into its parent's space).
  virtual const DisplayObject* reelSetDisplay() const = 0;
};

}  // namespace vt
