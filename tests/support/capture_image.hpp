#pragma once

#include <cstdint>
#include <filesystem>

#include <cairo.h>

namespace lks::test {

// A screenshot read back from its PNG file, pixel by pixel as 0xRRGGBB; empty (0 × 0) when the file
// cannot be read.
class CaptureImage {
 public:
  explicit CaptureImage(const std::filesystem::path& fichier);
  ~CaptureImage();
  CaptureImage(const CaptureImage&) = delete;
  CaptureImage& operator=(const CaptureImage&) = delete;

  int largeur() const { return largeur_; }
  int hauteur() const { return hauteur_; }
  std::uint32_t pixel(int x, int y) const;

 private:
  cairo_surface_t* surface_;
  int largeur_ = 0;
  int hauteur_ = 0;
};

// Whether two colours are the same to a screenshot's rounding: each channel within 6.
bool couleursProches(std::uint32_t a, std::uint32_t b);

}  // namespace lks::test
