#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lks::scene {

// A linked GL program. Attribute locations are fixed before linking so that one vertex layout
// serves every program that shares it.
class GlProgram {
 public:
  // Empty when a stage does not compile or the program does not link; `error` then says why.
  static GlProgram build(const std::string& vertexSource, const std::string& fragmentSource,
                         const std::vector<std::pair<unsigned, const char*>>& attributes, std::string& error);

  GlProgram() = default;
  GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  explicit operator bool() const { return id_ != 0; }
  unsigned id() const { return id_; }
  int uniform(const char* name) const;
  void use() const;

 private:
  unsigned id_ = 0;
};

}  // namespace lks::scene
