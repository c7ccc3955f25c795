#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/util/Disposable.h"
#include "app/util/PropertyReflection.h"
#include "platform/core/Random.h"

namespace vt {

class Container;
class DisplayObject;
class PlainData;
class SimpleButton;
struct Point;
struct Rectangle;

// Small shared jobs: tearing display trees down, scaling sizes from the 800x600 design base to the current design size,
// shuffling lists, copying data, reading the runtime's major version and telling a text's script.
class Utility {
 public:
  static constexpr bool DEBUG_LOG_ENABLED = false;

  Utility() = delete;

  // Empties a container depth first so that pictures and listeners go at once: each child's
  // picture is dropped (with removeLoaders, a loader among the direct children is unloaded
  // instead), killAll and dispose are called where offered, containers are emptied in turn (an
  // animated clip keeps its own children), and the child is removed unless its dispose removed it
  // already.
  static void fullRemoveChildDisObjects(Container* container, bool removeLoaders = false);
  // Drops the four faces of a button, and its mask.
  static void removeSimpleButtonElements(SimpleButton* button);
  // Calls dispose when the object offers it and answers none; answers the object itself otherwise,
  // so the caller stores the answer back into its field.
  template <class T>
  static std::shared_ptr<T> disposeObject(std::shared_ptr<T> object) {
    auto* disposable = dynamic_cast<Disposable*>(object.get());
    if (!disposable) return object;
    disposable->dispose();
    return nullptr;
  }

  // Empties a record depth first: each field's value is emptied the same way, then the field is
  // deleted. Lists lose their items likewise; other values stay as they are.
  static void deleteDynamicObject(PlainData& record);
  // The properties of an object, sorted by name: a display object lists the accessors every
  // display object has, then whatever its class declares through PropertyReflection. A value
  // that cannot be read lists as the empty text.
  static std::vector<PropertyRecord> getProperties(const DisplayObject& object);

  // A copy of a display object: a new object of the named class, built without arguments, that
  // takes the source's placement (position, scale, rotation), colour transform, filters, cache
  // flag, opaque background and nine-slice grid (each side divided by 20), and nothing else (it
  // holds only what its class builds). With autoAdd it goes on top of the source's container, when
  // the source is in one.
  template <class T>
  static std::shared_ptr<T> duplicateDisplayObject(const T& source, bool autoAdd = false) {
    auto copy = std::make_shared<T>();
    copyDisplayState(source, copy, autoAdd);
    return copy;
  }

  // The size of one frame of a sprite sheet laid out in `cols` columns, at (0, 0). A frame or
  // column count of 0 counts as 1; a part-filled last row counts as a row.
  static Rectangle getFrameSize(const DisplayObject& item, double totalFrames, double cols);

  // Sizing an animated clip to its layout box. `nominal` is the size of the stage the clip was
  // authored on, which may differ from the bounds of what it draws. With scaleNominalSize the
  // authored stage is scaled to fill the box and whatever the clip draws outside it is hidden; a
  // box of 0 leaves the clip alone and answers the nominal size. Without it, the clip's bounds
  // become the box (a box of 0 leaves it alone and answers its current size).
  static Point setClipSize(DisplayObject& clip, Point nominal, double newWidth, double newHeight,
                           bool scaleNominalSize = false);
  // Undoes setClipSize (the hidden outside stays hidden); a size of 0 sets the nominal size.
  static Point resetClipSize(DisplayObject& clip, Point nominal, double currentWidth, double currentHeight,
                             bool scaleNominalSize = false);
  // Sizes the clip and answers the offset to add to its layout position: half its size for a clip
  // drawn around its own centre, else none.
  static Point setClipOffsetAndSize(DisplayObject& clip, Point nominal, double width, double height,
                                    bool useNominalScaling, bool centerOrigin);
  // The same, and places the clip at the position plus the offset.
  static Point setClipPositionAndSize(DisplayObject& clip, Point nominal, double x, double y, double width,
                                      double height, bool useNominalScaling, bool centerOrigin);

  // A size designed for 800x600, scaled to GameBase::GameSize: by the width when it differs from
  // 800, else by the height; a font shrunk by the scale grows by 1.2. Truncated towards zero.
  static std::int32_t calculateNewSize(std::int32_t oldSize, bool isFont = false);

  // Fisher-Yates from the end, with j = floor(r * (i + 1)) from the shared random source.
  template <class T>
  static void shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i-- > 1;) {
      std::size_t j = Random::shared().index(i + 1);
      if (j > i) j = i;  // guards against a source that answers 1
      std::swap(list[i], list[j]);
    }
  }

  // A deep copy of plain data: value types copy everything they hold.
  template <class T>
  static T clone(const T& data) {
    return T(data);
  }

  // The major version of the runtime the game runs on.
  static double getRuntimeVersion();
  // The major version in a text of the form "CODE major,minor,build,internal".
  static double parseRuntimeVersion(const std::string& versionText);

  // Whether any 16-bit unit of the text lies in the script's range.
  static bool isCyrillic(const std::string& text);
  static bool isGreek(const std::string& text);
  static bool isExtended(const std::string& text);
  static bool isChinese(const std::string& text);

 private:
  static void copyDisplayState(const DisplayObject& source, const std::shared_ptr<DisplayObject>& copy, bool autoAdd);
};

}  // namespace vt
