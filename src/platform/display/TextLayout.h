#pragma once
#include <string>
#include <vector>

#include "platform/display/TextFormat.h"

typedef struct _PangoLayout PangoLayout;

namespace vt {

// A format applied to part of a text: characters begin..end-1, counted in UTF-16 units.
struct TextRun {
  int begin = 0;
  int end = 0;
  TextFormat format;
};

// Everything a text field's Pango layout is made from.
struct TextLayoutRequest {
  std::string text;    // plain text, valid UTF-8
  std::string markup;  // Pango markup for the same text when the field holds HTML, else empty
  TextFormat format;   // the whole text
  std::vector<TextRun> runs;  // on top of it, later runs win
  bool wrap = false;
  double wrapWidth = 0;
};

// A new layout (the caller unrefs it) on the game's shared text context.
PangoLayout* makeTextLayout(const TextLayoutRequest& request);

// Number of UTF-16 units in a UTF-8 text, and the byte offset of a UTF-16 index (clamped to the text).
int utf16Length(const std::string& text);
int utf8Offset(const std::string& text, int utf16Index);

}  // namespace vt
