#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

// Decodes PNG or JPEG bytes (told apart by their signature) into a new image surface; null with a
// message in `error` when the bytes are not a readable picture.
cairo_surface_t* decodeImage(const std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace vt
