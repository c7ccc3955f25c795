#pragma once
#include <functional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace vt {

// Follows a drawing of a tree in order for a repaint over kept pixels. Until the drawing reaches
// `resumeAt`, nothing is drawn: the target holds those pixels already. When it reaches `keepAt`,
// `keep` is called, with the target holding everything drawn before that object. Either point is
// reached where the object would be drawn, or where an ancestor of it is left out (hidden, or outside
// the repainted part). Both must be objects drawn straight onto the target; the caller finds out
// from resumed() and kept() whether they were.
class ResumePoints {
 public:
  ResumePoints(const DisplayObject* resumeAt, const DisplayObject* keepAt, const std::function<void()>* keep);

  // At each object the drawing comes to, with whether it is to be drawn at all; false when it is
  // before the resume point.
  bool pass(const DisplayObject& object, bool shown);
  // Whether an object's own content (not its children) is before the resume point.
  bool skipping() const { return _skipping; }

  bool resumed() const { return !_skipping; }
  bool kept() const { return _kept; }

 private:
  // The object and its ancestors up to the root.
  static std::vector<const DisplayObject*> lineOf(const DisplayObject* object);
  static bool on(const std::vector<const DisplayObject*>& line, const DisplayObject& o);

  const DisplayObject* _resumeAt;
  const DisplayObject* _keepAt;
  const std::function<void()>* _keep;
  std::vector<const DisplayObject*> _resumeLine, _keepLine;
  bool _skipping;
  bool _kept = false;
};

}  // namespace vt
