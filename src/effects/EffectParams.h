/*
 * Declares the constants by which callers name effects and modifiers, and the static functions
 * that work on lists of stages. Get and AddEffect build a list or extend one; the functions after
 * them read or edit a list that already exists. Nothing is remembered between calls: the data
 * lives in the settings and the stages, which are held by pointer, so an edit shows for every
 * holder of the stage. Names are plain text compared character by character, which makes the
 * spaces inside the constants part of their value.
 */
#pragma once
#include <optional>
#include <string>

#include "effects/TweenStageParams.h"
#include "platform/display/Geometry.h"

namespace vt {

// Turns a named effect (an EffectSettings record) into the stages that MTween plays, and adjusts
// stage lists before they play. Class-wide operations only.
class EffectParams {
 public:
  EffectParams() = delete;

  // Modifier texts for `during` and `after`.
  static inline const std::string NONE = "";
  static inline const std::string HIDE_AT_END = "SP hideAtEnd ";
  static inline const std::string GLOW_OFF = "SP Off ,glow  ";
  static inline const std::string BLUR_OFF = "SP Off ,blur ";
  static inline const std::string DIM_OFF = "SP Off ,dim ";
  static inline const std::string GLOWBLUR_OFF = "SP Off ,glow ,blur ";
  static inline const std::string GLOWDIM_OFF = "SP Off ,glow ,dim ";
  static inline const std::string DIMBLUR_OFF = "SP Off ,dim ,blur ";
  static inline const std::string GLOWDIMBLUR_OFF = "SP Off ,dim ,blur ,glow ";
  // This text also works as an effect name: the "reset" row of the table accepts it, with no
  // default strength and no modifier steps.
  static inline const std::string RESET_AT_END = "reset ";
  // Glow and blur.
  static inline const std::string GLOW = "glow ", GLOWBLUR = "glow , blur ", GLOWFADE = "glowFade ",
                                  GLOWMODULATE = "glowModulate ", GLOWFLASH = "glowFlash ", GLOWGROW = "glowGrow ",
                                  BLUR = "blur ", BLUR_TO_SHARP = "blurToSharp ", SHARP_TO_BLUR = "sharpToBlur ",
                                  BLUR_X = "blurX ", BLUR_X_TO_SHARP = "blurToSharpX ",
                                  SHARP_TO_BLUR_X = "sharpToBlurX ", BLUR_Y = "blurY ",
                                  BLUR_Y_TO_SHARP = "blurToSharpY ", SHARP_TO_BLUR_Y = "sharpToBlurY ";
  // Brightness and visibility.
  static inline const std::string DIM = "dim ", DIM_MODULATE = "dimModulate ", FLASH = "flash ",
                                  FADEHALF = "fade ", FADEDOWN = "fadeDown ", FADEUP = "fadeUp ",
                                  INVISIBLE = "invisible ", VISIBLE = "forceVisible ";
  // Motion.
  static inline const std::string MOVE = "moveLinear ", MOVE_RANDOMPATH = "moveRandomPath ",
                                  MOVE_BOUNCE = "moveBounce ", MOVE_OVERSHOOT = "moveOverShoot ",
                                  MOVE_FASTOVERSHOOT = "moveFastOverShoot ", MOVE_UNDER_OVER = "moveUnderShootOverShoot ",
                                  MOVE_FASTSTART = "moveFastStart ", MOVE_SLOWSTART = "moveSlowStart ",
                                  MOVE_SLOWQUICKSLOW = "moveSlowQuickSlow ", MOVE_RANDOM_POINT = "moveToRandomPoint ",
                                  SHAKEXY = "shakeXY ", SHAKEX = "shakeX ", SHAKEY = "shakeY ";
  // Get tests this as a prefix, closing space included, before any other rule, so a name may carry
  // more text after it. Such a record skips the defaults and the table and becomes a stage as it
  // is.
  static inline const std::string SPECIAL_FUNCTION = "specialFunctionEffect ";
  // Commands for an animated clip item (in `during` only).
  static inline const std::string SHOW_LAST_SWF_FRAME = "showLastSWFframe ", SHOW_1ST_SWF_FRAME = "showFirstSWFframe ",
                                  SHOW_SWF_FRAME = "showSWFframe ", AUTOPLAY_SWF = "autoPlaySWF ",
                                  PLAY_SWF_FROM = "playSWFfrom ", LOOP_SWF_FROM = "loopSWFfrom ",
                                  LOOP_SWF_FAST_FROM = "loopSWFfastfrom ", PLAY_SWF_FAST_FROM = "playSWFfastfrom ";

  // Appends the stages of the named effect (and its after-stage) to `currentParams`, or to a new list,
  // and returns that list. Writes defaults back into `settings`. An empty name is logged and gives
  // null; a name no row accepts is a failure (Loging::fail).
  static TweenStageListPtr Get(const EffectSettingsPtr& settings, TweenStageListPtr currentParams = nullptr);
  // Positional form of Get.
  static TweenStageListPtr AddEffect(const std::string& effectName, const Rectangle& itemPos, const Rectangle& endPos,
                                     double strengthVal, double durationVal,
                                     std::optional<std::string> easingName = std::nullopt,
                                     std::optional<std::string> duringName = std::nullopt,
                                     std::optional<std::string> afterName = std::nullopt, bool reverseVal = false,
                                     double colorVal = 0x7F7F7F, double spriteFramesVal = 1,
                                     double spriteStartFrameVal = 0, TweenStageListPtr currentEParams = nullptr);

  // ---- stage-list operations; `specificIndex` names one stage, none means every stage ----
  static double getEffectsDuration(const TweenStageList& list);
  // Counts stages, not effects: one call of Get can append more than one stage, for instance when
  // an after-stage follows.
  static double getNumEffectStages(const TweenStageList& list) { return static_cast<double>(list.size()); }
  // Moves stages by an offset. Without startOnly, start and end shift together and the distance
  // between them is kept; with it, the end stays and the distance changes.
  static TweenStageList& updatePositions(TweenStageList& list, Point updatePos,
                                         std::optional<std::size_t> specificIndex = std::nullopt,
                                         bool startOnly = false);
  // Puts stages at an absolute point. With neither flag, start and end both land on updatePos,
  // which leaves no distance between them. With both flags set nothing is changed, since each flag
  // rules out the other half.
  static TweenStageList& setPositions(TweenStageList& list, Point updatePos,
                                      std::optional<std::size_t> specificIndex = std::nullopt, bool startOnly = false,
                                      bool endOnly = false);
  // Adds an offset to the pan location, in stages that already hold one as a number.
  static TweenStageList& updatePanPosition(TweenStageList& list, Point updatePos,
                                           std::optional<std::size_t> specificIndex = std::nullopt);
  // Unlike updatePanPosition it also creates the location where there is none, but just in stages
  // whose effect text contains "pan".
  static TweenStageList& setPanPosition(TweenStageList& list, Point updatePos,
                                        std::optional<std::size_t> specificIndex = std::nullopt);
  // Gives the view to the pan and sprite stages of the whole list. The result is false in every
  // case and does not tell whether a stage was changed.
  static bool setView(TweenStageList& list, const Rectangle& view);
  // With checkScaling, a stage whose effect text contains "scale" or "burst" counts as moving too.
  static bool movingSpecified(const TweenStageList& list, bool checkScaling = false);
  static bool moveRandomPointSpecified(const TweenStageList& list);
  // Looks at the effect text stored in the stages, so it answers for what the builders left there
  // and not for the name first asked for.
  static bool spriteEffectSpecified(const TweenStageList& list, std::optional<std::size_t> specificIndex = std::nullopt);
  // With isBasicPan the search text is "pan " with its space: "panUp_S " then no longer counts,
  // while "pan " still does.
  static bool panEffectSpecified(const TweenStageList& list, std::optional<std::size_t> specificIndex = std::nullopt,
                                 bool isBasicPan = false);
};

}  // namespace vt
