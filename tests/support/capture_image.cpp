/*
 * Loads a PNG into a cairo image surface, reports its size, and reads each pixel's colour with
 * alpha masked off; couleursProches compares two such colours channel by channel.
 */
#include "tests/support/capture_image.hpp"

#include <cstdlib>

namespace lks::test {

CaptureImage::CaptureImage(const std::filesystem::path& fichier)
    : surface_(cairo_image_surface_create_from_png(fichier.c_str())) {
  // A failed load leaves width and height at 0, so a caller looping over the size reads no pixel.
  if (cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS) {
    largeur_ = cairo_image_surface_get_width(surface_);
    hauteur_ = cairo_image_surface_get_height(surface_);
  }
}

CaptureImage::~CaptureImage() { cairo_surface_destroy(surface_); }

std::uint32_t CaptureImage::pixel(int x, int y) const {
  // Rows lie `stride` bytes apart, which can exceed width × 4, so a row's start comes from the
  // stride.
  const auto* ligne = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  // Each pixel is one native-endian 32-bit word with alpha in the top byte; the mask keeps
  // 0xRRGGBB.
  return reinterpret_cast<const std::uint32_t*>(ligne)[x] & 0xFFFFFF;
}

bool couleursProches(std::uint32_t a, std::uint32_t b) {
  // Shifts 0, 8 and 16 pick blue, green and red: 0x102030 against 0x102036 passes, against
  // 0x102037 fails on blue (7 > 6).
  for (const int decalage : {0, 8, 16}) {
    if (std::abs(static_cast<int>((a >> decalage) & 0xFF) - static_cast<int>((b >> decalage) & 0xFF)) > 6) return false;
  }
  return true;
}

}  // namespace lks::test
