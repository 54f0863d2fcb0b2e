/*
 * Value types for 2D and 3D points and axis-aligned rectangles, plus `Bounds`, which accumulates
 * points into a rectangle. A rectangle with non-positive width or height counts as empty, and
 * `contains` includes the left and top edges but excludes the right and bottom ones.
 */
#pragma once

#include <algorithm>
#include <limits>

namespace lks::scene {

struct Point {
  float x = 0;
  float y = 0;
  void set(float nx, float ny) { x = nx; y = ny; }
};

struct Point3d {
  float x = 0;
  float y = 0;
  float z = 0;
  void set(float nx, float ny, float nz) { x = nx; y = ny; z = nz; }
};

struct Rectangle {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float right() const { return x + width; }
  float bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(float px, float py) const {
    return width > 0 && height > 0 && px >= x && px < x + width && py >= y && py < y + height;
  }
  // Grows the rectangle on every side; a negative value shrinks it. For example, {10, 10, 20, 20}
  // padded by 4 becomes {6, 6, 28, 28}.
  void pad(float padding) { x -= padding; y -= padding; width += 2 * padding; height += 2 * padding; }
  // Keeps the part inside `other`; an empty overlap leaves a zero-sized rectangle.
  void clipTo(const Rectangle& other) {
    const float l = std::max(x, other.x), t = std::max(y, other.y);
    const float r = std::min(right(), other.right()), b = std::min(bottom(), other.bottom());
    // For example, {0, 0, 10, 10} clipped to {5, 5, 10, 10} gives {5, 5, 5, 5}, and disjoint
    // rectangles give a zero width or height.
    x = l; y = t; width = std::max(0.0f, r - l); height = std::max(0.0f, b - t);
  }
};

// Accumulates points into an axis-aligned box; stays empty until the first point.
class Bounds {
 public:
  void addPoint(float px, float py) {
    minX_ = std::min(minX_, px); minY_ = std::min(minY_, py);
    maxX_ = std::max(maxX_, px); maxY_ = std::max(maxY_, py);
  }
  void addRectangle(const Rectangle& r) {
    // Empty rectangles are ignored, so zero-sized items don't stretch the box.
    if (r.empty()) return;
    addPoint(r.x, r.y);
    addPoint(r.right(), r.bottom());
  }
  // Infinite starting values keep the box empty until a point arrives. A single point gives a
  // zero-sized rectangle that is not empty.
  bool empty() const { return minX_ > maxX_; }
  Rectangle rectangle() const {
    if (empty()) return {};
    return {minX_, minY_, maxX_ - minX_, maxY_ - minY_};
  }

 private:
  float minX_ = std::numeric_limits<float>::infinity();
  float minY_ = std::numeric_limits<float>::infinity();
  float maxX_ = -std::numeric_limits<float>::infinity();
  float maxY_ = -std::numeric_limits<float>::infinity();
};

}  // namespace lks::scene
