/*
 * Compiles the vertex and then the fragment stage, binds attribute locations and links. Any
 * failure returns an empty program and sets `error`, prefixed with the stage name or "link".
 * `GlProgram` owns the program id and deletes it on destruction or move assignment, but only while
 * a context is live.
 */
#include "platform/scene/gl_program.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/scene/gl_context.hpp"

namespace lks::scene {
namespace {

GLuint compileStage(GLenum stage, const std::string& source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The buffer has at least one character so that `data()` is writable even for a zero length.
  // `c_str()` cuts the copy at the first null, dropping the log's terminator.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = (stage == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + std::string(log.c_str());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram GlProgram::build(const std::string& vertexSource, const std::string& fragmentSource,
                           const std::vector<std::pair<unsigned, const char*>>& attributes, std::string& error) {
  GlProgram program;
  const GLuint vertex = compileStage(GL_VERTEX_SHADER, vertexSource, error);
  // A vertex failure returns before the fragment stage is compiled, so `error` only describes the
  // vertex stage.
  if (!vertex) return program;
  const GLuint fragment = compileStage(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fragment) {
    glDeleteShader(vertex);
    return program;
  }
  const GLuint id = glCreateProgram();
  glAttachShader(id, vertex);
  glAttachShader(id, fragment);
  // Locations must be bound before linking, because GL applies them only at link time.
  for (const auto& [location, attributeName] : attributes) glBindAttribLocation(id, location, attributeName);
  glLinkProgram(id);
  // The shaders are no longer needed once linking has been attempted, whatever its outcome.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(id, length, nullptr, log.data());
    error = "link: " + std::string(log.c_str());
    glDeleteProgram(id);
    return program;
  }
  program.id_ = id;
  return program;
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    if (id_ && GlContext::current()) glDeleteProgram(id_);
    // Leaves `other` holding 0 so that its destructor deletes nothing.
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

GlProgram::~GlProgram() {
  if (id_ && GlContext::current()) glDeleteProgram(id_);
}

// Returns -1 for names the program lacks, and on an empty program.
int GlProgram::uniform(const char* name) const { return glGetUniformLocation(id_, name); }

void GlProgram::use() const { glUseProgram(id_); }

}  // namespace lks::scene
