#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/geometry.hpp"

namespace lks::scene {

class Texture;

using Vec2Uniform = std::array<float, 2>;
using Vec3Uniform = std::array<float, 3>;
using Vec4Uniform = std::array<float, 4>;
using UniformValue = std::variant<float, Vec2Uniform, Vec3Uniform, Vec4Uniform, bool, std::shared_ptr<Texture>,
                                  std::vector<float>>;

// What a filter is applied to, given to it just before it draws.
struct FilterInput {
  Rectangle area;        // the filtered area on the render surface
  float textureWidth;    // size of the input texture, of which the area uses the top-left part
  float textureHeight;
};

// A fragment program applied to what a node draws. Programs follow the conventions of the
// renderer generation whose programs the web host serves: GLSL ES 1.00 with `varying vec2
// vTextureCoord` (spanning the used part of the input, not 0..1), `uniform sampler2D uSampler`,
// `uniform vec4 filterArea` (input texture size, then the area's top-left on the surface) and
// `uniform vec4 filterClamp` (the usable range of vTextureCoord).
class Filter {
 public:
  // `name` identifies the filter in console messages (usually the program's file name).
  Filter(std::string name, std::string fragmentSource);
  Filter(const Filter&) = delete;
  Filter& operator=(const Filter&) = delete;
  virtual ~Filter();

  bool enabled = true;
  float padding = 0;    // pixels added around the filtered area
  bool autoFit = true;  // keep the area inside the render surface

  const std::string& name() const { return name_; }
  const std::string& fragmentSource() const { return fragmentSource_; }

  // The stored value of a uniform, created as 0 when new. The reference stays valid for the life of
  // the filter, so a caller may keep it and update the value in place every frame.
  UniformValue& uniform(const std::string& uniformName);
  void setUniform(const std::string& uniformName, UniformValue value) { uniform(uniformName) = std::move(value); }
  const UniformValue* findUniform(const std::string& uniformName) const;

  // Called before each application, to set uniforms that depend on the area.
  virtual void beforeApply(const FilterInput&) {}

  // For the renderer: uniforms with their locations in the linked program.
  struct UniformEntry {
    std::string name;
    UniformValue value;
    int location = -1;
    unsigned program = 0;  // the program `location` belongs to
  };
  std::deque<UniformEntry>& uniformEntries() { return uniforms_; }
  // Set when the program did not compile: the filter is then disabled for good.
  void markBroken() { broken_ = true; enabled = false; }
  bool broken() const { return broken_; }

 private:
  std::string name_;
  std::string fragmentSource_;
  std::deque<UniformEntry> uniforms_;
  bool broken_ = false;
};

}  // namespace lks::scene
