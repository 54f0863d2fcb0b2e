#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/base_texture.hpp"
#include "platform/scene/geometry.hpp"
#include "platform/scene/gl_program.hpp"

namespace lks::scene {

class Container;
class Filter;
class Renderer;

// Applies a node's filters: its drawing goes into a pooled texture covering the filtered area, which
// each filter then draws through, the last one into the target the node would have drawn into.
class FilterSystem {
 public:
  enum class Push { Unfiltered, Filtered, NothingToDraw };

  explicit FilterSystem(Renderer& renderer);
  FilterSystem(const FilterSystem&) = delete;
  FilterSystem& operator=(const FilterSystem&) = delete;
  ~FilterSystem();

  Push push(Container& node);
  void pop();

 private:
  struct Level {
    Rectangle area;
    std::shared_ptr<BaseTexture> input;
    std::vector<Filter*> filters;
  };
  struct Program {
    GlProgram program;
    int projection = -1, filterArea = -1, filterClamp = -1, sampler = -1;
  };

  const Program* programFor(Filter& filter);
  void apply(Filter& filter, const Program& program, BaseTexture& input, const Rectangle& area);
  void uploadUniforms(Filter& filter, const Program& program);
  std::shared_ptr<BaseTexture> acquire(int width, int height);
  void release(std::shared_ptr<BaseTexture> texture);

  Renderer& renderer_;
  std::vector<Level> levels_;  // kept between frames so their lists keep their capacity
  std::size_t depth_ = 0;
  std::unordered_map<std::string, std::unique_ptr<Program>> programs_;  // by fragment source
  std::vector<std::shared_ptr<BaseTexture>> pool_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
};

}  // namespace lks::scene
