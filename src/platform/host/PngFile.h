#pragma once
#include <cairo.h>

#include <string>

namespace vt {

// Writes a surface to a PNG file. Empty when the whole file was written; otherwise why not, in the
// system's words when the system refused (the folder missing, no permission, the disk full) and
// in cairo's when the picture could not be encoded.
std::string writePngFile(cairo_surface_t* surface, const std::string& file);

}  // namespace vt
