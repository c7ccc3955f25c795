#pragma once
#include <optional>
#include <string>
#include <vector>

#include "GameSession.h"

namespace vt {

// Two texts of a screen that are meant to lie over each other, and why: the check lets them be.
// A text is named by a part of its words; an empty name stands for any text. With no second text,
// the first is meant to be covered by what lies over it (a screen drawn over another).
struct IntendedOverlap {
  std::string first;
  std::string second;
  std::string why;
};

// What keeps a player from reading the texts now on the stage, one line per fault, each naming the
// text: a text whose drawn ink runs past its own box (so it is cut off); a text too small to read;
// a text that runs out of the drawn part of the picture it sits in (the stage pixels its value
// window's face or its caption panel paints, so not its bounds), or that comes within 2 px of that
// picture's rim, edge or a line drawn on it (for a text with no picture of its own, the panel of its
// screen it is written on; and so for the captions drawn into the pictures); a panel made for a
// text that lies over another such panel; a text that overlaps another, or stands
// beside it on its line with less than a word's gap (unless the overlap is listed); a text partly
// off the stage; and a text that something drawn above it hides. The last one draws the stage twice.
std::vector<std::string> layoutFaults(GameSession& session, const std::vector<IntendedOverlap>& intended = {});

// The same but for the last: the texts and the pictures they sit in, without drawing the stage.
std::vector<std::string> textGeometryFaults(GameSession& session,
                                            const std::vector<IntendedOverlap>& intended = {});

// The share of the ink of the first shown text that holds `part` which does not reach the screen
// (0: it all shows, 1: something drawn over it hides it all), or none when no such text is shown.
// It draws the stage twice.
std::optional<double> shareHidden(GameSession& session, const std::string& part);

// Where the ink of a shown text falls on the stage.
Rectangle inkOnStage(const GameSession::ShownText& text);

// The share of the box of a shown text's ink that the picture it sits in paints (1: the text lies
// wholly on its window's face or panel; 0: on nothing of its own, or it has no picture).
double shareOnItsPicture(const GameSession::ShownText& text);

}  // namespace vt
