#include "core/languages/FontRegistry.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace vt {
namespace {

namespace fs = std::filesystem;

// The family and weight of the face fontconfig picks for a pattern such as "_Face_:bold".
std::string matchFace(const std::string& family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  FcChar8* name = nullptr;
  int weight = 0;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) file = reinterpret_cast<char*>(name);
  if (match && FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch && weight >= FC_WEIGHT_BOLD)
    file += " bold";
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

TEST(FontRegistry, ARegisteredFileAnswersItsFamilyName) {
  char pattern[] = "/tmp/vt-fonts-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string copy = std::string(pattern) + "/KitFace_normal_bold_latin.ttf";
  fs::copy_file("/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf", copy);
  ASSERT_TRUE(FontRegistry::registerFont("_KitFace_", copy));
  // The family answers with the face of the registered file, in the weight the text asks for.
  EXPECT_EQ(matchFace("_KitFace_:bold"), "Liberation Mono bold");
  EXPECT_NE(matchFace("_NeverRegistered_:bold"), "Liberation Mono bold");

  const std::string notAFont = std::string(pattern) + "/empty.ttf";
  std::FILE* f = std::fopen(notAFont.c_str(), "w");
  std::fclose(f);
  EXPECT_FALSE(FontRegistry::registerFont("_Empty_", notAFont));
  fs::remove_all(pattern);
}

}  // namespace
}  // namespace vt
