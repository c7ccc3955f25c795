#pragma once
#include <functional>
#include <set>
#include <string>

namespace vt {

// An asset redirection read from the settings of the string table: the key is the game, an
// underscore and the asset name ("MainSlots_Background"); the value names the replacement the same
// way ("Common_GameLevelBackgrounds3", split at its first underscore) or is "DoNotPlay", which
// silences a sound. A redirect is followed once. The settings come from a file next to the game, so
// a value is checked when it is read: a target that is not an asset of the same kind in the store
// is refused with a log line and the asset is used as asked; a value is never made into a path.
struct Redirect {
  enum class Kind {
    None,       // no setting: use the asset as asked
    Target,     // use `game`:`name` instead
    Silenced,   // "DoNotPlay"
    Malformed,  // a value without an underscore
    Refused,    // a target the store does not hold
  };
  Kind kind = Kind::None;
  std::string game;
  std::string name;
  std::string value;  // the setting as read
};

class AssetRedirect {
 public:
  static inline const std::string DO_NOT_PLAY = "DoNotPlay";
  using Exists = std::function<bool(const std::string& game, const std::string& name)>;

  AssetRedirect() = delete;

  // The redirect of `game`:`name`; `exists` tells whether a target is in the table of the kind asked.
  // Only a sound can be silenced: for a picture, "DoNotPlay" and a value without an underscore are
  // refused like a missing target. For a sound, a value without an underscore comes back Malformed.
  static Redirect read(const std::string& game, const std::string& name, bool sound, const Exists& exists);

 private:
  static void logOnce(const std::string& line);
  static inline std::set<std::string> _logged;
};

}  // namespace vt
