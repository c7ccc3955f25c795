#include "platform/render/ResumePoints.h"

#include <algorithm>

namespace vt {

ResumePoints::ResumePoints(const DisplayObject* resumeAt, const DisplayObject* keepAt,
                           const std::function<void()>* keep)
    : _resumeAt(resumeAt),
      _keepAt(keep ? keepAt : nullptr),
      _keep(keep),
      _resumeLine(lineOf(resumeAt)),
      _keepLine(lineOf(_keepAt)),
      _skipping(resumeAt != nullptr) {}

std::vector<const DisplayObject*> ResumePoints::lineOf(const DisplayObject* object) {
  std::vector<const DisplayObject*> line;
  for (const DisplayObject* o = object; o; o = o->holder()) line.push_back(o);
  return line;
}

bool ResumePoints::on(const std::vector<const DisplayObject*>& line, const DisplayObject& o) {
  return std::find(line.begin(), line.end(), &o) != line.end();
}

bool ResumePoints::pass(const DisplayObject& o, bool shown) {
  if (_skipping) {
    // Before the resume point everything but the way down to it is drawn already.
    if (!on(_resumeLine, o)) return false;
    if (&o == _resumeAt || !shown) _skipping = false;
  }
  if (_keepAt && !_kept && on(_keepLine, o) && (&o == _keepAt || !shown)) {
    _kept = !_skipping;  // while skipping the target does not hold what comes before
    if (_kept) (*_keep)();
    _keepAt = nullptr;
  }
  return true;
}

}  // namespace vt
