#include "engine/render/shader_program.h"

#include <vector>

namespace bt {

namespace {

GLuint compile(GLenum kind, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
          std::string(log.data());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (id_) glDeleteProgram(id_);
}

bool ShaderProgram::build(const char* vertexSource, const char* fragmentSource,
                          const ProgramCache& cache, std::string& error) {
  const std::string key = cache.enabled() ? cache.key(vertexSource, fragmentSource) : "";
  if (cache.enabled() && load(cache, key)) return true;
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return false;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  if (cache.enabled()) glProgramParameteri(id_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(id_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    return false;
  }
  if (cache.enabled()) store(cache, key);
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
