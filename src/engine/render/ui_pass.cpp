#include "engine/render/ui_pass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/shader_sources.h"
#include "engine/ui/widgets.h"

namespace bt {

namespace {

enum Mode { kFlat = 0, kRounded = 1, kDisc = 2, kTexture = 3 };

struct SpriteShape {
  std::string_view name;
  Mode mode;
};
// Sprites are drawn as shapes; a name not listed here is drawn as a rounded panel.
constexpr SpriteShape kSpriteShapes[] = {{"", kFlat},       {"flat", kFlat}, {"rounded", kRounded},
                                         {"circle", kDisc}, {"coin", kDisc}, {"dot", kDisc}};

Mode spriteMode(std::string_view sprite) {
  for (const SpriteShape& s : kSpriteShapes)
    if (s.name == sprite) return s.mode;
  return kRounded;
}

}  // namespace

UiPass::~UiPass() {
  if (!vao_) return;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteTextures(1, &blank_);
}

bool UiPass::init(const ProgramCache& programs, std::string& whyNot) {
  if (!program_.build(shaders::kUiVertex, shaders::kUiFragment, programs, whyNot)) return false;
  if (!text_.open(whyNot)) return false;
  transform_ = program_.uniform("uTransform");
  color_ = program_.uniform("uColor");
  mode_ = program_.uniform("uMode");
  size_ = program_.uniform("uSize");
  radius_ = program_.uniform("uRadius");
  fill_ = program_.uniform("uFill");
  texture_ = program_.uniform("uTexture");
  static constexpr float kCorners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  // Shapes sample nothing, but the driver keys its shader variants on the bound texture too: a
  // blank one of the same kind as the texts' keeps every UI draw on one variant.
  std::array<unsigned char, 3 * 3 * 4> white;
  white.fill(255);
  glGenTextures(1, &blank_);
  glBindTexture(GL_TEXTURE_2D, blank_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 3, 3, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  setLinearClampSampling();
  return true;
}

void UiPass::drawQuad(const Quad& q) {
  const Vec2 size = q.rect.max - q.rect.min;
  if (size.x <= 0 || size.y <= 0) return;
  const Vec2 c = q.rect.center();
  // Corner (u, v) → pixels: centre + R · ((u − ½)·w, (v − ½)·h), with y down the screen, so a
  // turn that is anticlockwise on the canvas is clockwise here. Then pixels → clip space.
  const float a = q.degrees * kDegToRad;
  const float cs = std::cos(a), sn = std::sin(a);
  const float sx = 2 / pixels_.x, sy = -2 / pixels_.y;
  Mat4 m = Mat4::identity();
  m.m[0] = {cs * size.x * sx, -sn * size.x * sy, 0, 0};
  m.m[1] = {sn * size.y * sx, cs * size.y * sy, 0, 0};
  const Vec2 origin{c.x - 0.5f * (cs * size.x + sn * size.y),
                    c.y - 0.5f * (-sn * size.x + cs * size.y)};
  m.m[3] = {origin.x * sx - 1, origin.y * sy + 1, 0, 1};
  setUniform(transform_, m);
  setUniform(color_, q.color);
  glUniform1i(mode_, q.mode);
  glUniform2f(size_, size.x, size.y);
  glUniform1f(radius_, std::min(size.x, size.y) * 0.22f);
  glUniform1f(fill_, std::clamp(q.fill, 0.0f, 1.0f));
  const GLuint texture = q.texture ? q.texture : blank_;
  if (texture != bound_) {
    glBindTexture(GL_TEXTURE_2D, texture);
    bound_ = texture;
  }
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

void UiPass::drawElement(const Object& o) {
  const auto placement = screenPlacementOf(o, screen_);
  if (!placement) return;
  const ScreenRect px{placement->rect.min * pixelRatio_, placement->rect.max * pixelRatio_};
  const float degrees = placement->degrees;
  if (const auto* image = o.get<Image>(); image && image->enabled()) {
    Color color = image->color;
    if (const auto* button = o.get<Button>(); button && button->enabled())
      color = color * button->tint();
    drawQuad({px, degrees, color, spriteMode(image->sprite), image->fillAmount, 0});
  }
  if (const auto* text = o.get<Text>(); text && text->enabled() && !text->text.empty()) {
    const float scale = canvasScale(screen_) * pixelRatio_ * placement->scale.y;
    const int size = static_cast<int>(std::lround(text->fontSize * scale));
    const int wrap = static_cast<int>(px.max.x - px.min.x);
    const TextTexture* t = text_.get(text->text, size, wrap, text->align == TextAlign::Center);
    bound_ = 0;  // a text made just now was bound to be filled
    if (!t) return;
    const Vec2 extent{static_cast<float>(t->width), static_cast<float>(t->height)};
    float left = px.center().x - extent.x * 0.5f;
    if (text->align == TextAlign::Left) left = px.min.x;
    if (text->align == TextAlign::Right) left = px.max.x - extent.x;
    const float top = px.center().y - extent.y * 0.5f;
    drawQuad({{{left, top}, {left + extent.x, top + extent.y}},
              degrees,
              text->color,
              kTexture,
              1,
              t->texture});
  }
}

void UiPass::draw(const FrameScene& scene, Vec2 screen, Vec2 pixels) {
  if (scene.canvases.empty()) return;
  screen_ = screen;
  pixels_ = pixels;
  pixelRatio_ = screen.x > 0 ? pixels.x / screen.x : 1;
  program_.use();
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  bound_ = 0;  // the 3D passes have bound their own since the last frame
  glBindVertexArray(vao_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const auto walk = [&](auto& self, const Object& o) -> void {
    if (o.destroyed() || !o.activeSelf()) return;
    drawElement(o);
    for (const auto& child : o.children()) self(self, *child);
  };
  for (const Object* canvas : scene.canvases)
    for (const auto& child : canvas->children()) walk(walk, *child);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace bt
