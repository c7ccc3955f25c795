// The application's asset tables: every picture, sound and clip by game and name, with the format
// of the file it is built from. A row with a number range stands for a numbered series.
#include "assets/AssetManifest.h"

namespace vt {
namespace {

constexpr MediaFormat PNG = MediaFormat::Png;
constexpr MediaFormat JPG = MediaFormat::Jpeg;
constexpr MediaFormat MP3 = MediaFormat::Mp3;
constexpr MediaFormat CLIP = MediaFormat::Clip;

constexpr const char* GAME_KEYS[] = {
    "MainSlots",        "SubSplashScreen2", "SubAdvancedPick2",  "SubAdvancedPick3",  "SubSimpleScreen4",
    "SubSimpleScreen5", "SubSimpleScreen6", "SubSimpleScreen7",  "SubSimpleScreen8",  "SubSimpleScreen9",
    "SubPlaceHolder12", "SubSimpleScreen13", "SubSimpleScreen14", "SubSimpleScreen15", "Common",
};

// The help pages 4 to 9 share one layout; only their third overlay and their JPEG pictures differ.
#define HELP_PAGE(game, overlay1, thirdOverlay, thirdFormat)                              \
  {game, "Background", JPG}, {game, "Button", PNG, 0, 2, "_Up"}, {game, "Button", PNG, 0, 2, "_Down"}, \
      {game, "Overlay0", PNG}, {game, "Overlay1", overlay1}, {game, thirdOverlay, thirdFormat},          \
      {game, "ClickSound", MP3}

constexpr ManifestRow CATALOGUE[] = {
    // The slot game: screen, reels and pay lines.
    {"MainSlots", "Background", PNG},
    {"MainSlots", "Frame", PNG},
    {"MainSlots", "Symbols", PNG, -1, -1, "", "allSymbols"},
    {"MainSlots", "Line", PNG, 1, 18},
    // Buttons: the normal picture and its pressed "alt" picture.
    {"MainSlots", "spin", PNG}, {"MainSlots", "altSpin", PNG},
    {"MainSlots", "InternetBtn", PNG}, {"MainSlots", "altInternetBtn", PNG},
    {"MainSlots", "LinesBtn", PNG}, {"MainSlots", "altLinesBtn", PNG},
    {"MainSlots", "SoundButton", PNG}, {"MainSlots", "altSoundButton", PNG},
    {"MainSlots", "GambleButton", PNG}, {"MainSlots", "altGambleButton", PNG},
    {"MainSlots", "FreeBonusButton", PNG}, {"MainSlots", "altFreeBonusButton", PNG},
    {"MainSlots", "StakeBtn", PNG}, {"MainSlots", "altStakeBtn", PNG},
    {"MainSlots", "StakeDownButton", PNG}, {"MainSlots", "altStakeDownButton", PNG},
    {"MainSlots", "MaxBetBtn", PNG}, {"MainSlots", "altMaxBetBtn", PNG},
    {"MainSlots", "HelpButton", PNG}, {"MainSlots", "altHelpButton", PNG},
    {"MainSlots", "AutoPlayBtn", PNG}, {"MainSlots", "AutoPlayOn", PNG}, {"MainSlots", "altAutoPlayBtn", PNG},
    // Meter windows.
    {"MainSlots", "GameLevelWindow", PNG}, {"MainSlots", "CreditWindow", PNG},
    {"MainSlots", "FreeSpinMessageWindow", PNG}, {"MainSlots", "LineWindow", PNG},
    {"MainSlots", "WinWindow", PNG}, {"MainSlots", "FixedWinWindow", PNG},
    {"MainSlots", "ProgressiveWindow", PNG}, {"MainSlots", "BetPerLine", PNG},
    {"MainSlots", "TotalBetWindow", PNG}, {"MainSlots", "AutoPlayWindow", PNG},
    // Foreground effect slots with a still picture.
    {"MainSlots", "Foreground", PNG, 0, 4}, {"MainSlots", "Foreground8", PNG},
    {"MainSlots", "Foreground", PNG, 10, 13}, {"MainSlots", "Foreground18", JPG},
    {"MainSlots", "Foreground19", PNG}, {"MainSlots", "Foreground", PNG, 21, 27},
    {"MainSlots", "Foreground", PNG, 30, 34}, {"MainSlots", "Foreground36", PNG},
    {"MainSlots", "Foreground", PNG, 40, 41}, {"MainSlots", "Foreground", PNG, 43, 46},
    {"MainSlots", "Foreground", PNG, 51, 53},
    // Slots 5, 6 and 7 show one picture per reel cell: fifteen names for one file each.
    {"MainSlots", "Foreground5-", PNG, 0, 14, "", "Foreground5"},
    {"MainSlots", "Foreground6-", PNG, 0, 14, "", "Foreground6"},
    {"MainSlots", "Foreground7-", PNG, 0, 14, "", "Foreground7"},
    {"MainSlots", "BackDrops", PNG, 0, 4},
    // Foreground slots whose visual is an animated clip.
    {"MainSlots", "Foreground14", CLIP}, {"MainSlots", "Foreground35", CLIP},
    {"MainSlots", "Foreground42", CLIP}, {"MainSlots", "Foreground50", CLIP},
    // Sounds: general, effect slots, reel symbols.
    {"MainSlots", "SpinSound", MP3, 0, 3}, {"MainSlots", "LastSpinSound", MP3},
    {"MainSlots", "ReelStopSound", MP3}, {"MainSlots", "ButtonSound", MP3},
    {"MainSlots", "WinSound", MP3}, {"MainSlots", "CashSound", MP3},
    {"MainSlots", "ForeSound1", MP3}, {"MainSlots", "ForeSound", MP3, 5, 7},
    {"MainSlots", "ForeSound", MP3, 12, 13}, {"MainSlots", "ForeSound", MP3, 15, 16},
    {"MainSlots", "ForeSound18", MP3}, {"MainSlots", "ForeSound22", MP3},
    {"MainSlots", "ForeSound", MP3, 26, 27}, {"MainSlots", "ForeSound30", MP3},
    {"MainSlots", "ForeSound40", MP3}, {"MainSlots", "ForeSound50", MP3},
    {"MainSlots", "SymbolSound", MP3, 0, 9},

    // The 'ZUV OVOD URO' pick bonus.
    {"SubAdvancedPick2", "IdleImage", PNG, 0, 3}, {"SubAdvancedPick2", "SelectedImage", PNG, 0, 3},
    {"SubAdvancedPick2", "WinImage", PNG, 0, 3}, {"SubAdvancedPick2", "LoseImage", JPG, 0, 3},
    {"SubAdvancedPick2", "Background", PNG}, {"SubAdvancedPick2", "RevealBtn", PNG},
    {"SubAdvancedPick2", "altRevealBtn", PNG}, {"SubAdvancedPick2", "FinalWinWindow", PNG},
    {"SubAdvancedPick2", "WinningsWindow", PNG}, {"SubAdvancedPick2", "PicksLeft", PNG},
    {"SubAdvancedPick2", "PickCaptionGraphic", PNG},
    {"SubAdvancedPick2", "BackDrops", PNG, 0, 1}, {"SubAdvancedPick2", "BackDrops", PNG, 4, 5},
    {"SubAdvancedPick2", "BackDrops6", JPG}, {"SubAdvancedPick2", "Foreground", PNG, 0, 12},
    {"SubAdvancedPick2", "LoseSound", MP3}, {"SubAdvancedPick2", "WinSound", MP3},
    {"SubAdvancedPick2", "BackgroundMusic", MP3}, {"SubAdvancedPick2", "BonusWinSound", MP3},
    {"SubAdvancedPick2", "BackSound4", MP3}, {"SubAdvancedPick2", "BackSound6", MP3},
    {"SubAdvancedPick2", "ForeSound3", MP3},

    // The 'DOUBLE OR NOTHING' gamble.
    {"SubAdvancedPick3", "IdleImage", PNG, 0, 3}, {"SubAdvancedPick3", "WinImage", PNG, 0, 3},
    {"SubAdvancedPick3", "LoseImage", PNG, 0, 3}, {"SubAdvancedPick3", "Background", JPG},
    {"SubAdvancedPick3", "CollectWinBtn", PNG}, {"SubAdvancedPick3", "altCollectWinBtn", PNG},
    {"SubAdvancedPick3", "FinalWinWindow", PNG}, {"SubAdvancedPick3", "WinningsWindow", PNG},
    {"SubAdvancedPick3", "BackDrops", PNG, 0, 3}, {"SubAdvancedPick3", "BackDrops5", PNG},
    {"SubAdvancedPick3", "LoseSound", MP3}, {"SubAdvancedPick3", "WinSound", MP3},
    {"SubAdvancedPick3", "BackgroundMusic", MP3}, {"SubAdvancedPick3", "BonusWinSound", MP3},
    {"SubAdvancedPick3", "BackSound1", MP3},

    // The help pages.
    HELP_PAGE("SubSimpleScreen4", JPG, "Overlay11", PNG),
    HELP_PAGE("SubSimpleScreen5", PNG, "Overlay19", PNG),
    HELP_PAGE("SubSimpleScreen6", PNG, "Overlay2", JPG),
    HELP_PAGE("SubSimpleScreen7", JPG, "Overlay2", PNG),
    HELP_PAGE("SubSimpleScreen8", PNG, "Overlay2", JPG),
    HELP_PAGE("SubSimpleScreen9", PNG, "Overlay2", JPG),

    // The help hub.
    {"SubSimpleScreen13", "Background", PNG}, {"SubSimpleScreen13", "Button", PNG, 2, 3, "_Up"},
    {"SubSimpleScreen13", "Button", PNG, 2, 3, "_Down"}, {"SubSimpleScreen13", "InternetBtn", PNG},
    {"SubSimpleScreen13", "altInternetBtn", PNG}, {"SubSimpleScreen13", "CreditsWindow", PNG},
    {"SubSimpleScreen13", "GameLevelWindow", PNG}, {"SubSimpleScreen13", "ScreenSound", MP3},

    // The win-lines page and the story page.
    {"SubSimpleScreen14", "Background", JPG}, {"SubSimpleScreen14", "Overlay", PNG, 0, 2},
    {"SubSimpleScreen14", "Button", PNG, 0, 1, "_Up"}, {"SubSimpleScreen14", "Button", PNG, 0, 1, "_Down"},
    {"SubSimpleScreen15", "Background", JPG}, {"SubSimpleScreen15", "Overlay", PNG, 0, 1},
    {"SubSimpleScreen15", "Overlay5", PNG}, {"SubSimpleScreen15", "Overlay7", JPG},
    {"SubSimpleScreen15", "Button", PNG, 0, 1, "_Up"}, {"SubSimpleScreen15", "Button", PNG, 0, 1, "_Down"},

    // One backdrop per game level.
    {"Common", "GameLevelBackgrounds", JPG, 0, 20},
};

#undef HELP_PAGE

constexpr ManifestRow SUPPORT[] = {
    {"SupportGame", "Coin_Rotate_Angle_00000", PNG},
    {"SupportGame", "levelOverlay", PNG, 1, 20},
    {"SupportGame", "backgroundMap", JPG},
    {"SupportGame", "TinyBadge_960_576", PNG},
    {"SupportGame", "BW_Coin", CLIP},
    {"SupportGame", "arrowClip", CLIP},
    {"SupportGame", "particles", CLIP},
};

}  // namespace

std::span<const ManifestRow> catalogueRows() { return CATALOGUE; }
std::span<const ManifestRow> supportRows() { return SUPPORT; }
std::span<const char* const> catalogueGameKeys() { return GAME_KEYS; }

}  // namespace vt
