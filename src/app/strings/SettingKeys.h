#pragma once
#include <optional>
#include <string>

namespace vt {

// The settings held in the string table.
namespace SettingKeys {
inline const std::string REQUIRED_FONT = "REQUIRED_FONT";
inline const std::string REQUIRED_FONT_MIN_SIZE = "REQUIRED_FONT_MIN_SIZE";
inline const std::string REQUIRED_FONT_EMBED = "REQUIRED_FONT_EMBED";
// The redirection value that silences a sound.
inline const std::string DO_NOT_PLAY = "DoNotPlay";

// The redirection of one asset (setting "<game>_<asset>"): another game and asset name, or
// "DoNotPlay". Asset names become media file names, so a value holding anything but letters,
// digits, "_" and "-" is refused (logged) and reads as no redirection.
std::optional<std::string> assetRedirection(const std::string& game, const std::string& asset);
}  // namespace SettingKeys

}  // namespace vt
