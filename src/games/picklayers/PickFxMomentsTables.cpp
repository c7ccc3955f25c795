/*
 * Fixed tables saying, for each moment of a pick, which trigger code starts and which running
 * codes survive. PickLayers::dispatch reads them through the accessors, which hand out references
 * to these shared constants.
 */
#include "games/picklayers/PickFxMoments.h"

namespace vt {

namespace {
using T = PickFxTrigger;
const PickFxMoment ITEM_SELECTED{T::PICK_SELECTED, {T::GAMESTART_NONSTOP, T::MULTIPLIER_PICK, T::QUANTITY_PICK}};
const PickFxMoment BEFORE_RESULT{T::PICK_BEFORERESULT,
                                 {T::GAMESTART_NONSTOP, T::PICK_SELECTED, T::MULTIPLIER_PICK, T::QUANTITY_PICK}};
// Must stay above the two moments that copy it, since constants in one file are initialised from
// top to bottom.
const std::vector<int> WIN_LOSE_STARTED_KEEP{T::GAMESTART_NONSTOP, T::PICK_SELECTED, T::PICK_BEFORERESULT,
                                             T::MULTIPLIER_PICK, T::QUANTITY_PICK};
const PickFxMoment WIN_STARTED{T::PICK_WIN_START, WIN_LOSE_STARTED_KEEP};
const PickFxMoment LOSE_STARTED{T::PICK_LOSE_START, WIN_LOSE_STARTED_KEEP};
// The shorter list ends the layers of the earlier moments, such as those started at PICK_SELECTED
// or PICK_WIN_START.
const PickFxMoment WIN_ENDED{T::PICK_WIN, {T::GAMESTART_NONSTOP, T::QUANTITY_PICK}};
const PickFxMoment LOSE_ENDED{T::PICK_LOSE, {T::GAMESTART_NONSTOP, T::QUANTITY_PICK}};
const PickFxMoment GAME_END{T::GAME_END, {T::GAMESTART_NONSTOP}, true};
}  // namespace

const PickFxMoment& PickFxMoments::itemSelected() { return ITEM_SELECTED; }
const PickFxMoment& PickFxMoments::beforeResult() { return BEFORE_RESULT; }
const PickFxMoment& PickFxMoments::winLoseStarted(bool win) { return win ? WIN_STARTED : LOSE_STARTED; }
const PickFxMoment& PickFxMoments::winLoseEnded(bool win) { return win ? WIN_ENDED : LOSE_ENDED; }
const PickFxMoment& PickFxMoments::gameEnd() { return GAME_END; }

}  // namespace vt
