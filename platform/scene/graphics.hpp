#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/rasterizer.hpp"
#include "platform/scene/sprite.hpp"

namespace lks::scene {

// Vector drawing (rectangles, rounded rectangles, circles, ellipses, polygons, lines, annular sectors),
// filled and outlined, baked into a texture when first drawn after a change, then drawn as a sprite.
// Outlines are centred on the shape's edge.
class Graphics : public Sprite {
 public:
  Graphics& lineStyle(float width = 0, std::uint32_t color = 0, float alpha = 1);
  Graphics& beginFill(std::uint32_t color = 0, float alpha = 1);
  Graphics& endFill();

  Graphics& drawRect(float x, float y, float width, float height);
  Graphics& drawRoundedRect(float x, float y, float width, float height, float radius);
  Graphics& drawCircle(float x, float y, float radius);
  Graphics& drawEllipse(float x, float y, float radiusX, float radiusY);
  // The ring between two radii from `startAngle` to `endAngle` (radians, clockwise on screen).
  Graphics& drawAnnularSector(float x, float y, float innerRadius, float outerRadius, float startAngle, float endAngle);
  Graphics& drawPolygon(const std::vector<Point>& points);
  // An open path, outlined with the line style (and filled when a fill is on).
  Graphics& moveTo(float x, float y);
  Graphics& lineTo(float x, float y);
  Graphics& clear();

 protected:
  Rectangle localRectangle() const override;
  UvRect textureUvs() const override { return {}; }
  void renderSelf(Renderer& renderer) override;

 private:
  struct Style {
    float width = 0;
    std::uint32_t color = 0;
    float alpha = 1;
  };
  struct Shape {
    std::vector<Contour> contours;  // the area (several contours for rings with holes)
    bool closed = true;
    std::optional<Style> fill;
    std::optional<Style> line;
  };

  Graphics& add(std::vector<Contour> contours, bool closed = true);
  void bake() const;

  std::vector<Shape> shapes_;
  std::optional<Style> fill_;
  Style line_;
  bool pathOpen_ = false;
  mutable bool dirty_ = false;
  mutable Rectangle bakedArea_;
  mutable std::shared_ptr<Texture> baked_;
};

}  // namespace lks::scene
