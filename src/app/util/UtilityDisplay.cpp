#include "app/util/Utility.h"

#include <typeinfo>

#include "app/log/Loging.h"
#include "platform/clip/Clip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/SimpleButton.h"

namespace vt {

void Utility::fullRemoveChildDisObjects(Container* container, bool removeLoaders) {
  if (!container) return;
  while (container->numChildren() > 0) {
    // Holds the child through its own dispose, which may remove it (or its siblings).
    const DisplayObjectPtr child = container->getChildAt(0);
    auto* loader = removeLoaders ? dynamic_cast<ContentLoader*>(child.get()) : nullptr;
    if (loader) {
      if constexpr (DEBUG_LOG_ENABLED) Loging::log("   Stopping and unloading " + std::string(typeid(*child).name()));
      loader->unloadAndStop();
    } else if (auto* bitmap = dynamic_cast<Bitmap*>(child.get())) {
      bitmap->setBitmapData(nullptr);
    }
    if (auto* killable = dynamic_cast<Killable*>(child.get())) killable->killAll();
    if (auto* disposable = dynamic_cast<Disposable*>(child.get())) disposable->dispose();
    // A clip's children are its frames' pictures: the clip keeps them.
    auto* inner = dynamic_cast<Container*>(child.get());
    if (inner && !dynamic_cast<Clip*>(inner)) fullRemoveChildDisObjects(inner);
    if (container->getChildIndex(child) >= 0) container->removeChild(child);
  }
}

void Utility::removeSimpleButtonElements(SimpleButton* button) {
  if (!button) return;
  for (const auto& face : {button->upState(), button->overState(), button->downState(), button->hitTestState()})
    if (auto* bitmap = dynamic_cast<Bitmap*>(face.get())) bitmap->setBitmapData(nullptr);
  button->setUpState(nullptr);
  button->setOverState(nullptr);
  button->setDownState(nullptr);
  button->setHitTestState(nullptr);
  button->setMask(nullptr);
}

void Utility::copyDisplayState(const DisplayObject& source, const std::shared_ptr<DisplayObject>& copy, bool autoAdd) {
  copy->setX(source.x());
  copy->setY(source.y());
  copy->setScaleX(source.scaleX());
  copy->setScaleY(source.scaleY());
  copy->setRotation(source.rotation());
  copy->setColorTransform(source.colorTransform());
  copy->setFilters(source.filters());
  copy->setCacheAsBitmap(source.cacheAsBitmap());
  copy->setOpaqueBackground(source.opaqueBackground());
  if (const auto& grid = source.scale9Grid())
    copy->setScale9Grid(Rectangle{grid->x / 20, grid->y / 20, grid->width / 20, grid->height / 20});
  if (autoAdd && source.parent()) source.parent()->addChild(copy);
}

}  // namespace vt
