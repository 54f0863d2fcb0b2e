#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lks {

// A small RGBA picture made by the client (the captcha), which the page shows as a PNG data URL.
class ImageZelk {
 public:
  // Transparent black.
  ImageZelk(std::uint32_t largeur, std::uint32_t hauteur);

  std::uint32_t largeur() const { return largeur_; }
  std::uint32_t hauteur() const { return hauteur_; }
  // Rows from the top, four bytes a pixel: red, green, blue, alpha.
  std::span<const std::uint8_t> pixels() const { return pixels_; }
  void defPixel(std::size_t index, std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu, std::uint8_t alpha);

  // "data:image/png;base64,…", for an image element's source.
  std::string urlDonneesPng() const;

 private:
  std::uint32_t largeur_;
  std::uint32_t hauteur_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace lks
