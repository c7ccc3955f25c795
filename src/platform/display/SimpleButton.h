#pragma once
#include "platform/display/DisplayObject.h"

namespace vt {

// A button showing one of its faces: up, over (pointer above it), down (pressed while above it). The hit
// face, never drawn, is the area that reacts to the pointer; without one the up face is used.
class SimpleButton : public DisplayObject {
 public:
  enum class Face { Up, Over, Down };

  SimpleButton(DisplayObjectPtr up = nullptr, DisplayObjectPtr over = nullptr, DisplayObjectPtr down = nullptr,
               DisplayObjectPtr hit = nullptr);
  ~SimpleButton() override;

  const DisplayObjectPtr& upState() const { return _faces[0]; }
  const DisplayObjectPtr& overState() const { return _faces[1]; }
  const DisplayObjectPtr& downState() const { return _faces[2]; }
  const DisplayObjectPtr& hitTestState() const { return _hit; }
  void setUpState(DisplayObjectPtr face) { setFace(0, std::move(face)); }
  void setOverState(DisplayObjectPtr face) { setFace(1, std::move(face)); }
  void setDownState(DisplayObjectPtr face) { setFace(2, std::move(face)); }
  void setHitTestState(DisplayObjectPtr face);

  Face face() const { return _face; }
  bool enabled() const { return _enabled; }
  // Virtual so that a button with states of its own can follow its group enabling or disabling it.
  virtual void setEnabled(bool v);

  const std::vector<DisplayObjectPtr>& displayedChildren() const override { return _shown; }
  const std::vector<DisplayObjectPtr>& hitChildren() const override { return _hitList; }
  bool isInteractive() const override { return true; }
  bool childrenMouseEnabled() const override { return false; }

 private:
  void setFace(int index, DisplayObjectPtr face);
  void show(Face face);
  void adopt(const DisplayObjectPtr& face);
  void release(const DisplayObjectPtr& face);
  void onPointer(Event& event);

  DisplayObjectPtr _faces[3];
  DisplayObjectPtr _hit;
  std::vector<DisplayObjectPtr> _shown;
  std::vector<DisplayObjectPtr> _hitList;
  Face _face = Face::Up;
  bool _enabled = true;
  bool _pressed = false;
  bool _over = false;
};

using SimpleButtonPtr = std::shared_ptr<SimpleButton>;

}  // namespace vt
