#pragma once
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "effects/TweenStageParams.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Geometry.h"

namespace vt {

// One effect record of a slot's chain as the slot tables write it. A record whose effect is a
// callback ("specialFunctionEffect ") carries only its effect, duration and function name.
struct EffectRecord {
  std::string effect;
  double duration = 0;
  double strength = 0;
  std::string easing;
  std::string during;
  std::string after;
  double startX = 0, startY = 0;
  double endX = 0, endY = 0;
  double sizeX = 0, sizeY = 0;
  double color = 0;
  bool reverse = false;
  // An empty view sets no view.
  Rectangle startView{};
  double pLocationX = 0, pLocationY = 0;
  std::string effectFunction;

  // A fresh settings record for the effect engine, which writes its defaults into it; the table
  // row itself stays untouched.
  EffectSettingsPtr toSettings() const;
};

// The index of a text style in the screen's six font records.
enum class SlotFont { FX0 = 0, FX1, FX2, FX3, FX4, FX5 };

// Placement, label and value-window settings of one slot.
struct EffectSlotPosition {
  double xPos = 0, yPos = 0;
  double width = 0, height = 0;
  bool nominalScaling = false;
  bool centerOrigin = false;
  std::string labelText;
  int labelFontSize = 0;
  bool labelCenter = false;
  int labelTextOffsetX = 0, labelTextOffsetY = 0;
  int labelMaxTextScaleX = 0, labelMaxTextScaleY = 0;
  SlotFont labelFont = SlotFont::FX0;
  double dvTextSizeX = 0, dvTextSizeY = 0;
  double dvTextOffsetX = 0, dvTextOffsetY = 0;
  // The value text takes a private copy of this record, with dvFontSize written into it.
  SlotFont dvFont = SlotFont::FX0;
  int dvFontSize = 0;
};

// The reel symbol a symbol-bound slot follows.
struct SymbolFxSet {
  int symbolNumber = 0;
  // None: any reel; else the only reel, counted from 1.
  std::optional<int> reelNumber;
  bool useSymbolPos4End = true;
  bool useSymbolPos4Start = true;
  int minNumOnReel = 0;
};

// One effect slot as the tables give it.
struct EffectSlotSettings {
  EffectSlotPosition position;
  int trigger = 0;
  // None: the picture stays a plain picture (no value window).
  std::optional<int> valueShowType;
  // Empty: the value type's default template.
  std::string valueTemplate;
  int valueNumSteps = 0;
  int valueStepPeriod = 0;
  bool belowButtons = false;
  bool insideReelLayer = false;
  std::string playMode = "ALL";
  bool dimBackground = false;
  bool visibleAtRest = true;
  Millis repeat = 0;
  Millis delay = 0;
  SymbolFxSet symbolFx;
  std::vector<EffectRecord> chain;
};

}  // namespace vt
