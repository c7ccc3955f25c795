#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace vt {

// Small shared jobs: scaling sizes from the 800x600 design base to the current design size,
// shuffling lists, copying data, reading the runtime's major version and telling a text's script.
class Utility {
 public:
  static constexpr bool DEBUG_LOG_ENABLED = false;

  Utility() = delete;

  // A size designed for 800x600, scaled to GameBase::GameSize: by the width when it differs from
  // 800, else by the height; a font shrunk by the scale grows by 1.2. Truncated towards zero.
  static std::int32_t calculateNewSize(std::int32_t oldSize, bool isFont = false);

  // Fisher-Yates from the end, with j = floor(r * (i + 1)) from the shared random source.
  template <class T>
  static void shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i-- > 1;) {
      std::size_t j = Random::shared().index(i + 1);
      if (j > i) j = i;  // guards against a source that answers 1
      std::swap(list[i], list[j]);
    }
  }

  // A deep copy of plain data: value types copy everything they hold.
  template <class T>
  static T clone(const T& data) {
    return T(data);
  }

  // The major version of the runtime the game runs on.
  static double getRuntimeVersion();
  // The major version in a text of the form "CODE major,minor,build,internal".
  static double parseRuntimeVersion(const std::string& versionText);

  // Whether any 16-bit unit of the text lies in the script's range.
  static bool isCyrillic(const std::string& text);
  static bool isGreek(const std::string& text);
  static bool isExtended(const std::string& text);
  static bool isChinese(const std::string& text);
};

}  // namespace vt
