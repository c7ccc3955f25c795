/*
 * Feeds descriptor texts straight to ClipDescriptor::parse, without any clip files on disk, and
 * checks either the fields that come back or the ClipFormatError that ends the call. Many texts
 * grow from one small valid descriptor, so what they test is the member added to it. Refusals are
 * matched by a fragment of their message, which ties a row to the rule it breaks and not just to
 * some failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "clip/ChildrenClip.h"
#include "platform/clip/ClipDescriptor.h"

namespace vt {
namespace {

// A valid descriptor with one member replaced by `member` (a "key": value text), or added.
std::string descriptorWith(const std::string& member = "") {
  // The object is left open here and closed on return, so `member` can follow a comma. Texts that
  // need another sheet or frame size are written out in full by the tests. The three frames decide
  // what added members must hold: three placements for a child, a sound frame in 1..3.
  std::string text = R"({"sheet": "Coin.png", "frameWidth": 10, "frameHeight": 8, "frameCount": 3, "frameRate": 12)";
  if (!member.empty()) text += ", " + member;
  return text + "}";
}

TEST(ClipDescriptor, ReadsAFullDescriptor) {
  const auto clip = ClipDescriptor::parse(descriptorWith(
      R"("columns": 2, "sound": {"file": "sounds/Coin.ogg", "frame": 2},
         "children": [{"name": "shine", "image": "Coin-shine.png",
                       "frames": [{"x": 1, "y": -2}, {}, {"x": 3.5, "visible": false}]}])"));
  EXPECT_EQ(clip.sheet, "Coin.png");
  EXPECT_EQ(clip.frameWidth, 10);
  EXPECT_EQ(clip.frameHeight, 8);
  EXPECT_EQ(clip.frameCount, 3);
  EXPECT_DOUBLE_EQ(clip.frameRate, 12);
  EXPECT_EQ(clip.columns, 2);
  // Fatal when absent, as the lines below reach through the optional value.
  ASSERT_TRUE(clip.sound);
  EXPECT_EQ(clip.sound->file, "sounds/Coin.ogg");
  EXPECT_EQ(clip.sound->frame, 2);
  ASSERT_EQ(clip.children.size(), 1u);
  const auto& frames = clip.children[0].frames;
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_DOUBLE_EQ(frames[0].y, -2);
  // An empty placement takes the defaults: visible, at 0.
  EXPECT_TRUE(frames[1].visible);
  EXPECT_DOUBLE_EQ(frames[1].x, 0);
  EXPECT_FALSE(frames[2].visible);

  // The optional members may be left out, and then read as absent or empty rather than as an
  // error.
  const auto plain = ClipDescriptor::parse(descriptorWith());
  EXPECT_FALSE(plain.columns);
  EXPECT_FALSE(plain.sound);
  EXPECT_TRUE(plain.children.empty());
}

TEST(ClipDescriptor, RefusesBrokenAndEscapingDescriptors) {
  struct Case {
    std::string text;
    std::string reason;  // a part of the message
  };
  // Valid alone, with a placement for each of the three frames, so a list holding it twice can
  // fail only for the repeated name. Children may share a picture.
  const std::string child = R"({"name": "a", "image": "a.png", "frames": [{}, {}, {}]})";
  // A text breaks one rule where it can, since a second fault could be the one reported. The
  // limits are probed just outside: sound frame 4 of 3 frames, 65 children where 64 may stand. The
  // last text is all spaces and so not JSON either; that it must fail with "larger than" shows the
  // size is checked before the text is parsed.
  const Case cases[] = {
      {"not json", "JSON"},
      {"[]", "must be an object"},
      {R"({"sheet": "Coin.png"})", "lacks \"frameWidth\""},
      {descriptorWith(R"("script": "go")"), "unknown member \"script\""},
      {R"({"sheet": "../Coin.png", "frameWidth": 1, "frameHeight": 1, "frameCount": 1, "frameRate": 1})", "outside"},
      {R"({"sheet": "/etc/Coin.png", "frameWidth": 1, "frameHeight": 1, "frameCount": 1, "frameRate": 1})", "outside"},
      {R"({"sheet": "a/../../Coin.png", "frameWidth": 1, "frameHeight": 1, "frameCount": 1, "frameRate": 1})", "outside"},
      {R"({"sheet": "a\\Coin.png", "frameWidth": 1, "frameHeight": 1, "frameCount": 1, "frameRate": 1})", "outside"},
      {R"({"sheet": "", "frameWidth": 1, "frameHeight": 1, "frameCount": 1, "frameRate": 1})", "outside"},
      {R"({"sheet": 5, "frameWidth": 1, "frameHeight": 1, "frameCount": 1, "frameRate": 1})", "must be a string"},
      {descriptorWith(R"("sound": {"file": "../../x.ogg"})"), "outside"},
      {descriptorWith(R"("children": [{"name": "a", "image": "/tmp/a.png", "frames": [{}, {}, {}]}])"), "outside"},
      // Ranges are told as they are written: whole limits as whole numbers.
      {R"({"sheet": "C.png", "frameWidth": 0, "frameHeight": 1, "frameCount": 1, "frameRate": 1})",
       "the descriptor \"frameWidth\" must lie in 1..4096"},
      {R"({"sheet": "C.png", "frameWidth": 1.5, "frameHeight": 1, "frameCount": 1, "frameRate": 1})", "whole number"},
      {R"({"sheet": "C.png", "frameWidth": 1, "frameHeight": 1, "frameCount": 1, "frameRate": 0})",
       "\"frameRate\" must lie in 0.01..120"},
      {R"({"sheet": "C.png", "frameWidth": 1, "frameHeight": 1, "frameCount": 99999, "frameRate": 1})",
       "\"frameCount\" must lie in 1..10000"},
      {descriptorWith(R"("sound": {"file": "x.ogg", "frame": 4})"), "the sound \"frame\" must lie in 1..3"},
      {descriptorWith(R"("children": [{"name": "a", "image": "a.png", "frames": [{"x": 2e6}, {}, {}]}])"),
       "child 1 frame 1 \"x\" must lie in -1000000..1000000"},
      {test::childrenClip("C.png", 1, 1, 1, std::vector<std::string>(65, "a.png")),
       "the descriptor has 65 children, more than the 64 a clip may have"},
      {descriptorWith(R"("children": [{"name": "a", "image": "a.png", "frames": [{}]}])"), "one placement for each"},
      {descriptorWith(R"("children": [)" + child + ", " + child + "]"), "two children"},
      {descriptorWith(R"("children": [{"name": "a", "image": "a.png", "frames": [{}, {"visible": 1}, {}]}])"),
       "true or false"},
      {descriptorWith(R"("children": {})"), "must be a list"},
      {std::string(ClipDescriptor::MAX_BYTES + 1, ' '), "larger than"},
  };
  for (const auto& c : cases) {
    // Cuts the trace short, since the oversized text would otherwise fill the log.
    SCOPED_TRACE(c.text.substr(0, 120));
    try {
      ClipDescriptor::parse(c.text);
      // Reached only when parse returned. The failure is not fatal, so the rows after it still
      // run.
      ADD_FAILURE() << "accepted";
    } catch (const ClipFormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
  // The other side of the limit: exactly the most children are accepted. childrenClip numbers
  // their names, so they do not clash although they share a picture.
  const auto most =
      test::childrenClip("C.png", 1, 1, 1, std::vector<std::string>(ClipDescriptor::MAX_CHILDREN, "a.png"));
  EXPECT_EQ(ClipDescriptor::parse(most).children.size(), ClipDescriptor::MAX_CHILDREN);
}

TEST(ClipDescriptor, PathsStayInsideTheFolder) {
  // Paths are judged by whole segments: "..a.png" is an ordinary name, while a segment that is
  // "..", "." or empty refuses the path. "a/.." is refused even though it would lead back to the
  // folder itself.
  const std::pair<const char*, bool> cases[] = {
      {"a.png", true},   {"sub/a.png", true}, {"..a.png", true},  {"../a.png", false}, {"./a.png", false},
      {"a//b.png", false}, {"a/", false},     {"/a.png", false},  {"a/..", false},     {"", false},
  };
  for (auto [path, inside] : cases) EXPECT_EQ(isPathInsideFolder(path), inside) << path;
}

}  // namespace
}  // namespace vt
