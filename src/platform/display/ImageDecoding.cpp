/*
 * Turns PNG or JPEG bytes into a cairo surface that the caller must destroy, choosing the decoder
 * by the leading bytes. Both paths judge the picture's size from its header before decoding
 * pixels, and both report failure as null with a text in error. Cairo decodes PNG, pulling the
 * bytes through a callback; libjpeg writes its rows straight into the surface, and its errors come
 * back through a long jump.
 */
#include "platform/display/ImageDecoding.h"

#include <cairo.h>
#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/display/PictureLimits.h"

namespace vt {

namespace {
struct PngReader {
  const std::vector<std::uint8_t>& bytes;
  std::size_t offset = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<PngReader*>(closure);
  // Subtracting cannot wrap, since offset moves only after this test and so never passes the size.
  // Too few bytes left is an error, not a partial read.
  if (reader->bytes.size() - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes.data() + reader->offset, length);
  reader->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* decodePng(const std::vector<std::uint8_t>& bytes, std::string& error) {
  if (error = checkPngHeader(bytes.data(), bytes.size()); !error.empty()) return nullptr;
  PngReader reader{bytes};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPng, &reader);
  // Cairo reports failure through the surface's status rather than by null, and a failed surface
  // is still destroyed.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    error = std::string("broken PNG: ") + cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return surface;
}

// The manager has to stay the first member: libjpeg hands back a pointer to it, which onJpegError
// casts to the whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that this handler does not return, so the message is formatted first and
// control then jumps to the setjmp in decodeJpeg.
void onJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  info->err->format_message(info, err->message);
  std::longjmp(err->jump, 1);
}

// The decoder's warnings that the picture's data is damaged or cut short: it would go on and fill
// the rest of the picture with grey, so the picture is refused instead. Other warnings (extra bytes
// between markers, an unknown revision) leave the pixels whole.
constexpr int DAMAGED_DATA[] = {JWRN_ARITH_BAD_CODE, JWRN_BOGUS_PROGRESSION, JWRN_HIT_MARKER, JWRN_HUFF_BAD_CODE,
                                JWRN_JPEG_EOF,       JWRN_MUST_RESYNC,       JWRN_NOT_SEQUENTIAL};

// Level -1 marks a warning; trace messages and warnings outside the list are dropped without being
// printed.
void onJpegMessage(j_common_ptr info, int level) {
  if (level == -1 && std::ranges::find(DAMAGED_DATA, info->err->msg_code) != std::end(DAMAGED_DATA)) onJpegError(info);
}

// Kept free of C++ objects with destructors between setjmp and the decoding calls.
cairo_surface_t* decodeJpeg(const std::vector<std::uint8_t>& bytes, std::string& error) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.manager);
  err.manager.error_exit = onJpegError;
  err.manager.emit_message = onJpegMessage;
  // Volatile because it is set after setjmp and read after the jump, where an ordinary local would
  // have an indeterminate value.
  cairo_surface_t* volatile surface = nullptr;
  if (setjmp(err.jump)) {
    error = std::string("broken JPEG: ") + err.message;
    jpeg_destroy_decompress(&info);
    if (surface) cairo_surface_destroy(surface);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Refused before the decoder sets aside room for the pixels.
  if (error = PictureLimits::refusal(info.image_width, info.image_height); !error.empty()) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  info.out_color_space = JCS_EXT_BGRX;  // matches cairo's RGB24 layout on little-endian machines
  jpeg_start_decompress(&info);
  surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, info.output_width, info.output_height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    error = "JPEG too large to decode";
    cairo_surface_destroy(surface);
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Cairo needs a flush before its pixels are written directly, and mark_dirty once they are.
  cairo_surface_flush(surface);
  while (info.output_scanline < info.output_height) {
    // jpeg_read_scanlines advances output_scanline, which both selects the next row and ends the
    // loop.
    JSAMPROW row = data + info.output_scanline * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  cairo_surface_mark_dirty(surface);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return surface;
}
}  // namespace

cairo_surface_t* decodeImage(const std::vector<std::uint8_t>& bytes, std::string& error) {
  static const std::uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSignature, 8) == 0) return decodePng(bytes, error);
  // The third byte begins the marker that follows JPEG's two-byte start-of-image marker.
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return decodeJpeg(bytes, error);
  error = "not a PNG or JPEG picture";
  return nullptr;
}

}  // namespace vt
