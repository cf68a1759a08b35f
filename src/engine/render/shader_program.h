#pragma once
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl.h"
#include "engine/render/program_cache.h"

namespace bt {

// A linked vertex + fragment program. Uniform locations are looked up once by each pass.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Taken from the cache when it holds this program for this driver, else compiled and kept
  // there. False with the compiler's or linker's message in `error`.
  bool build(const char* vertexSource, const char* fragmentSource, const ProgramCache& cache,
             std::string& error) {
    start(vertexSource, fragmentSource, cache);
    return finish(error);
  }
  // build() in two halves. A browser's GL compiles in another process and only makes its caller
  // wait when asked how it went: what the caller does in between, the compile costs nothing.
  void start(const char* vertexSource, const char* fragmentSource, const ProgramCache& cache);
  bool finish(std::string& error);
  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  bool load(const ProgramCache& cache, const std::string& key);
  void store(const ProgramCache& cache, const std::string& key) const;

  GLuint id_ = 0;
  GLuint vertex_ = 0, fragment_ = 0;  // until finish() has read their outcome
  const ProgramCache* cache_ = nullptr;
  std::string key_;  // kept under it once linked; empty when the cache is off or had it
};

void setUniform(GLint at, const Mat4& m);
void setUniform(GLint at, Vec3 v);
void setUniform(GLint at, Color c);
void setUniformRgb(GLint at, Color c, float scale = 1);

}  // namespace bt
