/*
 * Scanline polygon filler for premultiplied pixmaps: each pixel row is sampled at four sub-rows,
 * the edge crossings of all contours are sorted along x and walked with a winding count, and every
 * span of non-zero winding adds its exact horizontal coverage, a quarter per sub-row, to a row
 * buffer. The summed coverage, capped at one and scaled by alpha, then blends the colour over the
 * target.
 */
#include "platform/scene/rasterizer.hpp"

#include <algorithm>
#include <cmath>

namespace lks::scene {
namespace {

constexpr int kSubRows = 4;

struct Crossing {
  float x;
  int winding;
};

// Adds weight times the covered length to each pixel, with fractions at both ends: 1.25 to 3.5 at
// weight 0.25 adds 0.1875, 0.25 and 0.125 to pixels 1, 2 and 3.
void addSpan(std::vector<float>& row, float xa, float xb, float weight) {
  const float width = static_cast<float>(row.size());
  xa = std::clamp(xa, 0.0f, width);
  xb = std::clamp(xb, 0.0f, width);
  if (xb <= xa) return;
  const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
  if (ia == ib) {
    row[static_cast<std::size_t>(ia)] += (xb - xa) * weight;
    return;
  }
  row[static_cast<std::size_t>(ia)] += (static_cast<float>(ia + 1) - xa) * weight;
  for (int i = ia + 1; i < ib; ++i) row[static_cast<std::size_t>(i)] += weight;
  // xb clamped to the width would index one past the row, so that end is skipped.
  if (ib < static_cast<int>(row.size())) row[static_cast<std::size_t>(ib)] += (xb - static_cast<float>(ib)) * weight;
}

}  // namespace

// Shoelace sum of twice the signed area; a negative sum reverses the contour.
void orientCounterClockwise(Contour& contour) {
  double area = 0;
  for (std::size_t i = 0, n = contour.size(); i < n; ++i) {
    const Point& a = contour[i];
    const Point& b = contour[(i + 1) % n];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  if (area < 0) std::reverse(contour.begin(), contour.end());
}

void fillContours(Pixmap& target, Point origin, const std::vector<Contour>& contours, std::uint32_t rgb, float alpha) {
  if (target.width <= 0 || target.height <= 0 || alpha <= 0) return;
  const float r = ((rgb >> 16) & 0xFF) / 255.0f, g = ((rgb >> 8) & 0xFF) / 255.0f, b = (rgb & 0xFF) / 255.0f;
  std::vector<float> coverage(static_cast<std::size_t>(target.width));
  std::vector<Crossing> crossings;
  for (int y = 0; y < target.height; ++y) {
    std::fill(coverage.begin(), coverage.end(), 0.0f);
    bool any = false;
    for (int sub = 0; sub < kSubRows; ++sub) {
      // Sub-rows sample at 1/8, 3/8, 5/8 and 7/8 of the pixel row.
      const float sy = origin.y + static_cast<float>(y) + (static_cast<float>(sub) + 0.5f) / kSubRows;
      crossings.clear();
      for (const Contour& contour : contours) {
        for (std::size_t i = 0, n = contour.size(); i < n; ++i) {
          const Point& a = contour[i];
          const Point& c = contour[(i + 1) % n];
          // The half-open test counts an edge through a vertex once and skips horizontal edges, so
          // the division below never divides by zero.
          if ((a.y <= sy) == (c.y <= sy)) continue;
          const float x = a.x + (sy - a.y) * (c.x - a.x) / (c.y - a.y) - origin.x;
          // Downward edges count +1, upward ones -1.
          crossings.push_back({x, c.y > a.y ? 1 : -1});
        }
      }
      if (crossings.empty()) continue;
      std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& rr) { return l.x < rr.x; });
      int winding = 0;
      // The span up to the next crossing is inside when the running winding is non-zero after this
      // crossing.
      for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].winding;
        if (winding != 0) {
          addSpan(coverage, crossings[i].x, crossings[i + 1].x, 1.0f / kSubRows);
          any = true;
        }
      }
    }
    if (!any) continue;
    for (int x = 0; x < target.width; ++x) {
      // Coverage is capped at one against accumulated float error.
      const float a = std::min(coverage[static_cast<std::size_t>(x)], 1.0f) * alpha;
      if (a <= 0) continue;
      std::uint8_t* p = target.at(x, y);
      const float keep = 1 - a;
      // Premultiplied source-over: the new colour times coverage plus the old pixel times what
      // coverage leaves.
      p[0] = static_cast<std::uint8_t>(std::lround(r * a * 255 + p[0] * keep));
      p[1] = static_cast<std::uint8_t>(std::lround(g * a * 255 + p[1] * keep));
      p[2] = static_cast<std::uint8_t>(std::lround(b * a * 255 + p[2] * keep));
      p[3] = static_cast<std::uint8_t>(std::lround(a * 255 + p[3] * keep));
    }
  }
}

}  // namespace lks::scene
