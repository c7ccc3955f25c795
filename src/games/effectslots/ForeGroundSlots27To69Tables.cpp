// Foreground slots 27 to 69: the panel that closes free spins, the huge-win celebration, the words
// "5 OF A KIND" for a line across all reels, and the level-up sequence ending in the journey map.
// Slots of this range not listed here are not carried: default rows. Every listed slot is hidden
// when built and lies in the top layer.
#include "games/effectslots/EffectRecordRows.h"
#include "games/effectslots/EffectSlotTables.h"

// Rows name only the fields that differ from the defaults; the others keep their default values.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vt {

using namespace slotrows;
using T = SlotFxTrigger;
using V = ValueShowType;

namespace {

constexpr double MAGENTA = 0xFF00FF;
const Point ORIGIN{0, 0};
const Point SCREEN{960, 576};

EffectSlotSettings hidden(double x, double y, int trigger, std::vector<EffectRecord> chain, Millis delay = 0) {
  return {.position = {.xPos = x, .yPos = y},
          .trigger = trigger,
          .visibleAtRest = false,
          .delay = delay,
          .chain = std::move(chain)};
}

// A full-screen carrier of one big word (huge win, five of a kind).
EffectSlotSettings word(const std::string& text, int fontSize, int offsetX, int offsetY, int trigger,
                        std::vector<EffectRecord> chain, Millis delay) {
  EffectSlotSettings slot = hidden(0, 0, trigger, std::move(chain), delay);
  slot.position.labelText = text;
  slot.position.labelFont = SlotFont::FX3;
  slot.position.labelFontSize = fontSize;
  slot.position.labelTextOffsetX = offsetX;
  slot.position.labelTextOffsetY = offsetY;
  return slot;
}

// A value window's text box and font on a slot.
EffectSlotSettings withValue(EffectSlotSettings slot, int type, std::string valueTemplate, Rectangle textBox,
                             SlotFont font, int fontSize) {
  slot.valueShowType = type;
  slot.valueTemplate = std::move(valueTemplate);
  slot.position.dvTextOffsetX = textBox.x;
  slot.position.dvTextOffsetY = textBox.y;
  slot.position.dvTextSizeX = textBox.width;
  slot.position.dvTextSizeY = textBox.height;
  slot.position.dvFont = font;
  slot.position.dvFontSize = fontSize;
  return slot;
}

// The chain of the words "5", "OF", "A", "KIND": grow in one after another, hold until 2750 ms
// after the group started, then slide down while fading out. `hold` is record 4 (none for "KIND").
std::vector<EffectRecord> wordChain(double hold) {
  const Point down{0, 600};
  std::vector<EffectRecord> chain{
      panAtStart(rec("scaleResetFromCenter ", 500, 0, "easeOutBack", "", "", ORIGIN, down, SCREEN, MAGENTA)),
      rec("delay_SF ", 750, 0, "", "", "", ORIGIN, down, SCREEN, MAGENTA),
      rec("delay_SF ", 500, 200, "", "", "", ORIGIN, down, SCREEN, 0xFFB000)};
  if (hold > 0) chain.push_back(rec("delay_SF ", hold, 0, "", "", "", ORIGIN, down, SCREEN, MAGENTA));
  chain.push_back(rec("move ", 500, 100, "", "fadeDown ", "reset ", ORIGIN, down, SCREEN, MAGENTA));
  return chain;
}

std::vector<EffectRecord> hugeWord() {
  return {panAtStart(rec("scaleResetFromCenter ", 500, 0, "", "", "", ORIGIN, ORIGIN, SCREEN, MAGENTA))};
}

}  // namespace

std::vector<EffectSlotSettings> foreGroundSlots27To69() {
  std::vector<EffectSlotSettings> r(43);
  const auto at = [&r](int slot) -> EffectSlotSettings& { return r[static_cast<std::size_t>(slot - 27)]; };

  // Free spins end: the panel rises over the dimmed screen with the series' win, then sinks.
  const Point low{167, 584}, high{167, 49}, panel{624, 394};
  at(27) = withValue(
      hidden(167, 584, T::FREE_SPINS_END,
             {panAtStart(rec("scaleResetFromBottom ", 1000, 0, "", "moveOverShoot ", "", low, high, panel, MAGENTA)),
              rec("delay_SF ", 3000, 0, "", "", "", low, high, panel, MAGENTA),
              reversed(rec("moveUnderShootOverShoot ", 1000, 0, "", "", "reset ", low, high, panel, MAGENTA))}),
      V::SHOW_FREESPINS_END_WIN, "FREE SPINS OVER\nYOU WIN\n{0}", {50, 50, 520, 290}, SlotFont::FX5, 64);
  at(27).valueNumSteps = 20;
  at(27).valueStepPeriod = 50;
  at(27).dimBackground = true;

  // Huge win at the end of a round.
  const int HUGE = T::HUGE_WIN_AFTER_GAME_END;
  at(30) = hidden(144, 58, HUGE, {panAtStart(rec("delay_SF ", 6000, 0, "", "", "reset ", {144, 58}, ORIGIN, {676, 376}, MAGENTA))});
  at(31) = hidden(220, 0, HUGE, {panAtStart(rec("rotate ", 6000, 200, "", "", "reset ", {220, 0}, ORIGIN, {527, 526}, MAGENTA))});
  at(32) = withValue(
      hidden(220, 180, HUGE, {panAtStart(rec("delay_SF ", 6000, 0, "", "", "", {220, 180}, ORIGIN, {517, 162}, MAGENTA))}),
      V::SHOW_WIN_VALUE, "{0}", {30, 40, 450, 80}, SlotFont::FX1, 80);
  std::vector<EffectRecord> big = hugeWord();
  big.push_back(rec("delay_SF ", 5500, 0, "", "", "", ORIGIN, ORIGIN, SCREEN, MAGENTA));
  at(33) = word("BIG", 120, 215, 110, HUGE, big, 0);
  std::vector<EffectRecord> win = hugeWord();
  win.push_back(rec("delay_SF ", 5000, 0, "", "", "", ORIGIN, ORIGIN, SCREEN, MAGENTA));
  at(34) = word("WIN!", 120, 460, 110, HUGE, win, 500);
  at(35) = hidden(58, -33, HUGE,
                  {panAtStart(rec("delay_SF ", 6000, 0, "", "autoPlaySWF ", "reset ", {58, -33}, ORIGIN, {134, 32}, MAGENTA))});
  at(36) = hidden(602, 576, HUGE, {callback(6000, "com.brevanox.vantrello.SupportGame.OnHugeWin")});

  // Five of a kind, before the win display.
  const int RUN = T::MAX_LINE_RUN;
  at(40) = hidden(144, 58, RUN,
                  {panAtStart(rec("fadeUp ", 250, 100, "", "", "", {144, 58}, ORIGIN, {676, 376}, MAGENTA)),
                   rec("delay_SF ", 3000, 0, "", "", "reset ", {144, 58}, ORIGIN, {676, 376}, MAGENTA)});
  at(41) = hidden(220, 0, RUN, {panAtStart(rec("rotate ", 2750, 200, "", "", "reset ", {220, 0}, ORIGIN, {527, 526}, MAGENTA))}, 250);
  at(42) = hidden(316, 86, RUN,
                  {panAtStart(rec("delay_SF ", 2750, 0, "", "autoPlaySWF ", "reset ", {316, 86}, ORIGIN, {134, 32}, MAGENTA))},
                  250);
  // At 100 px, not the record's 120, and placed anew: at the places 150, 240, 405 and 500 the
  // heavy face at 120 px runs "OF" into "A" and the others a letter's gap apart ("5OFAKIND"), and
  // at 100 px their glowing letters still stand only 25 px apart, which the round "5" beside the
  // round "O" closes up to the eye ("5OF A KIND"). Here each word stands a word's space (36 px of
  // drawn letter) from the next, the four centred over the reels.
  constexpr int WORD_SIZE = 100;
  at(43) = word("5", WORD_SIZE, 153, 200, RUN, wordChain(750), 250);
  at(44) = word("OF", WORD_SIZE, 255, 200, RUN, wordChain(500), 500);
  at(45) = word("A", WORD_SIZE, 433, 200, RUN, wordChain(250), 750);
  at(46) = word("KIND", WORD_SIZE, 541, 200, RUN, wordChain(0), 1000);

  // Level rise: description, number, the clip over the dimmed screen, then the journey map.
  const int LEVEL = T::LEVEL_CHANGE;
  const Rectangle description{200, 180, 550, 230};
  at(50) = withValue(
      hidden(0, 0, LEVEL,
             {panAtStart(rec("delay_SF ", 4500, 0, "", "autoPlaySWF ", "reset ", ORIGIN, ORIGIN, {134, 32}, MAGENTA))}, 500),
      V::SHOW_GAME_LEVEL_DESCRIPTION, "", description, SlotFont::FX1, 42);
  at(50).dimBackground = true;
  at(51) = withValue(hidden(0, 0, LEVEL, {panAtStart(rec("fadeUp ", 500, 100, "", "", "reset ", ORIGIN, ORIGIN, SCREEN, MAGENTA))}),
                     V::SHOW_GAME_LEVEL_DESCRIPTION, "", description, SlotFont::FX1, 42);
  at(52) = withValue(
      hidden(0, 0, LEVEL, {panAtStart(rec("delay_SF ", 4750, 0, "", "", "reset ", ORIGIN, ORIGIN, SCREEN, MAGENTA))}, 250),
      V::GAME_LEVEL_VALUE, "", {440, 85, 70, 70}, SlotFont::FX5, 64);
  at(53) = hidden(0, 576, LEVEL, {callback(0, "com.brevanox.vantrello.SupportGame.gameLevelDisplayTrigger")}, 5000);
  return r;
}

}  // namespace vt
