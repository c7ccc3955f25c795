#include "WrittenOn.h"

#include <algorithm>
#include <iterator>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"

namespace vt {

namespace {

const Rectangle STAGE{0, 0, Host::STAGE_WIDTH, Host::STAGE_HEIGHT};

// Whether the picture is one of the text's own screen's pictures: it lies at most two levels below
// the nearest object that holds both (a page's overlay beside the page's text), not deep inside
// another part of the screen (a reel's symbols under a word of the slot screen's).
bool besideTheText(const DisplayObject& picture, const DisplayObject& text) {
  int depth = 0;
  for (const DisplayObject* up = &picture; up; up = up->parent(), ++depth)
    for (const DisplayObject* holder = &text; holder; holder = holder->parent())
      if (holder == up) return depth <= 2;
  return false;
}

// Whether a mask or scroll rectangle of the object's own screen cuts it (not the stage's frame).
bool clipped(const DisplayObject& object) {
  for (const DisplayObject* at = &object; at; at = at->parent()) {
    Rectangle shows = STAGE;
    if (at->mask()) shows = at->mask()->getBounds(at->root());
    else if (at->scrollRect()) shows = at->concatenatedMatrix().apply(*at->scrollRect());
    // A pixel short of the stage's edges is the stage's frame all the same.
    if (shows.x > 1 || shows.y > 1 || shows.right() < STAGE.right() - 1 || shows.bottom() < STAGE.bottom() - 1)
      return true;
  }
  return false;
}

}  // namespace

const DrawnPicture* panelUnder(const std::vector<DisplayObject*>& drawingOrder, const TextField& text,
                               const Rectangle& ink, double share, DrawnPictures& pictures) {
  const auto at = std::find(drawingOrder.begin(), drawingOrder.end(), &text);
  for (auto before = std::make_reverse_iterator(at); before != drawingOrder.rend(); ++before) {
    const auto* bitmap = dynamic_cast<const Bitmap*>(*before);
    if (!bitmap || bitmap->getBounds(bitmap->root()).intersected(ink).isEmpty()) continue;
    // What a cut picture shows under the text is not known: the text is taken to stand on it.
    if (clipped(*bitmap)) return nullptr;
    const DrawnPicture& picture = pictures.of({bitmap});
    if (picture.sharePainted(ink) < share) continue;
    const bool panel = picture.solid() && picture.box.width * picture.box.height < 0.9 * STAGE.width * STAGE.height &&
                       bitmap->bitmapData() && bitmap->bitmapData()->transparent() && besideTheText(*bitmap, text);
    return panel ? &picture : nullptr;
  }
  return nullptr;
}

}  // namespace vt
