/*
 * Draws a sprite's texture as a 3x3 grid of quads: corners keep their texture size, edges stretch
 * along one axis and the middle along both. localRectangle gives the stretched box offset by the
 * anchor, and renderSelf cuts that box and the texture's UV rectangle at the same border widths.
 */
#include "platform/scene/nine_slice_plane.hpp"

#include "platform/scene/renderer.hpp"

namespace lks::scene {

NineSlicePlane::NineSlicePlane(std::shared_ptr<Texture> texture, float left, float top, float right, float bottom)
    : Sprite(std::move(texture)), leftWidth(left), topHeight(top), rightWidth(right), bottomHeight(bottom) {}

Rectangle NineSlicePlane::localRectangle() const {
  if (!hasValidTexture()) return {};
  // A negative size means unset, so the texture's own size is used.
  const float w = size_.x >= 0 ? size_.x : texture()->width();
  const float h = size_.y >= 0 ? size_.y : texture()->height();
  return {-anchor.x * w, -anchor.y * h, w, h};
}

void NineSlicePlane::renderSelf(Renderer& renderer) {
  if (!hasValidTexture()) return;
  const Rectangle r = localRectangle();
  const UvRect uv = textureUvs();
  const float texW = texture()->width(), texH = texture()->height();
  // Column and row edges, in local pixels and in texture coordinates.
  const float xs[4] = {r.x, r.x + leftWidth, r.right() - rightWidth, r.right()};
  const float ys[4] = {r.y, r.y + topHeight, r.bottom() - bottomHeight, r.bottom()};
  const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
  // Borders become UV offsets as a fraction of the texture size, scaled into the texture's
  // sub-rectangle: width 100, UVs 0 to 1, left 10 gives us[1] = 0.1.
  const float us[4] = {uv.u0, uv.u0 + du * leftWidth / texW, uv.u1 - du * rightWidth / texW, uv.u1};
  const float vs[4] = {uv.v0, uv.v0 + dv * topHeight / texH, uv.v1 - dv * bottomHeight / texH, uv.v1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rectangle cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // If the stretched size is less than both borders together, middle cells get a negative
      // extent and are skipped while the corners still draw at full size and overlap.
      if (cell.width <= 0 || cell.height <= 0) continue;
      renderer.batch().drawQuad(texture()->base(), worldSpace(), cell, {us[col], vs[row], us[col + 1], vs[row + 1]}, tint,
                                worldAlpha(), blendMode);
    }
  }
}

}  // namespace lks::scene
