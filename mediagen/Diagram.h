#pragma once
#include <string>

namespace vt::media {

class Canvas;
struct Colour;

// Pieces of the help pages' pictures of the game.

// A dark value window with a gold rim, its caption above the value when it has one.
void diagramMeter(Canvas& c, double x, double y, double w, double h, const std::string& caption,
                  const std::string& value, const Colour& valueColour);
// The slot screen in small with the controls the REELS SCREEN page explains (ScreenDiagram.cpp).
void drawScreenDiagram(Canvas& c);
// What the FREE SPINS BONUS and JACKPOT BONUS pages explain, right of their texts, in the picture's
// empty part (FeatureDiagrams.cpp).
void drawFreeSpinsDiagram(Canvas& c);
void drawJackpotDiagram(Canvas& c);

}  // namespace vt::media
