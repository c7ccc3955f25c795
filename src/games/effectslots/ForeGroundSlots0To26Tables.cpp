// Foreground slots 0 to 26: the banner at the top, the idle attractors, the free-spin look, the
// symbol marks as reels land, the max-bet notice, the win and bonus-symbol effects, the big win
// at the end of a game and the free coin bonus.
#include "games/effectslots/EffectRecordRows.h"
#include "games/effectslots/EffectSlotTables.h"

// Rows name only the fields that differ from the defaults; the others keep their default values.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vt {

using namespace slotrows;
using T = SlotFxTrigger;

namespace {

// Doubles because rec() takes its colour as one; a 24-bit colour fits exactly.
constexpr double MAGENTA = 0xFF00FF;
constexpr double RED = 0xFF0000;
constexpr double GREY = 0x7F7F7F;

// Slots 11 and 12 grow in, hold and grow out. No reset ends the first stage: on a picture hidden at
// rest it would hide it for a frame or two before the hold shows it again.
std::vector<EffectRecord> growInHoldGrowOut(Point at, Point end, Point size) {
  // The stages add up to 250 + 2000 + 200 = 2450 ms. Slot 12 waits 500 ms first, so it ends at
  // 2950 ms, after slot 11. Only the last stage resets.
  return {panAtStart(rec("scaleResetFromCenter ", 250, 80, "", "fadeUp ", "", at, end, size, MAGENTA)),
          rec("delay_SF ", 2000, 0, "", "", "", at, end, size, MAGENTA),
          rec("scaleFromCenter ", 200, 80, "", "fadeDown ", "reset ", at, end, size, MAGENTA)};
}

// Slots 22 to 24 fly in from beyond the right edge and hide on arrival.
EffectSlotSettings flyingCoin(Millis delay, Point end) {
  // The start 970, 184 stands both here and in the chain, since panAtStart copies the record's
  // start and not the slot position; change the two together. At x 970 the coin begins outside the
  // 960 px wide screen.
  return {.position = {.xPos = 970, .yPos = 184},
          .trigger = T::BIG_WIN_AFTER_GAME_END,
          .visibleAtRest = false,
          .delay = delay,
          .chain = {panAtStart(rec("moveXBeforeLinearY ", 0, 0, "", "", "reset ", {970, 184}, end, {50, 50}, MAGENTA))}};
}

// The point sets only the slot's position, so callers repeat it as the start of their records.
// Beyond the symbol number the binding keeps its defaults: any reel, both symbol-position flags
// on, minimum 0.
EffectSlotSettings symbolMark(Point at, int symbol, std::vector<EffectRecord> chain) {
  // Designated initialisers must keep the declaration order of EffectSlotSettings, so symbolFx has
  // to come before chain.
  return {.position = {.xPos = at.x, .yPos = at.y},
          .trigger = T::SELECTED_SYMBOL_DURING_SPIN,
          .visibleAtRest = false,
          .symbolFx = {.symbolNumber = symbol},
          .chain = std::move(chain)};
}

}  // namespace

std::vector<EffectSlotSettings> foreGroundSlots0To26() {
  // Exactly 27 rows, or the second half would no longer begin at slot 27. Slots 9, 15, 16, 17 and
  // 20 are not assigned below and stay default rows with an empty chain.
  std::vector<EffectSlotSettings> r(27);
  const Point banner{481, 57};
  r[0] = {.position = {.xPos = 221, .yPos = 1},
          .trigger = T::GAMESTART,
          .chain = {panAtStart(rec("delay_SF ", 1000, 5, "", "", "reset ", {221, 1}, {0, 0}, banner, RED))}};
  // Lies exactly over slot 0's banner. The three stages take 6000 ms, well inside the 20000 ms
  // repeat. The delays of 13000, 17000 and 15000 ms give slots 1, 2 and 4 different first starts.
  r[1] = {.position = {.xPos = 221, .yPos = 1},
          .trigger = T::FIXED_PERIOD,
          .visibleAtRest = false,
          .repeat = 20000,
          .delay = 13000,
          // No reset after the hold, which changes nothing to undo: on this picture, hidden at rest, a
          // reset stage would hide it for a frame or two and flash the banner under it.
          .chain = {panAtStart(rec("delay_SF ", 2000, 5, "", "", "", {221, 1}, {0, 0}, banner, RED)),
                    rec("burstX ", 2000, 20, "", "glow ", "reset ", {221, 1}, {0, 0}, banner, RED),
                    rec("glowModulate ", 2000, 20, "", "", "reset ", {221, 1}, {0, 0}, banner, RED)}};
  // At x -265 the 263 px wide picture ends at -2, just outside the left edge; at -169 its right
  // edge reaches 94.
  const Point off{-265, 78}, in{-169, 78}, flag{263, 418};
  // The last two records are the first two reversed and in opposite order, so the picture tilts
  // back before it leaves.
  r[2] = {.position = {.xPos = -265, .yPos = 78},
          .trigger = T::FIXED_PERIOD,
          .visibleAtRest = false,
          .repeat = 40000,
          .delay = 17000,
          .chain = {view(panAtStart(rec("move ", 250, 100, "linear", "", "", off, in, flag, RED)), {0, 0, 240, 180}),
                    rec("rotateFromBottom ", 500, 10, "", "", "", off, in, flag, GREY),
                    rec("delay_SF ", 500, 0, "", "", "", off, in, flag, GREY),
                    reversed(rec("rotateFromBottom ", 500, 10, "", "", "", off, in, flag, MAGENTA)),
                    reversed(rec("move ", 0, 0, "", "", "", off, in, flag, MAGENTA))}};
  // Works the other way round from slot 10: visible at rest, hidden while free spins run. The
  // duration, some 317 years in milliseconds, means until stopped; it would overflow a 32-bit
  // integer but is exact as a double.
  r[3] = {.position = {.xPos = 695, .yPos = 0},
          .trigger = T::FREE_SPINS,
          .chain = {pan(rec("invisible_SF ", 9999999999999, 0, "", "", "reset ", {695, 0}, {0, 0}, {117, 68}, MAGENTA),
                        695, 0)}};
  // Slot 21 uses the same place and size for its win effect, and both rows repeat 863, 157 as
  // their position, so a move must touch all three.
  const Point side{863, 157}, sideSize{97, 324};
  r[4] = {.position = {.xPos = 863, .yPos = 157},
          .trigger = T::FIXED_PERIOD,
          .visibleAtRest = false,
          .repeat = 30000,
          .delay = 15000,
          .chain = {panAtStart(rec("fadeUp ", 1000, 100, "", "", "", side, side, sideSize, 0xFF8000)),
                    rec("delay_SF ", 2000, 100, "", "", "", side, side, sideSize, GREY),
                    rec("fadeDown ", 1000, 0, "", "", "reset ", side, side, sideSize, GREY)}};
  // Slots 5 to 7 mark symbols 9, 8 and 1 for 1050, 800 and 1000 ms; each chain resets only in its
  // last record.
  r[5] = symbolMark({157, 60}, 9,
                    {panAtStart(rec("scaleReset ", 150, 300, "", "fadeUp ", "", {157, 60}, {0, 0}, {110, 110}, MAGENTA)),
                     rec("delay_SF ", 900, 0, "", "", "reset ", {157, 60}, {0, 0}, {110, 110}, MAGENTA)});
  r[6] = symbolMark({161, 169}, 8,
                    {panAtStart(rec("rotate ", 800, 360, "", "glow ", "reset ", {161, 169}, {159, 484}, {110, 110},
                                    0xFCD703))});
  r[7] = symbolMark({155, 309}, 1,
                    {panAtStart(rec("move ", 250, 5, "", "fadeUp ", "", {155, 309}, {0, 0}, {124, 124}, MAGENTA)),
                     rec("delay_SF ", 750, 0, "", "", "reset ", {155, 309}, {0, 0}, {124, 124}, MAGENTA)});
  const Point notice{822, 34}, noticeEnd{813, 283}, noticeSize{134, 32};
  // Visible at rest; the trigger hides it for 999999999 ms, about 11.5 days. The amount is plain
  // label text that nothing in this row ties to the trigger, so a new bet threshold needs new text
  // here.
  r[8] = {.position = {.xPos = 822,
                       .yPos = 34,
                       .labelText = "$10 MAX BET NEEDED",
                       .labelCenter = true,
                       .labelTextOffsetX = 0,
                       .labelTextOffsetY = 2,
                       .labelMaxTextScaleX = 100,
                       .labelMaxTextScaleY = 90,
                       .labelFont = SlotFont::FX4},
          .trigger = T::BIG_TOTAL_BET,
          .chain = {panAtStart(rec("invisible_SF ", 999999999, 0, "", "", "reset ", notice, noticeEnd, noticeSize, MAGENTA)),
                    rec("fadeDown ", 500, 0, "", "", "reset ", notice, noticeEnd, noticeSize, MAGENTA)}};
  // No reset after the fade-in, for the same reason as in growInHoldGrowOut: the hold must take
  // over without a hidden frame.
  r[10] = {.position = {.xPos = 225, .yPos = 1},
           .trigger = T::FREE_SPINS,
           .visibleAtRest = false,
           .chain = {panAtStart(rec("fadeUp ", 500, 100, "", "", "", {225, 1}, {0, 0}, {477, 56}, MAGENTA)),
                     rec("delay_SF ", 9999999999, 0, "", "", "", {225, 1}, {0, 0}, {477, 56}, MAGENTA)}};
  r[11] = {.position = {.xPos = 2, .yPos = -10},
           .trigger = T::FREE_SPINS,
           .visibleAtRest = false,
           .chain = growInHoldGrowOut({2, -10}, {-40, -9}, {558, 511})};
  r[12] = {.position = {.xPos = 574, .yPos = 39},
           .trigger = T::FREE_SPINS,
           .visibleAtRest = false,
           .delay = 500,
           .chain = growInHoldGrowOut({574, 39}, {559, 38}, {397, 404})};
  // Ends 500 + 1500 + 2000 = 4000 ms after the trigger, outlasting slots 11 and 12.
  r[13] = {.position = {.xPos = 324, .yPos = 58},
           .trigger = T::FREE_SPINS,
           .visibleAtRest = false,
           .delay = 500,
           .chain = {panAtStart(rec("rotate ", 1500, 360, "easeInOutCubic", "fadeUp ", "", {324, 58}, {284, 133},
                                    {305, 370}, 0x000000)),
                     rec("delay_SF ", 2000, 0, "", "", "reset ", {324, 58}, {284, 133}, {305, 370}, MAGENTA)}};
  r[14] = {.position = {.xPos = -21, .yPos = 31},
           .trigger = T::ANY_WIN,
           .visibleAtRest = false,
           .chain = {panAtStart(rec("delay_SF ", 2000, 0, "", "playSWFfrom ", "reset ", {-21, 31}, {0, 0}, {147, 440},
                                    MAGENTA))}};
  // Starts one full screen height (576 px) above the screen and drops to the origin. Slots 18 and
  // 19 end together, at 1500 + 1500 + 2000 and 1500 + 1000 + 2500 = 5000 ms, so retime them as a
  // pair.
  r[18] = {.position = {.xPos = 0, .yPos = -576},
           .trigger = T::BONUS_SYMBOL_WIN,
           .visibleAtRest = false,
           .delay = 1500,
           .chain = {pan(rec("moveBounce ", 1500, 0, "", "", "", {0, -576}, {0, 0}, {960, 576}, MAGENTA), 0, -576),
                     rec("delay_SF ", 2000, 0, "", "", "reset ", {0, -576}, {0, 0}, {960, 576}, MAGENTA)}};
  r[19] = {.position = {.xPos = 56, .yPos = 166},
           .trigger = T::BONUS_SYMBOL_WIN,
           .visibleAtRest = false,
           .delay = 1500,
           .chain = {panAtStart(rec("scaleResetFromCenter ", 1000, 200, "", "fadeUp ", "", {56, 166}, {56, 166},
                                    {875, 214}, MAGENTA)),
                     rec("delay_SF ", 2500, 0, "", "", "reset ", {56, 166}, {56, 166}, {875, 214}, MAGENTA)}};
  r[21] = {.position = {.xPos = 863, .yPos = 157},
           .trigger = T::ANY_WIN,
           .visibleAtRest = false,
           .chain = {panAtStart(rec("fadeUp ", 400, 100, "", "", "", side, side, sideSize, MAGENTA)),
                     rec("delay_SF ", 0, 0, "", "", "", side, side, sideSize, MAGENTA),
                     rec("fadeDown ", 400, 0, "", "", "reset ", side, side, sideSize, MAGENTA)}};
  // The coins start 200 ms apart and land in the middle, then right, then left.
  r[22] = flyingCoin(500, {197, 445});
  r[23] = flyingCoin(700, {237, 445});
  r[24] = flyingCoin(900, {154, 444});
  // A callback record has no place, size or colour. The function is named by a string, so the
  // compiler will not notice a misspelling or a rename.
  r[25] = {.trigger = T::FREE_BONUS, .chain = {callback(2000, "com.brevanox.vantrello.SupportGame.OnFreeBonus")}};
  // The panel waits at y 600, below the 576 px high screen, and rises 420 px to 180.
  const Point risen{220, 180}, below{220, 600}, panel{517, 162};
  // The text box fits the 517 x 162 panel: 40 + 440 = 480 across and 40 + 100 = 140 down.
  // Enlarging the text means checking both sums.
  r[26] = {.position = {.xPos = 220,
                        .yPos = 600,
                        .dvTextSizeX = 440,
                        .dvTextSizeY = 100,
                        .dvTextOffsetX = 40,
                        .dvTextOffsetY = 40,
                        .dvFont = SlotFont::FX5,
                        .dvFontSize = 60},
           .trigger = T::FREE_BONUS,
           .valueShowType = ValueShowType::FREE_BONUS_COINS,
           .valueTemplate = "FREE COINS {0}",
           .visibleAtRest = false,
           .chain = {panAtStart(rec("scaleResetFromBottom ", 1000, 0, "", "moveOverShoot ", "", below, risen, panel, MAGENTA)),
                     rec("delay_SF ", 1000, 0, "", "", "", below, risen, panel, MAGENTA),
                     reversed(rec("moveUnderShootOverShoot ", 1000, 0, "", "", "reset ", below, risen, panel, MAGENTA))}};
  // Each call builds a new vector; foreGroundSlotRows calls this once, while filling its static
  // table.
  return r;
}

}  // namespace vt
