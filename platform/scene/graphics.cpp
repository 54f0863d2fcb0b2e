/*
 * Records shapes together with the current fill and line style. On the first size query or draw
 * after a change, it rasterises all shapes into one texture covering their bounds, which
 * `renderSelf` then draws as a quad. Arcs become polylines, and outlines are built as a union of
 * per-segment rectangles and per-vertex discs, filled like areas. The `dirty_` flag and mutable
 * baked state let const size queries bake lazily.
 */
#include "platform/scene/graphics.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/contours.hpp"
#include "platform/scene/renderer.hpp"

namespace lks::scene {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

void appendArc(Contour& contour, float cx, float cy, float rx, float ry, float start, float end) {
  const float sweep = end - start;
  const float radius = std::max(std::abs(rx), std::abs(ry));
  // The segment count grows with the sweep and the square root of the radius, clamped to 4–512.
  // For example, a full circle of radius 100 gives ceil(6.283 × 10 × 1.6) = 101 segments.
  const int segments = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) * std::sqrt(radius) * 1.6f)), 4, 512);
  // The loop includes both endpoints, producing `segments` + 1 points.
  for (int i = 0; i <= segments; ++i) {
    const float angle = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
    contour.push_back({cx + std::cos(angle) * rx, cy + std::sin(angle) * ry});
  }
}

Contour disc(Point centre, float radius) {
  Contour contour;
  appendArc(contour, centre.x, centre.y, radius, radius, 0, kTurn);
  // A full turn repeats its first point at the end, so the duplicate is dropped.
  contour.pop_back();
  return contour;
}

// Outline as a union of one rectangle per segment and a disc per vertex (round joins and caps).
std::vector<Contour> strokeOutline(const std::vector<Contour>& contours, bool closed, float width) {
  std::vector<Contour> out;
  const float half = width / 2;
  for (const Contour& contour : contours) {
    const std::size_t n = contour.size();
    // A closed contour of n points has n segments, including the one from last back to first; an
    // open one has n − 1, and an empty one has none.
    const std::size_t segments = closed ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < segments; ++i) {
      const Point a = contour[i], b = contour[(i + 1) % n];
      const float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
      // A zero-length segment has no direction to offset, so it is skipped.
      if (length == 0) continue;
      // A normal of length `half`. For example, segment (0, 0)→(10, 0) at width 4 gives a normal
      // of (0, 2) and corners (0, 2), (10, 2), (10, −2), (0, −2).
      const float nx = -dy / length * half, ny = dx / length * half;
      Contour quad{{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
      orientCounterClockwise(quad);
      out.push_back(std::move(quad));
    }
    // Discs are added only for widths of 2 or more; thinner outlines get no round joins or caps.
    if (half >= 1) {
      for (const Point& p : contour) {
        Contour join = disc(p, half);
        orientCounterClockwise(join);
        out.push_back(std::move(join));
      }
    }
  }
  return out;
}

}  // namespace

Graphics& Graphics::lineStyle(float width, std::uint32_t color, float alpha) {
  line_ = {width, color, alpha};
  return *this;
}

Graphics& Graphics::beginFill(std::uint32_t color, float alpha) {
  // The width of a fill style is unused. Clearing `pathOpen_` makes the next `lineTo` start a new
  // path.
  fill_ = Style{0, color, alpha};
  pathOpen_ = false;
  return *this;
}

Graphics& Graphics::endFill() {
  fill_.reset();
  pathOpen_ = false;
  return *this;
}

Graphics& Graphics::add(std::vector<Contour> contours, bool closed) {
  Shape shape;
  shape.contours = std::move(contours);
  shape.closed = closed;
  shape.fill = fill_;
  // An outline is attached only while the line width is positive.
  if (line_.width > 0) shape.line = line_;
  shapes_.push_back(std::move(shape));
  pathOpen_ = false;
  dirty_ = true;
  return *this;
}

Graphics& Graphics::drawRect(float x, float y, float w, float h) {
  return add({{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}});
}

Graphics& Graphics::drawRoundedRect(float x, float y, float w, float h, float radius) {
  // A clamp to 0 covers non-positive radii and sizes, which fall back to a plain rectangle.
  if (std::clamp(radius, 0.0f, std::min(w, h) / 2) == 0) return drawRect(x, y, w, h);
  return add({roundedRectangleContour(x, y, w, h, radius)});
}

Graphics& Graphics::drawCircle(float x, float y, float radius) { return drawEllipse(x, y, radius, radius); }

Graphics& Graphics::drawEllipse(float x, float y, float radiusX, float radiusY) {
  Contour contour;
  appendArc(contour, x, y, radiusX, radiusY, 0, kTurn);
  contour.pop_back();
  return add({std::move(contour)});
}

Graphics& Graphics::drawAnnularSector(float x, float y, float innerRadius, float outerRadius, float startAngle,
                                      float endAngle) {
  Contour outer;
  Contour inner;
  if (std::abs(endAngle - startAngle) >= kTurn) {
    // A whole ring: the inner circle turning the other way is a hole.
    appendArc(outer, x, y, outerRadius, outerRadius, 0, kTurn);
    // Running from a full turn back to 0 reverses the inner circle's direction.
    appendArc(inner, x, y, innerRadius, innerRadius, kTurn, 0);
    outer.pop_back();
    inner.pop_back();
    return add({std::move(outer), std::move(inner)});
  }
  appendArc(outer, x, y, outerRadius, outerRadius, startAngle, endAngle);
  if (innerRadius > 0) {
    // Appending the inner arc backwards closes the outer arc into a single band; without an inner
    // radius the band becomes a wedge to the centre.
    appendArc(outer, x, y, innerRadius, innerRadius, endAngle, startAngle);
  } else {
    outer.push_back({x, y});
  }
  return add({std::move(outer)});
}

Graphics& Graphics::drawPolygon(const std::vector<Point>& points) { return add({points}); }

Graphics& Graphics::moveTo(float x, float y) {
  // Starts an open shape with one point, which `lineTo` keeps extending while `pathOpen_` holds.
  add({{{x, y}}}, false);
  pathOpen_ = true;
  return *this;
}

Graphics& Graphics::lineTo(float x, float y) {
  // A `lineTo` with no open path starts that path at the origin.
  if (!pathOpen_) moveTo(0, 0);
  // After `moveTo`, the last shape's first contour is the open path.
  shapes_.back().contours.front().push_back({x, y});
  dirty_ = true;
  return *this;
}

Graphics& Graphics::clear() {
  shapes_.clear();
  fill_.reset();
  line_ = {};
  pathOpen_ = false;
  dirty_ = true;
  return *this;
}

void Graphics::bake() const {
  dirty_ = false;
  baked_.reset();
  Bounds bounds;
  for (const Shape& shape : shapes_) {
    // Every point is widened by half the line width, so outlines fit inside the baked area.
    const float grow = shape.line ? shape.line->width / 2 : 0;
    for (const Contour& contour : shape.contours) {
      for (const Point& p : contour) {
        bounds.addPoint(p.x - grow, p.y - grow);
        bounds.addPoint(p.x + grow, p.y + grow);
      }
    }
  }
  if (bounds.empty()) {
    bakedArea_ = {};
    return;
  }
  const Rectangle r = bounds.rectangle();
  const float left = std::floor(r.x), top = std::floor(r.y);
  // The area is snapped outward to whole pixels and is at least 1×1.
  bakedArea_ = {left, top, std::max(1.0f, std::ceil(r.right()) - left), std::max(1.0f, std::ceil(r.bottom()) - top)};
  Pixmap pixmap(static_cast<int>(bakedArea_.width), static_cast<int>(bakedArea_.height));
  const Point origin{bakedArea_.x, bakedArea_.y};
  for (const Shape& shape : shapes_) {
    // An open path with fewer than three points encloses no area, so only its outline is drawn.
    if (shape.fill && !(shape.closed == false && shape.contours.front().size() < 3)) {
      fillContours(pixmap, origin, shape.contours, shape.fill->color, shape.fill->alpha);
    }
    if (shape.line) {
      fillContours(pixmap, origin, strokeOutline(shape.contours, shape.closed, shape.line->width), shape.line->color,
                   shape.line->alpha);
    }
  }
  baked_ = Texture::fromPixmap(std::move(pixmap));
}

Rectangle Graphics::localRectangle() const {
  if (dirty_) bake();
  // Returns an empty rectangle when nothing was baked.
  return baked_ ? bakedArea_ : Rectangle{};
}

void Graphics::renderSelf(Renderer& renderer) {
  if (dirty_) bake();
  if (!baked_) return;
  renderer.batch().drawQuad(baked_->base(), worldSpace(), bakedArea_, {}, tint, worldAlpha(), blendMode);
}

Contour roundedRectangleContour(float x, float y, float w, float h, float radius) {
  // The radius is clamped to half the shorter side. The corners run top-right, bottom-right,
  // bottom-left, top-left, and the straight sides join consecutive arc endpoints.
  const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
  constexpr float kQuarter = kTurn / 4;
  Contour contour;
  appendArc(contour, x + w - r, y + r, r, r, -kQuarter, 0);
  appendArc(contour, x + w - r, y + h - r, r, r, 0, kQuarter);
  appendArc(contour, x + r, y + h - r, r, r, kQuarter, 2 * kQuarter);
  appendArc(contour, x + r, y + r, r, r, 2 * kQuarter, 3 * kQuarter);
  return contour;
}

}  // namespace lks::scene
