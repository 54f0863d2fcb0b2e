/*
 * Renders a container's filters offscreen. `push` keeps the enabled filters that have working
 * programs, measures a padded area snapped to whole pixels, takes a power-of-two texture from a
 * pool and sends the renderer's drawing into it. `pop` then runs each filter as a quad over that
 * area, alternating between the input and a spare texture, and the last filter draws into the
 * target that was current before `push`. Programs are compiled once per fragment source and
 * cached. Only a `Filtered` result increments `depth_`, so each such push needs exactly one
 * matching `pop`.
 */
#include "platform/scene/filter_system.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

#include "platform/scene/batch_renderer.hpp"
#include "platform/system/console.hpp"
#include "platform/scene/container.hpp"
#include "platform/scene/filter.hpp"
#include "platform/scene/gl_context.hpp"
#include "platform/scene/renderer.hpp"
#include "platform/scene/texture.hpp"

namespace lks::scene {
namespace {

// The attribute names match the locations 0 and 1 bound in `programFor`, which the single vertex
// array built in the constructor relies on.
const char* kVertexSource = R"(
attribute vec2 aVertexPosition;
attribute vec2 aTextureCoord;
uniform mat3 projectionMatrix;
varying vec2 vTextureCoord;
void main(void) {
  gl_Position = vec4((projectionMatrix * vec3(aVertexPosition, 1.0)).xy, 0.0, 1.0);
  vTextureCoord = aTextureCoord;
}
)";

// Programs written for the browser often leave out the default precision, which ES requires.
std::string withPrecision(const std::string& source) {
  // Any occurrence of "precision " counts, including one for another type or inside a shader
  // comment, and the source is then returned unchanged.
  if (source.find("precision ") != std::string::npos) return source;
  return "precision mediump float;\n" + source;
}

// Rounds up to a power of two so that areas of similar size share pooled textures. For example,
// 300 becomes 512, and sizes below 1 become 1.
int pooledSize(float size) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(1.0f, size)))); }

}  // namespace

// One vertex array and buffer serve every filter draw. The buffer holds 16 floats, which are four
// vertices of interleaved position (attribute 0) and texture coordinate (attribute 1), with a
// stride of 4 floats and the coordinate at an offset of 2.
FilterSystem::FilterSystem(Renderer& renderer) : renderer_(renderer) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);
}

FilterSystem::~FilterSystem() {
  // Without a live context the GL names are not deleted.
  if (!GlContext::current()) return;
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

const FilterSystem::Program* FilterSystem::programFor(Filter& filter) {
  // `operator[]` inserts an empty slot on first use, so filters with the same fragment source
  // share one program.
  auto& slot = programs_[filter.fragmentSource()];
  if (!slot) {
    auto program = std::make_unique<Program>();
    std::string error;
    program->program = GlProgram::build(kVertexSource, withPrecision(filter.fragmentSource()),
                                        {{0, "aVertexPosition"}, {1, "aTextureCoord"}}, error);
    if (!program->program) {
      platform::logError("Filter \"" + filter.name() + "\" disabled, its program does not compile: " + error);
      // Removes the null slot inserted above, so the map holds only built programs.
      programs_.erase(filter.fragmentSource());
      filter.markBroken();
      return nullptr;
    }
    // GL returns -1 for names the shader lacks or optimises away, and GL ignores uploads to
    // location -1.
    program->projection = program->program.uniform("projectionMatrix");
    program->filterArea = program->program.uniform("filterArea");
    program->filterClamp = program->program.uniform("filterClamp");
    program->sampler = program->program.uniform("uSampler");
    slot = std::move(program);
  }
  return slot.get();
}

FilterSystem::Push FilterSystem::push(Container& node) {
  if (node.filters.empty()) return Push::Unfiltered;
  // `levels_` grows only when this depth has never been reached before; otherwise the existing
  // level is reused.
  if (levels_.size() <= depth_) levels_.emplace_back();
  Level& level = levels_[depth_];
  level.filters.clear();
  float padding = 0;
  bool autoFit = true;
  for (const auto& filter : node.filters) {
    // `programFor` compiles here, so a filter whose program fails is dropped before anything is
    // drawn into the texture.
    if (!filter || !filter->enabled || !programFor(*filter)) continue;
    level.filters.push_back(filter.get());
    padding = std::max(padding, filter->padding);
    // The largest padding wins, and the area is clipped only if every kept filter allows
    // `autoFit`.
    autoFit = autoFit && filter->autoFit;
  }
  if (level.filters.empty()) return Push::Unfiltered;

  Rectangle area;
  if (node.filterArea) {
    // An explicit `filterArea` is used as given; otherwise the node's bounds are collected in
    // world space.
    area = *node.filterArea;
  } else {
    Bounds bounds;
    node.collectBounds(node.worldSpace(), bounds);
    area = bounds.rectangle();
  }
  area.pad(padding);
  if (autoFit) area.clipTo(renderer_.targetFrame());
  // Snaps outward to whole pixels. For example, x = 10.3 with width 5.4 gives left 10, right
  // ceil(15.7) = 16 and width 6.
  const float left = std::floor(area.x), top = std::floor(area.y);
  area = {left, top, std::ceil(area.right()) - left, std::ceil(area.bottom()) - top};
  // An empty area, for instance one clipped entirely off the target, leaves `depth_` unchanged and
  // takes no texture.
  if (area.empty()) return Push::NothingToDraw;

  level.area = area;
  // The texture can be larger than the area. The area sits at its top-left, which `apply` accounts
  // for through u and v.
  level.input = acquire(pooledSize(area.width), pooledSize(area.height));
  ++depth_;
  renderer_.pushTarget(level.input.get(), area);
  renderer_.clearTarget(0, 0);
  return Push::Filtered;
}

void FilterSystem::pop() {
  // Decrements before popping so that `depth_` mirrors `push`. Restoring the target lets the last
  // filter draw where the node itself would have drawn.
  Level& level = levels_[--depth_];
  renderer_.popTarget();
  std::shared_ptr<BaseTexture> input = level.input;
  std::shared_ptr<BaseTexture> spare;
  const std::size_t count = level.filters.size();
  for (std::size_t i = 0; i < count; ++i) {
    Filter& filter = *level.filters[i];
    const Program* program = programFor(filter);
    if (!program) continue;
    // With three filters: input→spare and swap, then spare→old input and swap, and finally the
    // third filter draws into the outer target.
    const bool last = i + 1 == count;
    if (last) {
      renderer_.setBlendMode(BlendMode::Normal);
      apply(filter, *program, *input, level.area);
    } else {
      // The spare texture is acquired only when there are at least two filters, and it has the
      // same pooled size as the input.
      if (!spare) spare = acquire(input->width(), input->height());
      renderer_.pushTarget(spare.get(), level.area);
      // Intermediate passes replace the pixels they draw instead of blending, and the swap makes
      // each pass's output the next pass's input.
      renderer_.setBlendCopy();
      apply(filter, *program, *input, level.area);
      renderer_.popTarget();
      std::swap(input, spare);
    }
  }
  // After the swaps, either texture may be the original input, so both go back to the pool.
  // Resetting `level.input` drops the level's own reference.
  release(std::move(input));
  if (spare) release(std::move(spare));
  level.input.reset();
}

void FilterSystem::apply(Filter& filter, const Program& program, BaseTexture& input, const Rectangle& area) {
  const float texW = static_cast<float>(input.width()), texH = static_cast<float>(input.height());
  // The filter sees the area and texture size before any uniforms are uploaded.
  filter.beforeApply({area, texW, texH});
  program.program.use();
  const Mat4& p = renderer_.projection();
  // Copies the x/y scale and translation entries of the renderer's 4x4 projection into a
  // column-major 3x3 for the vertex shader.
  const float projection[9] = {p.at(0, 0), p.at(1, 0), 0, p.at(0, 1), p.at(1, 1), 0, p.at(0, 3), p.at(1, 3), 1};
  glUniformMatrix3fv(program.projection, 1, GL_FALSE, projection);
  glUniform4f(program.filterArea, texW, texH, area.x, area.y);
  // The upper clamp lies half a texel inside the area. For example, width 300 in a 512 texture
  // gives 299.5 / 512 ≈ 0.585.
  glUniform4f(program.filterClamp, 0, 0, (area.width - 0.5f) / texW, (area.height - 0.5f) / texH);
  // The input always uses unit 0, and extra textures in `uploadUniforms` start at unit 1.
  glUniform1i(program.sampler, 0);
  renderer_.bindTexture(input, 0);
  uploadUniforms(filter, program);

  // The fraction of the texture the area covers. For example, 300 / 512 ≈ 0.586.
  const float u = area.width / texW, v = area.height / texH;
  // The corners run top-left, top-right, bottom-right, bottom-left, which is the order the
  // triangle fan below needs.
  const float quad[16] = {area.x,       area.y,        0, 0, area.right(), area.y,        u, 0,
                          area.right(), area.bottom(), u, v, area.x,       area.bottom(), 0, v};
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(quad), quad);
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  glBindVertexArray(0);
  renderer_.countDrawCall();
}

void FilterSystem::uploadUniforms(Filter& filter, const Program& program) {
  unsigned unit = 1;
  for (auto& entry : filter.uniformEntries()) {
    // Each entry caches its location per program id, looking it up again on first use or whenever
    // the filter runs with a different program.
    if (entry.program != program.program.id()) {
      entry.location = program.program.uniform(entry.name.c_str());
      entry.program = program.program.id();
    }
    // Entries without a location are skipped before the texture branch, so they take no texture
    // unit.
    if (entry.location < 0) continue;
    const int location = entry.location;
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, float>) {
            glUniform1f(location, value);
          } else if constexpr (std::is_same_v<T, Vec2Uniform>) {
            glUniform2f(location, value[0], value[1]);
          } else if constexpr (std::is_same_v<T, Vec3Uniform>) {
            glUniform3f(location, value[0], value[1], value[2]);
          } else if constexpr (std::is_same_v<T, Vec4Uniform>) {
            glUniform4f(location, value[0], value[1], value[2], value[3]);
          } else if constexpr (std::is_same_v<T, bool>) {
            glUniform1i(location, value ? 1 : 0);
          } else if constexpr (std::is_same_v<T, std::vector<float>>) {
            glUniform1fv(location, static_cast<GLsizei>(value.size()), value.data());
          } else {
            // A texture: a missing, loading or destroyed one reads as transparent black.
            if (value && value->valid()) {
              renderer_.bindTexture(value->base(), unit);
            } else {
              glActiveTexture(GL_TEXTURE0 + unit);
              glBindTexture(GL_TEXTURE_2D, 0);
            }
            glUniform1i(location, static_cast<GLint>(unit));
            // Textures take consecutive units, 1, 2, …, in entry order.
            ++unit;
          }
        },
        entry.value);
  }
  // Makes unit 0 active again after the texture bindings above switched units.
  glActiveTexture(GL_TEXTURE0);
}

std::shared_ptr<BaseTexture> FilterSystem::acquire(int width, int height) {
  for (auto it = pool_.begin(); it != pool_.end(); ++it) {
    // Only an exact size match is reused; the first match found is taken out of the pool.
    if ((*it)->width() == width && (*it)->height() == height) {
      auto texture = std::move(*it);
      pool_.erase(it);
      return texture;
    }
  }
  return BaseTexture::forRendering(width, height);
}

// A returned texture stays available to any later `acquire` of the same size.
void FilterSystem::release(std::shared_ptr<BaseTexture> texture) { pool_.push_back(std::move(texture)); }

}  // namespace lks::scene
