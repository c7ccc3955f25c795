#include "app/util/Utility.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/SimpleButton.h"

namespace vt {

void Utility::fullRemoveChildDisObjects(Container* container) {
  if (!container) return;
  while (container->numChildren() > 0) {
    // Holds the child through its own dispose, which may remove it (or its siblings).
    const DisplayObjectPtr child = container->getChildAt(0);
    if (auto* bitmap = dynamic_cast<Bitmap*>(child.get())) bitmap->setBitmapData(nullptr);
    if (auto* killable = dynamic_cast<Killable*>(child.get())) killable->killAll();
    if (auto* disposable = dynamic_cast<Disposable*>(child.get())) disposable->dispose();
    if (auto* inner = dynamic_cast<Container*>(child.get())) fullRemoveChildDisObjects(inner);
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
  if (autoAdd && source.parent()) source.parent()->addChild(copy);
}

}  // namespace vt
