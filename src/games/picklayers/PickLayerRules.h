#pragma once

namespace vt {

// How one pick screen treats one kind of its effect layers. Every pick screen builds, starts and
// stops its layers by the same model (PickLayers); these are the points on which screens differ,
// given as data in each screen's tables.
struct PickLayerRules {
  static constexpr int NUM_LAYERS = 20;

  // Names the layer pictures and sounds: "BackDrops"/"BackSound" or "Foreground"/"ForeSound" and the number.
  enum class Kind { Backdrop, Foreground };

  // What a pick moment (and the game end) does to a layer of the play range that has a player.
  enum class OnMoment {
    // A running layer whose code the moment does not keep is reset and stopped; then a layer with
    // the moment's code is started.
    StopThenStart,
    // A running periodic layer is paused; else a layer with the moment's code is started; else a
    // running layer whose code the moment does not keep is reset and stopped. At the game end a
    // running layer is paused when periodic and otherwise reset and stopped unless it is non-stop;
    // then the game-end layers start.
    PauseStartOrStop,
  };

  Kind kind = Kind::Backdrop;
  // The layers [firstInPlay, endInPlay) take part in the pick moments, the restart and the stop.
  int firstInPlay = 0;
  int endInPlay = NUM_LAYERS;
  OnMoment onMoment = OnMoment::PauseStartOrStop;
  // A layer with a chain starts hidden until its chain shows it; otherwise every layer shows from the start.
  bool hideAnimated = true;
  // A layer with a chain that is a captioned picture gets smoothing on its picture; otherwise only a
  // bare picture does.
  bool smoothOverlays = false;
};

}  // namespace vt
