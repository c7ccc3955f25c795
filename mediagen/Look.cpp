/*
 * Finds how a generated picture is to be drawn and which function draws it. The file name of a
 * picture goes with its game through findLook, which walks the table of lookRows from the top and
 * hands back the first row that fits; the Look in that row then goes to painterFor, which turns it
 * into a painter by position in a constant array. drawsCaptionText reads a row found this way and
 * tells real words from keywords. Nothing here changes state, but the result depends on two
 * orders: that of the table's rows and that of the Look enumeration.
 */
#include "Look.h"
#include "NamePattern.h"

#include <stdexcept>
#include <initializer_list>
#include <string_view>

namespace vt::media {

// Declared here rather than in a header, and outside the unnamed namespace, so that they link to
// the definitions in the painters' own source files, such as paintFigure and paintDiagram in
// FigurePainters.cpp. Name, namespace and parameters must match the definition exactly; a mismatch
// shows up only when linking.
void paintScene(Canvas&, const PaintJob&);
void paintLevelSky(Canvas&, const PaintJob&);
void paintSlotScreen(Canvas&, const PaintJob&);
void paintReelFrame(Canvas&, const PaintJob&);
void paintSymbolStrip(Canvas&, const PaintJob&);
void paintPayLine(Canvas&, const PaintJob&);
void paintButton(Canvas&, const PaintJob&);
void paintMeter(Canvas&, const PaintJob&);
void paintLevelMeter(Canvas&, const PaintJob&);
void paintPanel(Canvas&, const PaintJob&);
void paintBurst(Canvas&, const PaintJob&);
void paintGlow(Canvas&, const PaintJob&);
void paintCarrier(Canvas&, const PaintJob&);
void paintBlank(Canvas&, const PaintJob&);
void paintCellGlow(Canvas&, const PaintJob&);
void paintFigure(Canvas&, const PaintJob&);
void paintCard(Canvas&, const PaintJob&);
void paintCoin(Canvas&, const PaintJob&);
void paintBadge(Canvas&, const PaintJob&);
void paintWorldMap(Canvas&, const PaintJob&);
void paintCityMark(Canvas&, const PaintJob&);
void paintDiagram(Canvas&, const PaintJob&);
void paintClipFrame(Canvas&, const PaintJob&);
void paintPlate(Canvas&, const PaintJob&);
void paintBanner(Canvas&, const PaintJob&);
void paintJourneyCard(Canvas&, const PaintJob&);
void paintLamp(Canvas&, const PaintJob&);

namespace {


// Painters in the order of the Look enumeration.
constexpr Painter PAINTERS[] = {
    paintScene,  paintLevelSky, paintSlotScreen, paintReelFrame, paintSymbolStrip, paintPayLine,  paintButton,
    paintMeter,  paintLevelMeter, paintPanel,   paintBurst,     paintGlow,        paintCarrier,  paintBlank,
    paintCellGlow, paintFigure,   paintCard,    paintCoin,      paintBadge,       paintWorldMap, paintCityMark,
    paintDiagram, paintClipFrame, paintPlate, paintBanner, paintJourneyCard, paintLamp,
};
// Compares counts only, and takes Lamp as the last look. Two painters swapped in the array would
// still compile, as they share one type, and would draw each other's pictures. A look added to the
// enumeration belongs before Lamp, or this line must name the new last one.
static_assert(std::size(PAINTERS) == static_cast<std::size_t>(Look::Lamp) + 1);

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run and callers
// may keep it, as PaintJob does.
const LookRow& findLook(const std::string& game, const std::string& file) {
  for (const LookRow& row : lookRows()) {
    // A row must fit both the game and the file name, and the search ends at the first that does,
    // so a later, closer match is not considered. The "*" is wrapped in a string_view because
    // comparing two plain char pointers would compare addresses, not text.
    if ((std::string_view(row.game) == "*" || row.game == game) && matchesPattern(row.pattern, file)) return row;
  }
  // Reached when neither the game's own rows nor the "*" rows fit: game "Common" with file "Logo",
  // for example, ends here with "no look for Common-Logo".
  throw std::runtime_error("no look for " + game + "-" + file);
}

// Needs both a caption that is text and a look from the list below. The "CREDIT" of a Meter gives
// true; the "lines" of a Diagram gives false, since there it only selects which diagram to draw.
bool drawsCaptionText(const LookRow& row) {
  const std::string_view caption = row.caption;
  // Settled before the look is considered, because a Button may hold either kind of caption:
  // "SPIN" goes on to the list, while "icon:cards OFF" stops here.
  if (caption.empty() || caption.starts_with("icon:")) return false;
  for (Look look :
       {Look::Button, Look::Meter, Look::LevelMeter, Look::Panel, Look::Badge, Look::Burst, Look::Figure, Look::Banner})
    if (row.look == look) return true;
  return false;
}

// The look's numeric value is the index: Button is 6, counted from Scene as 0, and PAINTERS[6] is
// paintButton. There is no range check, so the argument must be one of the enumerators.
Painter painterFor(Look look) { return PAINTERS[static_cast<std::size_t>(look)]; }

}  // namespace vt::media
