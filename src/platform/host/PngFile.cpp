#include "platform/host/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vt {

namespace {

// The file being written and the first error the system gave while writing it.
struct PngOutput {
  std::FILE* file;
  int error = 0;
};

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<PngOutput*>(closure);
  errno = 0;
  if (std::fwrite(data, 1, length, out->file) == length) return CAIRO_STATUS_SUCCESS;
  out->error = errno != 0 ? errno : EIO;
  return CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

std::string writePngFile(cairo_surface_t* surface, const std::string& file) {
  errno = 0;
  PngOutput out{std::fopen(file.c_str(), "wb")};
  if (!out.file) return std::strerror(errno != 0 ? errno : EIO);
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, writeBytes, &out);
  // The last buffered bytes go out on closing: a full disk often shows only here.
  errno = 0;
  if (std::fclose(out.file) != 0 && out.error == 0) out.error = errno != 0 ? errno : EIO;
  if (out.error != 0) return std::strerror(out.error);
  if (status != CAIRO_STATUS_SUCCESS) return cairo_status_to_string(status);
  return {};
}

}  // namespace vt
