#pragma once
#include <string>

#include "engine/render/frame_scene.h"
#include "engine/render/shader_program.h"
#include "engine/render/text_cache.h"
#include "engine/ui/layout.h"

namespace bt {

// The 2D overlay: each canvas in sort order, its elements in walk order, images (tinted by their
// button), then texts, each over what came before.
class UiPass {
 public:
  ~UiPass();
  bool init(const ProgramCache& programs, std::string& whyNot);
  // `screen` is the engine's screen in the pointer's units; `pixels` the drawable's size.
  void draw(const FrameScene& scene, Vec2 screen, Vec2 pixels);
  void endFrame() { text_.endFrame(); }
  const TextCache& texts() const { return text_; }

 private:
  struct Quad {
    ScreenRect rect;  // drawable pixels
    float degrees = 0;
    Color color;
    int mode = 0;
    float fill = 1;
    GLuint texture = 0;
  };
  void drawElement(const Object& o);
  void drawQuad(const Quad& q);

  ShaderProgram program_;
  TextCache text_;
  GLuint vao_ = 0, vbo_ = 0, blank_ = 0, bound_ = 0;
  GLint transform_ = -1, color_ = -1, mode_ = -1, size_ = -1, radius_ = -1, fill_ = -1,
        texture_ = -1;
  Vec2 screen_, pixels_;
  float pixelRatio_ = 1;
};

}  // namespace bt
