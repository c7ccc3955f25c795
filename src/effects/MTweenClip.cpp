// How the effect player drives an item that is an animated clip with numbered frames.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/game/GameSettings.h"
#include "effects/MEquations.h"
#include "effects/MTween.h"
#include "platform/clip/Clip.h"
#include "widgets/MSound.h"

namespace vt {
namespace {

// Moves an animated clip's playhead along with the stage being played. setupClip turns the first
// matching token into a command, an increment and a loop position; clipStep then picks the clip
// frame from the stage time, that loop position or the clip's current frame. While the command is
// empty, clipStep leaves the clip alone. clipEndCommands settles the volume, the sound and the
// final picture. With an item that is not a Clip, these steps do nothing.
struct ClipCommand {
  std::string token, command;
  bool loopRate;    // the increment becomes clip rate / game rate
  bool stopAtLast;  // stopped at the last frame whatever the direction
};

// The first of these tokens that a stage holds selects its clip command.
const std::array<ClipCommand, 7> COMMANDS = {{
    {"autoPlaySWF ", "", false, false},
    {"showSWFframe ", "", false, false},
    {"playSWFfastfrom ", "playSWFfastfrom", false, false},
    {"playSWFfrom ", "playSWFfrom", false, false},
    {"loopSWFfrom ", "loopSWFfrom", true, false},
    {"loopSWFfastfrom ", "loopSWFfastfrom", false, false},
    {"showLastSWFframe ", "", false, true},
}};

}  // namespace

Clip* MTween::clip() const { return dynamic_cast<Clip*>(_item.get()); }

int MTween::clipStartFrame() const { return static_cast<int>(_w.spriteStartFrame) + 1; }

// The command outlives its stage: only the first stage clears it, so a later stage that holds none
// of the tokens goes on with the earlier command and loop position.
void MTween::setupClip(bool first) {
  Clip* c = clip();
  if (c == nullptr) return;
  c->setSoundVolume(0.25);
  if (first) {
    _swfCommand.clear();
    _swfLoopInc = 1;
    _swfLoopFrame = clipStartFrame();
  }
  // Both rates are capped at 60, so a clip of rate 24 in a game of rate 60 advances 0.4 clip
  // frames per step.
  const double gameRate = std::min<double>(GameSettings::FrameRate, 60);
  const double clipRate = std::min(c->frameRate(), 60.0);
  const int last = c->totalFrames();
  for (const ClipCommand& row : COMMANDS) {
    if (!_w.holds(row.token)) continue;
    _swfCommand = row.command;
    if (row.loopRate) {
      _swfLoopInc = clipRate / gameRate;
      // Starting on the last frame makes the first forward step overshoot and wrap to the start
      // frame; in reverse the count goes down from here.
      _swfLoopFrame = last;
    }
    if (row.token == "autoPlaySWF ") c->gotoAndPlay(1);
    else if (row.stopAtLast || (_w.reverse && !row.command.empty())) c->gotoAndStop(last);
    else c->gotoAndStop(clipStartFrame());
    return;
  }
  if (first && !_w.holds("SWF")) {
    _swfCommand = "defaultPlaySWFfrom";
    _swfLoopInc = clipRate / gameRate;
    if (_w.reverse) _swfLoopFrame = last;
    c->gotoAndStop(_w.reverse ? last : clipStartFrame());
  }
}

void MTween::clipStep(double t) {
  Clip* c = clip();
  if (c == nullptr || _swfCommand.empty()) return;
  const int last = c->totalFrames(), start = clipStartFrame(), current = c->currentFrame();
  const bool forward = !_w.reverse;
  trace(LOG_SWF, "clip frame " + std::to_string(current) + " of " + std::to_string(last) + " , " + _swfCommand);
  if (_swfCommand == "playSWFfrom") {
    const bool eased = _w.holds("delay ") && _w.tFunction && !_w.tFunction->empty();
    // The change given to ease is the whole frame count, so the result can pass the end and is cut
    // to last: linearly from frame 1 of 30 it is 16 at half time and 31, cut to 30, at the end.
    const double frame = ease(eased ? "" : MEquations::LINEAR, t, start, last);
    c->gotoAndStop(std::min(static_cast<int>(std::floor(frame)), last));
  } else if (_swfCommand == "defaultPlaySWFfrom") {
    // The position keeps its fraction between steps and just the shown frame is floored: 1.4, 1.8
    // and 2.2 show frames 1, 1 and 2.
    _swfLoopFrame = std::min(_swfLoopFrame + _swfLoopInc, static_cast<double>(last));
    c->gotoAndStop(static_cast<int>(std::floor(_swfLoopFrame)));
  } else if (_swfCommand == "loopSWFfrom") {
    _swfLoopFrame += forward ? _swfLoopInc : -_swfLoopInc;
    if (forward && _swfLoopFrame > last) _swfLoopFrame = start;
    if (!forward && _swfLoopFrame < start) _swfLoopFrame = last;
    c->gotoAndStop(static_cast<int>(std::floor(_swfLoopFrame)));
  } else if (_swfCommand == "playSWFfastfrom") {
    c->gotoAndStop(std::clamp(current + (forward ? 1 : -1), 1, last));
  } else if (_swfCommand == "loopSWFfastfrom") {
    if (forward) c->gotoAndStop(current >= last ? start : current + 1);
    else c->gotoAndStop(current <= start ? last : current - 1);
  }
}

void MTween::clipEndCommands() {
  Clip* c = clip();
  if (c == nullptr) return;
  if (_w.holds("autoPlaySWF ")) {
    c->setSoundVolume(0.25);
    c->gotoAndPlay(1);
  } else {
    c->setSoundVolume(0);
  }
  // A looping clip's sound is started again by the completion callback that playSound sets, so it
  // has to be stopped here.
  if ((_swfCommand == "loopSWFfrom" || _swfCommand == "loopSWFfastfrom") && _soundPlayer) _soundPlayer->stop();
  if (_w.holds("showLastSWFframe ")) c->gotoAndStop(c->totalFrames());
  else if (_w.holds("showFirstSWFframe ")) c->gotoAndStop(1);
}

void MTween::showClipStartOrEnd() {
  if (Clip* c = clip()) c->gotoAndStop(_w.reverse ? c->totalFrames() : clipStartFrame());
}

}  // namespace vt
