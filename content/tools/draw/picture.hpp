#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace lks::content {

// The demo content's colours, so every picture belongs to the same game.
namespace palette {
constexpr std::uint32_t kGreen = 0x7BBD40;
constexpr std::uint32_t kPaleGreen = 0xD4F98E;
constexpr std::uint32_t kBlue = 0x488FBD;
constexpr std::uint32_t kNight = 0x111111;
constexpr std::uint32_t kWoodDark = 0x4A2E17;
constexpr std::uint32_t kWood = 0x7A4D28;
constexpr std::uint32_t kWoodLight = 0xA8733F;
constexpr std::uint32_t kGold = 0xE8C15A;
constexpr std::uint32_t kRed = 0xC8432F;
// The characters' ink outline and skin.
constexpr std::uint32_t kInk = 0x2A1B12;
constexpr std::uint32_t kSkin = 0xF2C29B;
}  // namespace palette

// An ARGB picture drawn with cairo and written as PNG.
class Picture {
 public:
  Picture(int width, int height);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  cairo_t* cr() { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }

  void source(std::uint32_t rgb, double alpha = 1);
  void roundedRectangle(double x, double y, double w, double h, double radius);
  // Adds an ellipse centred on (x, y) to the current path.
  void ellipse(double x, double y, double rx, double ry);
  // A disc of `rgb` fading from `alpha` at its centre to transparent at its edge.
  void softDisc(double cx, double cy, double radius, std::uint32_t rgb, double alpha);
  // Fills the current path with `fill` and outlines it in the characters' ink, `line` pixels wide.
  void inked(std::uint32_t fill, double line, double alpha = 1);
  // Text centred on (x, y) in the bold sans-serif face, filled with the current source after an outline.
  void outlinedText(const std::string& text, double x, double y, double size, std::uint32_t fill, std::uint32_t outline,
                    double outlineWidth);
  // Sets every pixel from f(x, y) → premultiplied-free ARGB; used for tileable noise.
  void eachPixel(const std::function<std::uint32_t(int x, int y)>& argb);

  // Writes `root`/`relative`, creating folders. Throws std::runtime_error.
  void save(const std::filesystem::path& root, const std::string& relative);
  // The same as a JPEG picture (opaque: painted pictures without transparency).
  void saveJpeg(const std::filesystem::path& root, const std::string& relative, int quality = 88);

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// A smooth value in [0, 1] that repeats every `period` pixels on both axes, from a few sine waves of
// whole periods; `seed` picks the waves.
double tileableNoise(double x, double y, double period, unsigned seed);

}  // namespace lks::content
