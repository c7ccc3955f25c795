#pragma once
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

class DisplayObject;
class GameSession;

// A caption the media generator draws into a picture ("FREE BONUS" on its button, "LEVEL" on the
// level meter): no text field of the game, but a text the player reads all the same.
struct PictureCaption {
  std::string text;
  // Where the caption's ink falls on the stage.
  Rectangle ink;
  // The picture it is drawn in as the stage shows it, and that picture painted without the
  // caption (kept for the run of the program) placed on the stage by `toStage`.
  const DisplayObject* picture = nullptr;
  cairo_surface_t* withoutCaption = nullptr;
  Matrix toStage;
};

// The captions of the built-in pictures shown on the stage now. A picture is known by its pixels,
// which are those of its file as long as the game has drawn nothing onto it; the caption's ink is
// where the picture painted with its caption differs from it painted without.
std::vector<PictureCaption> shownPictureCaptions(const GameSession& session);

}  // namespace vt
