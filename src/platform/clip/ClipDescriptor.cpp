/*
 * Turns descriptor text into a checked ClipDescriptor or throws ClipFormatError. The text is
 * parsed into a tree of values, and each object in it is read through a Members, which holds the
 * checks for names, types and ranges. The frame count is read before the sound and the children,
 * because both are checked against it. Reading stops at the first objection, so no partly filled
 * descriptor is returned.
 */
#include "platform/clip/ClipDescriptor.h"

#include <charconv>
#include <cmath>
#include <set>

#include "platform/clip/Json.h"

namespace vt {

namespace {

// Being noreturn, it lets the checks below go straight on to use the value they have just tested.
[[noreturn]] void refuse(const std::string& what) { throw ClipFormatError("clip: " + what); }

// A limit as it is written: 1 and 10000 as whole numbers, 0.01 as it stands, never an exponent.
std::string written(double value) {
  char text[400];
  // to_chars writes no terminating zero, so the returned end sets the length. The largest double
  // has 309 digits in this form, which fits the buffer.
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

// Reads one JSON object, refusing members that are not in its list.
class Members {
 public:
  // Keeps a pointer to the value, not a copy, so the parsed tree must outlive the reader. The
  // allowed names are needed only during construction.
  Members(const JsonValue& value, std::string where, std::set<std::string_view> allowed) : _where(std::move(where)) {
    if (value.kind() != JsonValue::Kind::Object) refuse(_where + " must be an object");
    _object = &value;
    for (const auto& [key, member] : value.asObject()) {
      // A misspelt optional member is thus reported instead of silently leaving its default in
      // force.
      if (!allowed.contains(key)) refuse(_where + " has an unknown member \"" + key + "\"");
    }
  }

  const JsonValue* optional(std::string_view key) const { return _object->find(key); }

  const JsonValue& required(std::string_view key) const {
    const JsonValue* value = optional(key);
    if (!value) refuse(_where + " lacks \"" + std::string(key) + "\"");
    return *value;
  }

  // The sheet, the sound file and the child images are all read through here, so each of these
  // names has passed isPathInsideFolder.
  std::string fileName(std::string_view key) const {
    const std::string name = string(required(key), key);
    if (!isPathInsideFolder(name)) refuse(_where + " names \"" + name + "\" outside the clip's folder");
    return name;
  }

  std::string string(const JsonValue& value, std::string_view key) const {
    if (value.kind() != JsonValue::Kind::String) refuse(label(key) + " must be a string");
    return value.asString();
  }

  int integer(const JsonValue& value, std::string_view key, int low, int high) const {
    // The range is checked first, so the cast below cannot overflow: 3e10 is refused here, 2.5 by
    // the floor test, and 4.0 is accepted as 4.
    const double number = this->number(value, key, low, high);
    if (number != std::floor(number)) refuse(label(key) + " must be a whole number");
    return static_cast<int>(number);
  }

  double number(const JsonValue& value, std::string_view key, double low, double high) const {
    if (value.kind() != JsonValue::Kind::Number) refuse(label(key) + " must be a number");
    const double number = value.asNumber();
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // refused as well.
    if (!(number >= low && number <= high)) {
      refuse(label(key) + " must lie in " + written(low) + ".." + written(high));
    }
    return number;
  }

  bool boolean(const JsonValue& value, std::string_view key) const {
    if (value.kind() != JsonValue::Kind::Bool) refuse(label(key) + " must be true or false");
    return value.asBool();
  }

  const std::string& where() const { return _where; }

 private:
  std::string label(std::string_view key) const { return _where + " \"" + std::string(key) + "\""; }

  const JsonValue* _object = nullptr;
  std::string _where;
};

// Bounds both axes in both directions: -1000000 to 1000000.
constexpr double MAX_OFFSET = 1e6;

// Every member is optional, so an empty object is a valid placement with ClipPlacement's own
// defaults.
ClipPlacement readPlacement(const JsonValue& value, const std::string& where) {
  const Members m(value, where, {"x", "y", "visible"});
  ClipPlacement placement;
  if (auto* x = m.optional("x")) placement.x = m.number(*x, "x", -MAX_OFFSET, MAX_OFFSET);
  if (auto* y = m.optional("y")) placement.y = m.number(*y, "y", -MAX_OFFSET, MAX_OFFSET);
  if (auto* visible = m.optional("visible")) placement.visible = m.boolean(*visible, "visible");
  return placement;
}

ClipChildTrack readChild(const JsonValue& value, const std::string& where, int frameCount) {
  const Members m(value, where, {"name", "image", "frames"});
  ClipChildTrack child;
  child.name = m.string(m.required("name"), "name");
  if (child.name.empty()) refuse(where + " has an empty name");
  child.image = m.fileName("image");
  const JsonValue& frames = m.required("frames");
  // The kind is tested first, so asArray is reached only for a list. The count must match exactly,
  // as Clip looks placements up by frame number without a check of its own: for 3 frames, lists of
  // 2 and of 4 are both refused.
  if (frames.kind() != JsonValue::Kind::Array || frames.asArray().size() != static_cast<std::size_t>(frameCount)) {
    refuse(where + " \"frames\" must list one placement for each of the " + std::to_string(frameCount) + " frames");
  }
  for (std::size_t i = 0; i < frames.asArray().size(); ++i) {
    // Messages number the frames from 1, as the clip does.
    child.frames.push_back(readPlacement(frames.asArray()[i], where + " frame " + std::to_string(i + 1)));
  }
  return child;
}

}  // namespace

// Judges the text alone, part by part, without asking the file system. "a/b.png" is split into "a"
// and "b.png" and accepted; "/a", "a/../b" and "./a" are refused.
bool isPathInsideFolder(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  // A backslash separates folders on some platforms, and a zero byte would end the name early in C
  // file calls.
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // An empty part comes from a doubled or trailing slash, as in "a//b" or "a/".
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

ClipDescriptor ClipDescriptor::parse(std::string_view json) {
  // Tested before parsing, so the parser never works on an oversized text.
  if (json.size() > MAX_BYTES) refuse("the descriptor is larger than " + std::to_string(MAX_BYTES) + " bytes");
  JsonValue root;
  try {
    root = parseJson(json);
  } catch (const JsonError& error) {
    // Rethrown as the descriptor's own error type, so a caller handles bad JSON and bad content
    // alike.
    refuse(error.what());
  }
  const Members m(root, "the descriptor",
                  {"sheet", "frameWidth", "frameHeight", "frameCount", "frameRate", "columns", "sound", "children"});
  ClipDescriptor clip;
  clip.sheet = m.fileName("sheet");
  clip.frameWidth = m.integer(m.required("frameWidth"), "frameWidth", 1, MAX_FRAME_SIZE);
  clip.frameHeight = m.integer(m.required("frameHeight"), "frameHeight", 1, MAX_FRAME_SIZE);
  clip.frameCount = m.integer(m.required("frameCount"), "frameCount", 1, MAX_FRAMES);
  clip.frameRate = m.number(m.required("frameRate"), "frameRate", 0.01, MAX_FRAME_RATE);
  // When left out, the value stays unset and Clip works the columns out from the sheet's width.
  if (auto* columns = m.optional("columns")) clip.columns = m.integer(*columns, "columns", 1, MAX_FRAMES);
  if (auto* sound = m.optional("sound")) {
    const Members s(*sound, "the sound", {"file", "frame"});
    // The sound starts on frame 1 unless the descriptor names another.
    ClipSoundCue cue{s.fileName("file"), 1};
    // Clip starts the sound when the current frame equals this number, so one beyond the last
    // frame would never be reached.
    if (auto* frame = s.optional("frame")) cue.frame = s.integer(*frame, "frame", 1, clip.frameCount);
    clip.sound = cue;
  }
  if (auto* children = m.optional("children")) {
    if (children->kind() != JsonValue::Kind::Array) refuse("\"children\" must be a list");
    // The count is checked before the first child is read, which bounds the work done below.
    if (const std::size_t count = children->asArray().size(); count > MAX_CHILDREN)
      refuse("the descriptor has " + std::to_string(count) + " children, more than the " +
             std::to_string(MAX_CHILDREN) + " a clip may have");
    std::set<std::string> names;
    for (const auto& child : children->asArray()) {
      auto track = readChild(child, "child " + std::to_string(clip.children.size() + 1), clip.frameCount);
      // insert reports false for a name already in the set. Names are compared exactly, so "Reel"
      // and "reel" may stand side by side.
      if (!names.insert(track.name).second) refuse("two children are named \"" + track.name + "\"");
      clip.children.push_back(std::move(track));
    }
  }
  return clip;
}

}  // namespace vt
