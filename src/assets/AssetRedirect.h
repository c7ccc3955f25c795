#pragma once
#include <string>

namespace vt {

// An asset redirection read from the settings of the string table: the key is the game, an
// underscore and the asset name ("MainSlots_Background"); the value names the replacement the same
// way ("Common_GameLevelBackgrounds3", split at its first underscore) or is "DoNotPlay", which
// silences a sound. A redirect is followed once. A value is only ever looked up in the store's own
// tables, never made into a path.
struct Redirect {
  enum class Kind {
    None,       // no setting: use the asset as asked
    Target,     // use `game`:`name` instead
    Silenced,   // "DoNotPlay"
    Malformed,  // a value without an underscore
  };
  Kind kind = Kind::None;
  // What a fetch looks up: the target, or for a value without an underscore (silencing included)
  // an empty game and the whole value as the name, which no store holds.
  std::string game;
  std::string name;
  std::string value;  // the setting as read
};

class AssetRedirect {
 public:
  static inline const std::string DO_NOT_PLAY = "DoNotPlay";

  AssetRedirect() = delete;

  static Redirect read(const std::string& game, const std::string& name);
  // Where a redirect of game:name came from, for a message about it: the setting, its value and
  // the translation file that holds it.
  static std::string origin(const std::string& game, const std::string& name, const Redirect& redirect);
};

}  // namespace vt
