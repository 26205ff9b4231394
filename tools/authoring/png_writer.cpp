/*
 * Saves pixels as an opaque PNG through a Cairo image surface.
 */
#include "authoring/png_writer.h"

#include <cairo.h>

#include <vector>

namespace hextale {

bool WritePng(const std::string& path, std::span<const Pixel> pixels, Size size) {
  if (std::ssize(pixels) < int64_t{size.w} * size.h) return false;
  // Cairo wants memory that it may write to.
  std::vector<Pixel> copy(pixels.begin(), pixels.end());
  // The surface borrows the copy's memory, so it has to be destroyed before the copy goes. A
  // failed creation shows up as a failed write.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<uint8_t*>(copy.data()), CAIRO_FORMAT_RGB24, size.w, size.h,
      size.w * sizeof(Pixel));
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace hextale
