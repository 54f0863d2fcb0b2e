#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/geometry.hpp"
#include "platform/scene/pixmap.hpp"

namespace lks::scene {

using Contour = std::vector<Point>;

// Fills closed contours (non-zero winding, so same-direction overlaps merge) over a premultiplied
// pixmap, with 4 sub-rows a pixel and exact horizontal coverage for smooth edges. `origin` is the
// point of the contours' space at the pixmap's top-left corner.
void fillContours(Pixmap& target, Point origin, const std::vector<Contour>& contours, std::uint32_t rgb, float alpha);

// The contour reversed when needed so that all contours of a union turn the same way.
void orientCounterClockwise(Contour& contour);

}  // namespace lks::scene
