#include "engine/render/shader_program.h"

#include <vector>

namespace bt {

namespace {

GLuint startCompile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// Empty when the shader compiled, else the compiler's message.
std::string compileError(GLuint shader, GLenum kind) {
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return {};
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
         std::string(log.data());
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (vertex_) glDeleteShader(vertex_);
  if (fragment_) glDeleteShader(fragment_);
  if (id_) glDeleteProgram(id_);
}

void ShaderProgram::start(const char* vertexSource, const char* fragmentSource,
                          const ProgramCache& cache) {
  cache_ = &cache;
  key_ = cache.enabled() ? cache.key(vertexSource, fragmentSource) : "";
  if (cache.enabled() && load(cache, key_)) {
    key_.clear();
    return;
  }
  vertex_ = startCompile(GL_VERTEX_SHADER, vertexSource);
  fragment_ = startCompile(GL_FRAGMENT_SHADER, fragmentSource);
  id_ = glCreateProgram();
  glAttachShader(id_, vertex_);
  glAttachShader(id_, fragment_);
  if (cache.enabled()) glProgramParameteri(id_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(id_);
}

bool ShaderProgram::finish(std::string& error) {
  if (!vertex_) return id_ != 0;  // loaded from the cache, or already finished
  // One question when all went well, each of which a browser's GL answers only after a round
  // trip to its process; the shaders are asked why only when the link failed.
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = compileError(vertex_, GL_VERTEX_SHADER);
    if (error.empty()) error = compileError(fragment_, GL_FRAGMENT_SHADER);
    if (error.empty()) {
      char log[1024] = {};
      glGetProgramInfoLog(id_, sizeof log, nullptr, log);
      error = std::string("link: ") + log;
    }
  }
  glDeleteShader(vertex_);
  glDeleteShader(fragment_);
  vertex_ = fragment_ = 0;
  if (!ok) {
    glDeleteProgram(id_);
    id_ = 0;
    return false;
  }
  if (!key_.empty()) store(*cache_, key_);
  return true;
}

bool ShaderProgram::load(const ProgramCache& cache, const std::string& key) {
  const auto binary = cache.find(key);
  if (!binary) return false;
  id_ = glCreateProgram();
  glProgramBinary(id_, binary->format, binary->bytes.data(),
                  static_cast<GLsizei>(binary->bytes.size()));
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  // The driver no longer takes it (an update it does not name, say): build afresh and replace it.
  // The refusal also raised a GL error, which must not be taken for a later call's failure.
  while (glGetError() != GL_NO_ERROR) {
  }
  glDeleteProgram(id_);
  id_ = 0;
  cache.forget(key);
  return false;
}

void ShaderProgram::store(const ProgramCache& cache, const std::string& key) const {
  GLint length = 0;
  glGetProgramiv(id_, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  ProgramBinary binary;
  binary.bytes.resize(static_cast<std::size_t>(length));
  GLsizei written = 0;
  GLenum format = 0;
  glGetProgramBinary(id_, length, &written, &format, binary.bytes.data());
  if (written <= 0) return;
  binary.bytes.resize(static_cast<std::size_t>(written));
  binary.format = format;
  cache.keep(key, binary);
}

void setUniform(GLint at, const Mat4& m) { glUniformMatrix4fv(at, 1, GL_FALSE, m.data()); }
void setUniform(GLint at, Vec3 v) { glUniform3f(at, v.x, v.y, v.z); }
void setUniform(GLint at, Color c) { glUniform4f(at, c.r, c.g, c.b, c.a); }
void setUniformRgb(GLint at, Color c, float scale) {
  glUniform3f(at, c.r * scale, c.g * scale, c.b * scale);
}

}  // namespace bt
