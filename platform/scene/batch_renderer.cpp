/*
 * Collects textured quads into one vertex buffer and draws them in as few draw calls as it can.
 * drawQuad maps each corner through its Space, packs tint and alpha into a premultiplied colour,
 * and gives the quad a texture slot. A change of blend mode, a full buffer or running out of slots
 * calls flush first. flush picks a sprite program sized for the slots in use, binds those textures
 * through the Renderer, uploads the vertices and draws them with an index buffer built once in the
 * constructor. Programs are built on first need, one per power of two of slots, and kept.
 */
#include "platform/scene/batch_renderer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/scene/gl_context.hpp"
#include "platform/scene/renderer.hpp"

namespace lks::scene {
namespace {

const char* kVertexSource = R"(
attribute vec4 aPosition;
attribute vec2 aTextureCoord;
attribute vec4 aColor;
attribute float aTextureSlot;
uniform mat4 uProjection;
varying highp vec2 vTextureCoord;
varying lowp vec4 vColor;
varying mediump float vTextureSlot;
void main(void) {
  gl_Position = uProjection * aPosition;
  vTextureCoord = aTextureCoord;
  vColor = aColor;
  vTextureSlot = aTextureSlot;
}
)";

// GLSL ES 1.00 only indexes sampler arrays with constants, hence the chain of tests.
std::string fragmentSource(int slots) {
  // The slot is compared with i + 0.5 because the interpolated float may not be exactly whole.
  // With 2 slots, a value below 0.5 samples uSamplers[0], below 1.5 samples uSamplers[1], and
  // anything else gives transparent black.
  std::string source =
      "precision mediump float;\n"
      "varying highp vec2 vTextureCoord;\n"
      "varying lowp vec4 vColor;\n"
      "varying mediump float vTextureSlot;\n"
      "uniform sampler2D uSamplers[" + std::to_string(slots) + "];\n"
      "void main(void) {\n"
      "  vec4 color;\n";
  for (int i = 0; i < slots; ++i) {
    source += (i == 0 ? "  if" : "  else if");
    source += " (vTextureSlot < " + std::to_string(i) + ".5) color = texture2D(uSamplers[" + std::to_string(i) +
              "], vTextureCoord);\n";
  }
  source += "  else color = vec4(0.0);\n  gl_FragColor = color * vColor;\n}\n";
  return source;
}

// The tint is 0xRRGGBB; red goes to the lowest byte, matching the normalized byte colour
// attribute. Channels are premultiplied by alpha. Example: tint 0xFF8000 at alpha 0.5 gives red
// 128, green 64, blue 0 and alpha 128.
std::uint32_t packColor(std::uint32_t tint, float alpha) {
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  const auto channel = [a](std::uint32_t value) { return static_cast<std::uint32_t>(value * a + 0.5f); };
  return channel((tint >> 16) & 0xFF) | channel((tint >> 8) & 0xFF) << 8 | channel(tint & 0xFF) << 16 |
         static_cast<std::uint32_t>(a * 255 + 0.5f) << 24;
}

}  // namespace

BatchRenderer::BatchRenderer(Renderer& renderer) : renderer_(renderer), vertices_(kMaxQuads * 4) {
  GLint units = 0;
  glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
  // The slot count is bounded by the texture units the context offers and by the size of slots_.
  maxSlots_ = std::clamp(units, 1, static_cast<int>(slots_.size()));
  programFor(maxSlots_);  // a context that cannot build the widest program fails here, not mid-frame

  std::vector<std::uint16_t> indices(kMaxQuads * 6);
  // Each quad's four vertices form the triangles 0-1-2 and 0-2-3; quad 2, for instance, uses 8, 9,
  // 10, 8, 10, 11. The indices are 16-bit, so kMaxQuads * 4 must fit in them.
  for (std::size_t q = 0; q < kMaxQuads; ++q) {
    const auto base = static_cast<std::uint16_t>(q * 4);
    const std::uint16_t quad[6] = {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                                   base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)};
    std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
  }
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Allocated once at full size with no data; flush overwrites only the part in use.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // Colour bytes are normalized, so the shader receives each channel as 0 to 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, slot)));
  // Attribute locations 0 to 3 here match the ones programFor binds by name.
  glBindVertexArray(0);
}

BatchRenderer::~BatchRenderer() {
  // Without a current context the GL objects are not deleted.
  if (!GlContext::current()) return;
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

BatchRenderer::SpriteProgram& BatchRenderer::programFor(int slots) {
  std::size_t index = 0;
  while ((1 << index) < slots) ++index;
  SpriteProgram& entry = programs_[index];
  if (entry.program) return entry;
  const int capacity = std::min(1 << index, maxSlots_);
  std::string error;
  entry.program = GlProgram::build(kVertexSource, fragmentSource(capacity),
                                   {{0, "aPosition"}, {1, "aTextureCoord"}, {2, "aColor"}, {3, "aTextureSlot"}}, error);
  if (!entry.program) throw std::runtime_error("Sprite program: " + error);
  entry.program.use();
  entry.projectionLocation = entry.program.uniform("uProjection");
  for (int i = 0; i < capacity; ++i) {
    // Each sampler uniform is fixed to its texture unit once, at build time, since flush always
    // binds slot i to unit i.
    glUniform1i(entry.program.uniform(("uSamplers[" + std::to_string(i) + "]").c_str()), i);
  }
  return entry;
}

int BatchRenderer::slotFor(BaseTexture& texture) {
  // A texture already in this batch reuses its slot.
  for (int i = slotCount_ - 1; i >= 0; --i) {
    if (slots_[static_cast<std::size_t>(i)] == &texture) return i;
  }
  // When every slot is taken, the batch is drawn first and the new texture starts a fresh batch in
  // slot 0.
  if (slotCount_ == maxSlots_) flush();
  slots_[static_cast<std::size_t>(slotCount_)] = &texture;
  return slotCount_++;
}

void BatchRenderer::drawQuad(BaseTexture& texture, const Space& space, const Rectangle& r, const UvRect& uv,
                             std::uint32_t tint, float alpha, BlendMode blend) {
  // The blend mode applies to the whole batch, so a change draws what was collected under the old
  // mode.
  if (blend != blend_) {
    flush();
    blend_ = blend;
  }
  // A full buffer is flushed before slotFor, so the quad's slot number belongs to the batch it is
  // written into.
  if (quadCount_ == kMaxQuads) flush();
  const auto slot = static_cast<float>(slotFor(texture));
  const std::uint32_t color = packColor(tint, alpha);
  Vertex* v = &vertices_[quadCount_ * 4];
  // Corners go top-left, top-right, bottom-right, bottom-left, the order the index pattern
  // expects.
  const float xs[4] = {r.x, r.right(), r.right(), r.x};
  const float ys[4] = {r.y, r.y, r.bottom(), r.bottom()};
  const float us[4] = {uv.u0, uv.u1, uv.u1, uv.u0};
  const float vs[4] = {uv.v0, uv.v0, uv.v1, uv.v1};
  // Positions are rounded to whole pixels only when the renderer asks for it and the space is not
  // projective.
  const bool round = renderer_.roundPixels() && !space.projective();
  for (int i = 0; i < 4; ++i) {
    const Vec4 p = space.map(xs[i], ys[i]);
    v[i] = {round ? std::round(p.x) : p.x, round ? std::round(p.y) : p.y, p.z, p.w, us[i], vs[i], color, slot};
  }
  ++quadCount_;
}

void BatchRenderer::flush() {
  if (quadCount_ == 0) return;
  // The program is chosen by the slots this batch uses, so a batch with a single texture uses the
  // one-sampler shader.
  const SpriteProgram& program = programFor(slotCount_);
  program.program.use();
  glUniformMatrix4fv(program.projectionLocation, 1, GL_FALSE, renderer_.projection().m.data());
  for (int i = 0; i < slotCount_; ++i) renderer_.bindTexture(*slots_[static_cast<std::size_t>(i)], static_cast<unsigned>(i));
  renderer_.setBlendMode(blend_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Only the vertices of this batch's quads are uploaded.
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(quadCount_ * 4 * sizeof(Vertex)), vertices_.data());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount_ * 6), GL_UNSIGNED_SHORT, nullptr);
  glBindVertexArray(0);
  renderer_.countDrawCall();
  // Counts are reset to begin a new batch; blend_ carries over.
  quadCount_ = 0;
  slotCount_ = 0;
}

}  // namespace lks::scene
