/*
 * Wraps a cairo ARGB32 image surface and its drawing context in Picture, which owns both, and adds
 * colour, path, fill-and-outline and per-pixel helpers plus PNG and JPEG output. roundedRectangle
 * and ellipse only add to the current path. inked then fills and outlines that path, while
 * softDisc and outlinedText build and paint their own. tileableNoise supplies repeating values for
 * eachPixel callbacks.
 */
#include "content/tools/draw/picture.hpp"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace lks::content {

// The surface must exist before cr_ is built from it, which holds because surface_ is declared
// before cr_.
Picture::Picture(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

// The context is destroyed before the surface it draws on.
Picture::~Picture() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Picture::source(std::uint32_t rgb, double alpha) {
  // Splits 0xRRGGBB into cairo's 0 to 1 channels: 0x7BBD40 gives red 123/255 ≈ 0.48, green 189/255
  // ≈ 0.74 and blue 64/255 ≈ 0.25.
  cairo_set_source_rgba(cr_, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

void Picture::roundedRectangle(double x, double y, double w, double h, double radius) {
  constexpr double kQuarter = std::numbers::pi / 2;
  // A new sub-path keeps the shape apart from any path already open. Each cairo_arc then draws a
  // line from the previous corner, so the four corners (top-right, bottom-right, bottom-left,
  // top-left) are joined by the straight edges.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - radius, y + radius, radius, -kQuarter, 0);
  cairo_arc(cr_, x + w - radius, y + h - radius, radius, 0, kQuarter);
  cairo_arc(cr_, x + radius, y + h - radius, radius, kQuarter, 2 * kQuarter);
  cairo_arc(cr_, x + radius, y + radius, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr_);
}

void Picture::ellipse(double x, double y, double rx, double ry) {
  cairo_save(cr_);
  // A unit circle drawn under a temporary translate and scale becomes the ellipse. Restoring keeps
  // the path but undoes the scale, so later strokes are not stretched.
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, rx, ry);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr_);
}

void Picture::softDisc(double cx, double cy, double radius, std::uint32_t rgb, double alpha) {
  // The pattern stays the source after this call, so callers set a new source before drawing
  // anything else.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
  cairo_pattern_add_color_stop_rgba(glow, 0, r, g, b, alpha);
  cairo_pattern_add_color_stop_rgba(glow, 1, r, g, b, 0);
  cairo_set_source(cr_, glow);
  cairo_arc(cr_, cx, cy, radius, 0, 2 * std::numbers::pi);
  // Fills at once, consuming the current path.
  cairo_fill(cr_);
  cairo_pattern_destroy(glow);
}

void Picture::inked(std::uint32_t fill, double line, double alpha) {
  source(fill, alpha);
  // Keeps the path for the stroke. The stroke is centred on the outline, so half of `line` covers
  // the fill's edge.
  cairo_fill_preserve(cr_);
  source(palette::kInk);
  cairo_set_line_width(cr_, line);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr_);
}

void Picture::outlinedText(const std::string& text, double x, double y, double size, std::uint32_t fill,
                           std::uint32_t outline, double outlineWidth) {
  cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, text.c_str(), &extents);
  // Centres the glyphs' ink box: with width 40 and x_bearing 2 at x = 100, the pen starts at 78
  // and the ink spans 80 to 120.
  cairo_move_to(cr_, x - extents.width / 2 - extents.x_bearing, y - extents.height / 2 - extents.y_bearing);
  cairo_text_path(cr_, text.c_str());
  source(outline);
  cairo_set_line_width(cr_, outlineWidth);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  // Stroking before filling lets the fill cover the inner half of the outline, so only
  // outlineWidth / 2 shows outside the glyphs.
  cairo_stroke_preserve(cr_);
  source(fill);
  cairo_fill(cr_);
}

void Picture::eachPixel(const std::function<std::uint32_t(int x, int y)>& argb) {
  // Flushing before touching the bytes, and mark_dirty afterwards, keep cairo's pending drawing
  // and cached data in step with the direct writes.
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    // Rows are stride bytes apart, which may exceed width × 4.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t c = argb(x, y);
      // cairo stores premultiplied alpha.
      const std::uint32_t a = c >> 24;
      // Integer scaling truncates: 0x80FF0000 has a = 128, and red becomes 255 × 128 / 255 = 128,
      // stored as 0x80800000.
      const auto premultiply = [a](std::uint32_t channel) { return channel * a / 255; };
      row[x] = a << 24 | premultiply((c >> 16) & 0xFF) << 16 | premultiply((c >> 8) & 0xFF) << 8 | premultiply(c & 0xFF);
    }
  }
  cairo_surface_mark_dirty(surface_);
}

void Picture::save(const std::filesystem::path& root, const std::string& relative) {
  const auto path = root / relative;
  // A failure here throws std::filesystem::filesystem_error rather than std::runtime_error.
  std::filesystem::create_directories(path.parent_path());
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

void Picture::saveJpeg(const std::filesystem::path& root, const std::string& relative, int quality) {
  const auto path = root / relative;
  std::filesystem::create_directories(path.parent_path());
  // The unique_ptr closes the file when the function returns, after jpeg_finish_compress has
  // written the last bytes.
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path.string());
  jpeg_compress_struct compressor{};
  jpeg_error_mgr errors{};
  compressor.err = jpeg_std_error(&errors);
  jpeg_create_compress(&compressor);
  jpeg_stdio_dest(&compressor, file.get());
  // Size and colour space are set before jpeg_set_defaults, which reads in_color_space.
  compressor.image_width = static_cast<JDIMENSION>(width_);
  compressor.image_height = static_cast<JDIMENSION>(height_);
  compressor.input_components = 3;
  compressor.in_color_space = JCS_RGB;
  jpeg_set_defaults(&compressor);
  jpeg_set_quality(&compressor, quality, TRUE);
  jpeg_start_compress(&compressor, TRUE);
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width_) * 3);
  for (int y = 0; y < height_; ++y) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x) {
      // Takes the red, green and blue bytes of each native ARGB word and drops alpha. These are
      // cairo's premultiplied values, which equal the colour only where a pixel is opaque.
      row[x * 3] = static_cast<JSAMPLE>(pixels[x] >> 16);
      row[x * 3 + 1] = static_cast<JSAMPLE>(pixels[x] >> 8);
      row[x * 3 + 2] = static_cast<JSAMPLE>(pixels[x]);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&compressor, rows, 1);
  }
  jpeg_finish_compress(&compressor);
  jpeg_destroy_compress(&compressor);
}

double tileableNoise(double x, double y, double period, unsigned seed) {
  double sum = 0;
  double weight = 0;
  for (unsigned i = 0; i < 5; ++i) {
    // Each of the five waves gets its own hash of seed and i, from which its frequencies and phase
    // are drawn.
    const unsigned h = (seed * 2654435761u) ^ (i * 40503u + 17u);
    // Whole frequencies keep every wave periodic in `period`: for i = 0, fx is 1 or 2, and for i =
    // 4 it ranges from 1 to 10. The cosine's fy + 1 is whole too.
    const int fx = 1 + static_cast<int>((h >> 3) % (2 + 2 * i));
    const int fy = 1 + static_cast<int>((h >> 9) % (2 + 2 * i));
    const double phase = (h % 628) / 100.0;
    const double w = 1.0 / (1 + i);
    sum += w * std::sin(2 * std::numbers::pi * (fx * x + fy * y) / period + phase);
    sum += w * std::cos(2 * std::numbers::pi * (fx * x - (fy + 1) * y) / period + 2 * phase);
    weight += 2 * w;
  }
  // weight totals 2 × (1 + 1/2 + … + 1/5) ≈ 4.57, so sum / weight lies in [-1, 1]. The 1.6 gain
  // raises contrast, and the clamp trims results beyond 0 or 1.
  return std::clamp(0.5 + 0.5 * sum / weight * 1.6, 0.0, 1.0);
}

}  // namespace lks::content
