#pragma once

#include "platform/scene/rasterizer.hpp"

namespace lks::scene {

// The outline of a rectangle whose corners are quarter circles of `radius` (clamped to half the
// shorter side), clockwise on screen from the top right corner.
Contour roundedRectangleContour(float x, float y, float width, float height, float radius);

}  // namespace lks::scene
