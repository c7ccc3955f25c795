#pragma once
#include <initializer_list>
#include <string>

#include "effects/TweenStageParams.h"

namespace vt {

// One run of EffectParams::Get: the settings being expanded, the working values that the `during`
// and `after` modifiers compute, and the helpers that build stage records from them. The working
// values start afresh with every expansion, so stages already built never change.
class EffectExpansion {
 public:
  EffectExpansion(EffectSettings& settings, TweenStageList& out) : _settings(settings), _out(out) {}

  EffectSettings& settings() { return _settings; }
  std::string name() const { return _settings.textOr("effect"); }
  double strength() const { return _settings.number("strength"); }
  double duration() const { return _settings.number("duration"); }
  double width() const { return _settings.number("sizeX"); }
  double height() const { return _settings.number("sizeY"); }
  double startX() const { return _settings.number("startX"); }
  double startY() const { return _settings.number("startY"); }
  double endX() const { return _settings.number("endX"); }
  double endY() const { return _settings.number("endY"); }
  std::string during() const { return _settings.textOr("during"); }
  std::string after() const { return _settings.textOr("after"); }

  // The text appended to the stages' own tokens.
  std::string& added() { return _addedEffect; }
  void setHide(bool hide) { _hide = hide; }
  // Whether the added text begins with `prefix`; clears it when so.
  void dropAddedIf(const std::string& prefix);

  // The `during` modifier: working values and added text.
  void applyDuring();
  // The `after` modifier: a final one-millisecond stage where it asks for one.
  void applyAfter();

  // A stage holding exactly these keys at their standard values, with the given token text.
  TweenStageParams& stage(const std::string& effect, std::initializer_list<const char*> keys);
  // A stage of the full key set, less `without`.
  TweenStageParams& fullStage(const std::string& effect, std::initializer_list<const char*> without = {});

  // Sets the start and the end positions of a stage.
  static TweenStageParams& positions(TweenStageParams& stage, double sx, double sy, double ex, double ey);
  static TweenStageParams& origin(TweenStageParams& stage, double ox, double oy);

 private:
  // Working values from a modifier text; returns its off-list ("glow blur dim" of an "Off" text).
  std::string computeDefaults(const std::string& extra);
  StageValue standard(const std::string& key) const;
  StageValue copied(const std::string& key) const;

  EffectSettings& _settings;
  TweenStageList& _out;
  double _glowValue = 0;
  double _blurValue = 0;
  double _dimLevel = 0.5;
  double _blinkRate = 500;
  double _shakeValue = 15;
  bool _hide = false;
  std::string _addedEffect;
};

}  // namespace vt
