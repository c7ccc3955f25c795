// The captions the game draws on its button pictures, with the faces, sizes and offsets it uses.
#include "NamePattern.h"
#include "WrittenCaption.h"

namespace vt::media {
namespace {

// The slot screen's caption record is "Arial" in bold, the help hub's "Arial Black".
constexpr CaptionFace ARIAL_BOLD{"Arial", "Liberation Sans Bold"};
constexpr CaptionFace ARIAL_BLACK{"Arial Black", "DejaVu Sans Bold"};

constexpr WrittenCaption CAPTIONS[] = {
    {"MainSlots", "GambleButton", "Gamble", ARIAL_BOLD, 19, 33, "at (852,69); the font record's 19 px, offset 33"},
    {"MainSlots", "altGambleButton", "Gamble", ARIAL_BOLD, 19, 33, "the gamble-off face of the same button"},
    {"MainSlots", "HelpButton", "MAP / HELP", ARIAL_BOLD, 12, 36, "at (22,490), offset 36"},
    {"MainSlots", "altHelpButton", "MAP / HELP", ARIAL_BOLD, 12, 36, "pressed face"},
    {"MainSlots", "AutoPlayBtn", "AUTO PLAY", ARIAL_BOLD, 12, 36, "at (855,489), offset 36"},
    {"MainSlots", "AutoPlayOn", "AUTO PLAY", ARIAL_BOLD, 10, 36, "shown while autoplay runs, at 10 px"},
    {"MainSlots", "altAutoPlayBtn", "AUTO PLAY", ARIAL_BOLD, 12, 36, "pressed face"},
    {"MainSlots", "InternetBtn", "More Games", ARIAL_BOLD, 16, 1, "at (68,7), offset 1"},
    {"MainSlots", "altInternetBtn", "More Games", ARIAL_BOLD, 16, 1, "pressed face"},
    {"SubSimpleScreen13", "Button2*", "MORE HELP", ARIAL_BLACK, 12, 36, "at (22,490), offset 36, both faces"},
};

}  // namespace

std::span<const WrittenCaption> writtenCaptions() { return CAPTIONS; }

const WrittenCaption* findWrittenCaption(std::string_view game, std::string_view file) {
  for (const WrittenCaption& caption : CAPTIONS)
    if (caption.game == game && matchesPattern(caption.pattern, file)) return &caption;
  return nullptr;
}

}  // namespace vt::media
