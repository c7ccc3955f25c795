/*
 * Keeps up to four display objects as faces and exposes two lists of at most one entry: what is
 * drawn and what is tested against the pointer. Pointer events update the over and pressed flags,
 * from which the drawn face is chosen. Each face's holder is set to the button while it occupies a
 * slot.
 */
#include "platform/display/SimpleButton.h"

#include "platform/display/Container.h"
#include "platform/display/MouseEvent.h"

namespace vt {

SimpleButton::SimpleButton(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down, DisplayObjectPtr hit) {
  setFace(0, std::move(up));
  setFace(1, std::move(over));
  setFace(2, std::move(down));
  setHitTestState(std::move(hit));
  for (const char* type : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP})
    addEventListener(type, [this](Event& e) { onPointer(e); }, {this, "face"});
  setButtonMode(true);
}

SimpleButton::~SimpleButton() {
  for (auto& face : _faces) release(face);
  release(_hit);
}

// Taken out of its old container first, so that the face is not left listed there while the button
// holds it.
void SimpleButton::adopt(const DisplayObjectPtr& face) {
  if (!face) return;
  if (Container* old = face->parent()) old->removeChild(face);
  face->setHolder(this, nullptr);
}

void SimpleButton::release(const DisplayObjectPtr& face) {
  // A face that has since gone to another holder is left alone.
  if (!face || face->holder() != this) return;
  for (const auto& other : _faces)
    if (other == face && &other != &face) return;
  face->setHolder(nullptr, nullptr);
}

void SimpleButton::setFace(int index, DisplayObjectPtr face) {
  DisplayObjectPtr old = std::move(_faces[index]);
  _faces[index] = std::move(face);
  // Compared after the new face is stored, so an object still used in another slot, or set again
  // in the same one, keeps its holder.
  if (old && old != _hit && old != _faces[0] && old != _faces[1] && old != _faces[2]) old->setHolder(nullptr, nullptr);
  adopt(_faces[index]);
  show(_face);
  if (!_hit) _hitList = _faces[0] ? std::vector<DisplayObjectPtr>{_faces[0]} : std::vector<DisplayObjectPtr>{};
}

void SimpleButton::setHitTestState(DisplayObjectPtr face) {
  DisplayObjectPtr old = std::move(_hit);
  _hit = std::move(face);
  if (old && old != _faces[0] && old != _faces[1] && old != _faces[2]) old->setHolder(nullptr, nullptr);
  adopt(_hit);
  // Without a hit face the area falls back to the up face, which setFace keeps in step when that
  // face changes.
  const DisplayObjectPtr& area = _hit ? _hit : _faces[0];
  _hitList = area ? std::vector<DisplayObjectPtr>{area} : std::vector<DisplayObjectPtr>{};
  changed();
}

void SimpleButton::setEnabled(bool v) {
  _enabled = v;
  if (!v) {
    // Both flags are cleared so that a button enabled again starts from up, not from a stale
    // press.
    _pressed = _over = false;
    show(Face::Up);
  }
}

void SimpleButton::show(Face face) {
  _face = face;
  // A missing face falls back to up, so moving over a button without an over face leaves the list
  // equal and reports no change.
  const DisplayObjectPtr& shown = _faces[static_cast<int>(face)] ? _faces[static_cast<int>(face)] : _faces[0];
  std::vector<DisplayObjectPtr> list = shown ? std::vector<DisplayObjectPtr>{shown} : std::vector<DisplayObjectPtr>{};
  if (list != _shown) {
    _shown = std::move(list);
    changed();
  }
}

void SimpleButton::onPointer(Event& event) {
  if (!_enabled || event.target() != this) return;
  const std::string& type = event.type();
  if (type == MouseEvent::MOUSE_OVER) _over = true;
  if (type == MouseEvent::MOUSE_OUT) _over = false;
  if (type == MouseEvent::MOUSE_DOWN) _pressed = true;
  if (type == MouseEvent::MOUSE_UP) _pressed = false;
  // A press outlasts leaving the button: down, out, then over again shows Down, Up, Down.
  show(_over ? (_pressed ? Face::Down : Face::Over) : Face::Up);
}

}  // namespace vt
