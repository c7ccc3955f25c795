#include <gtest/gtest.h>

#include <string>

#include "platform/clip/ClipDescriptor.h"

namespace vt {
namespace {

// A valid descriptor with one member replaced by `member` (a "key": value text), or added.
std::string descriptorWith(const std::string& member = "") {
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
  ASSERT_TRUE(clip.sound);
  EXPECT_EQ(clip.sound->file, "sounds/Coin.ogg");
  EXPECT_EQ(clip.sound->frame, 2);
  ASSERT_EQ(clip.children.size(), 1u);
  const auto& frames = clip.children[0].frames;
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_DOUBLE_EQ(frames[0].y, -2);
  EXPECT_TRUE(frames[1].visible);
  EXPECT_DOUBLE_EQ(frames[1].x, 0);
  EXPECT_FALSE(frames[2].visible);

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
  const std::string child = R"({"name": "a", "image": "a.png", "frames": [{}, {}, {}]})";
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
      {R"({"sheet": "C.png", "frameWidth": 0, "frameHeight": 1, "frameCount": 1, "frameRate": 1})", "must lie in"},
      {R"({"sheet": "C.png", "frameWidth": 1.5, "frameHeight": 1, "frameCount": 1, "frameRate": 1})", "whole number"},
      {R"({"sheet": "C.png", "frameWidth": 1, "frameHeight": 1, "frameCount": 1, "frameRate": 0})", "must lie in"},
      {R"({"sheet": "C.png", "frameWidth": 1, "frameHeight": 1, "frameCount": 99999, "frameRate": 1})", "must lie in"},
      {descriptorWith(R"("sound": {"file": "x.ogg", "frame": 4})"), "must lie in"},
      {descriptorWith(R"("children": [{"name": "a", "image": "a.png", "frames": [{}]}])"), "one placement for each"},
      {descriptorWith(R"("children": [)" + child + ", " + child + "]"), "two children"},
      {descriptorWith(R"("children": [{"name": "a", "image": "a.png", "frames": [{}, {"visible": 1}, {}]}])"),
       "true or false"},
      {descriptorWith(R"("children": {})"), "must be a list"},
      {std::string(ClipDescriptor::MAX_BYTES + 1, ' '), "larger than"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 120));
    try {
      ClipDescriptor::parse(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const ClipFormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

TEST(ClipDescriptor, PathsStayInsideTheFolder) {
  const std::pair<const char*, bool> cases[] = {
      {"a.png", true},   {"sub/a.png", true}, {"..a.png", true},  {"../a.png", false}, {"./a.png", false},
      {"a//b.png", false}, {"a/", false},     {"/a.png", false},  {"a/..", false},     {"", false},
  };
  for (auto [path, inside] : cases) EXPECT_EQ(isPathInsideFolder(path), inside) << path;
}

}  // namespace
}  // namespace vt
