/*
 * Stores a filter's name, fragment source and named uniform values. Lookups scan the deque by
 * name, and uniform() appends a float 0 for a name it has not seen.
 */
#include "platform/scene/filter.hpp"

#include "platform/scene/texture.hpp"

namespace lks::scene {

Filter::Filter(std::string name, std::string fragmentSource)
    : name_(std::move(name)), fragmentSource_(std::move(fragmentSource)) {}

Filter::~Filter() = default;

UniformValue& Filter::uniform(const std::string& uniformName) {
  for (auto& entry : uniforms_) {
    if (entry.name == uniformName) return entry.value;
  }
  // Appending to a deque keeps references to earlier entries valid.
  uniforms_.push_back({uniformName, 0.0f});
  return uniforms_.back().value;
}

const UniformValue* Filter::findUniform(const std::string& uniformName) const {
  for (const auto& entry : uniforms_) {
    if (entry.name == uniformName) return &entry.value;
  }
  return nullptr;
}

}  // namespace lks::scene
