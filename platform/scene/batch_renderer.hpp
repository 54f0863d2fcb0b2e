#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/base_texture.hpp"
#include "platform/scene/blend_mode.hpp"
#include "platform/scene/gl_program.hpp"
#include "platform/scene/space.hpp"

namespace lks::scene {

class Renderer;

struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Collects textured quads and draws runs that share a blend mode in one call, with up to 16
// textures a call. Its buffers are made once: drawing a frame allocates nothing.
class BatchRenderer {
 public:
  static constexpr std::size_t kMaxQuads = 16384;  // the most 16-bit indices can address

  explicit BatchRenderer(Renderer& renderer);
  BatchRenderer(const BatchRenderer&) = delete;
  BatchRenderer& operator=(const BatchRenderer&) = delete;
  ~BatchRenderer();

  // A rectangle of local pixels drawn in `space`, tinted 0xRRGGBB, with opacity `alpha` (clamped).
  void drawQuad(BaseTexture& texture, const Space& space, const Rectangle& local, const UvRect& uv,
                std::uint32_t tint, float alpha, BlendMode blend);
  void flush();

 private:
  struct Vertex {
    float x, y, z, w;
    float u, v;
    std::uint32_t color;
    float slot;
  };

  // A program that samples `slots` textures. Rasterisers without real branching (Mesa's software
  // one) evaluate every sampler of the chain for every pixel, so a batch uses the smallest program
  // that covers its textures.
  struct SpriteProgram {
    GlProgram program;
    int projectionLocation = -1;
  };
  SpriteProgram& programFor(int slots);
  int slotFor(BaseTexture& texture);

  Renderer& renderer_;
  std::array<SpriteProgram, 5> programs_;  // for 1, 2, 4, 8 and 16 textures, built when first needed
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::vector<Vertex> vertices_;
  std::size_t quadCount_ = 0;
  std::array<BaseTexture*, 16> slots_{};
  int slotCount_ = 0;
  int maxSlots_ = 1;
  BlendMode blend_ = BlendMode::Normal;
};

}  // namespace lks::scene
