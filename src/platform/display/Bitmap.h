#pragma once
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace vt {

// Shows a BitmapData at its origin. Several bitmaps may share one BitmapData; pixel changes show at once.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false);

  const BitmapDataPtr& bitmapData() const { return _data; }
  void setBitmapData(BitmapDataPtr data);
  bool smoothing() const { return _smoothing; }
  void setSmoothing(bool v);

  ContentVersion contentVersion() const override;
  Rectangle contentBounds() const override;
  void drawContent(cairo_t* cr, double alpha) const override;

 private:
  BitmapDataPtr _data;
  bool _smoothing;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace vt
