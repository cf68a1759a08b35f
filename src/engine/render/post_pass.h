#pragma once
#include <array>
#include <string>

#include "engine/render/anti_aliasing.h"
#include "engine/render/built_once.h"
#include "engine/render/picture_grade.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"

namespace bt {

// What follows the world's drawing: the glow of its brightest parts and, for a picture drawn off
// the screen, the copy onto it, stretched and smoothed as asked. The grade is drawn by the world's
// own passes (PictureGrade), so no pass here copies the screen only to grade it.
class PostPass {
 public:
  ~PostPass();
  // The programs are built the first time a frame asks for the glow or for a finish: a level
  // that shows neither never pays for them, nor for what the driver keeps of each.
  // `fullPrecision` builds them at full precision (see shaders::ProgramRecipe).
  bool init(const ProgramCache& programs, bool fullPrecision, std::string& whyNot);
  // The glow of `picture` (a texture of any size), for a screen of that size; false if it has no
  // target.
  bool glowFrom(GLuint picture, int width, int height);
  // The glow of what the default framebuffer holds, added to it.
  bool glowOverScreen(int width, int height);
  // `picture` onto the default framebuffer of that size, with the glow just made if `glow`, and
  // its edges smoothed as asked; with neither, a copy that stretches it.
  void finish(const RenderTarget& picture, int width, int height, EdgeSmoothing smoothing,
              bool glow);
  // The copy drawn as a textured triangle instead: a GL may stretch a copy on one thread where it
  // shades a draw on all of them.
  void setStretchByDrawing(bool drawing) { stretchByDrawing_ = drawing; }

 private:
  void begin();
  void end();

  // Onto the screen as it is, and smoothed near and far (by EdgeSmoothing), each without the
  // glow and with it.
  struct Finish {
    ShaderProgram program;
    GLint texel = -1;
  };
  bool buildFinish(std::size_t kind, std::string& whyNot);  // `kind` indexes finishes_
  bool buildGlow(std::string& whyNot);
  bool glowReady();
  const ProgramCache* programs_ = nullptr;
  bool fullPrecision_ = false;
  BuiltOnce glowBuilt_;
  std::array<BuiltOnce, 6> finishBuilt_;  // as finishes_
  ShaderProgram bright_, glow_, glowAdd_;
  std::array<Finish, 6> finishes_;
  // The screen at the glow's size, its bright parts, and the glow.
  RenderTarget reduced_, brightTarget_, glowTarget_;
  GLuint vao_ = 0;
  GLint glowTexel_ = -1;
  bool stretchByDrawing_ = false;
  GradeUniforms brightGrade_, glowGrade_;
};

}  // namespace bt
