#include "engine/render/ui_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

#include "engine/core/object.h"
#include "engine/core/snapshot.h"
#include "engine/render/shader_sources.h"
#include "engine/ui/widgets.h"

namespace bt {

namespace {

enum Mode {
  kFlat = 0,
  kRounded = 1,
  kDisc = 2,
  kText = 3,
  kCoin = 4,
  kStar = 5,
  kLock = 6,
  kBack = 7,
  kSoundOn = 8,
  kSoundOff = 9,
  kPeak = 10,
  kGlow = 11,
  kFade = 12,
  kLockOpen = 13,
  kPicture = 14,
  kRing = 15,
  kRingFront = 16,
  kFramed = 17
};

// The shader's mode of each sprite shape, in the order of SpriteShape. A Snapshot's picture is a
// rounded panel of its image's colour until the picture is there.
constexpr Mode kShapeModes[] = {kFlat,     kRounded, kDisc,      kCoin,   kStar,   kLock,
                                kBack,     kSoundOn, kSoundOff,  kPeak,   kGlow,   kFade,
                                kLockOpen, kRing,    kRingFront, kFramed, kRounded};
static_assert(std::size(kShapeModes) == static_cast<std::size_t>(SpriteShape::Picture) + 1);

Mode modeOf(SpriteShape shape) { return kShapeModes[static_cast<std::size_t>(shape)]; }

Color faded(Color c, float opacity) {
  c.a *= opacity;
  return c;
}

// Field values 0 … 1 hold ±kSdfSpread bake pixels about the outline at 0.5.
constexpr float kBakePixelsPerValue = 255.0f * FontFace::kSdfSpread / 127.0f;

GLuint singleChannelTexture(int width, int height, const unsigned char* pixels) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  setLinearClampSampling();
  return t;
}

#ifdef __EMSCRIPTEN__
constexpr bool kCompilesInAnotherProcess = true;
#else
constexpr bool kCompilesInAnotherProcess = false;
#endif

// The program that draws a quad of this mode; text has its own.
UiPass::Group groupOf(Mode mode) {
  switch (mode) {
    case kFlat:
      return UiPass::kFlatGroup;
    case kRounded:
    case kDisc:
    case kPeak:
    case kGlow:
    case kFade:
    case kRing:
    case kRingFront:
    case kFramed:
      return UiPass::kShapeGroup;
    case kPicture:
      return UiPass::kPictureGroup;
    default:
      return UiPass::kIconGroup;
  }
}

// The UI's program for each group, each its own build of one source.
shaders::StageSources uiSources(UiPass::Group group) {
  static_assert(std::size(shaders::kUiVariants) == UiPass::kGroups);
  return shaders::sourcesOf(shaders::Program::Ui, {.variant = static_cast<std::size_t>(group)});
}

}  // namespace

TextFrame textFrameOf(const ScreenPlacement& placement, const ScreenFrame& screen,
                      float pixelRatio) {
  const float k = canvasScale(screen) * pixelRatio;
  return {placement.rect.center() * pixelRatio,
          {placement.scale.x * k, placement.scale.y * k},
          placement.degrees};
}

UiPass::~UiPass() {
  if (!shapeVao_) return;
  const GLuint arrays[] = {shapeVao_, textVao_};
  const GLuint buffers[] = {shapeVbo_, textVbo_};
  glDeleteVertexArrays(2, arrays);
  glDeleteBuffers(2, buffers);
  glDeleteTextures(1, &blank_);
}

bool UiPass::init(const ProgramCache& programs, std::string& whyNot) {
  programCache_ = &programs;
  // A browser's GL compiles in another process, and only makes its caller wait when asked how it
  // went: there the first frame asks, after it has set its texts, and the compiles cost the
  // start nothing meanwhile. A desktop driver compiles as it is handed the sources. The
  // pictures' program is left for later (pictureProgramReady()).
  for (int k = 0; k < kPictureGroup; ++k) {
    const shaders::StageSources s = uiSources(static_cast<Group>(k));
    programs_[static_cast<std::size_t>(k)].program.start(s.vertex.c_str(), s.fragment.c_str(),
                                                         programs);
  }
  if (!text_.open(whyNot)) return false;
  static constexpr float kCorners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glGenVertexArrays(1, &shapeVao_);
  glGenBuffers(1, &shapeVbo_);
  glBindVertexArray(shapeVao_);
  glBindBuffer(GL_ARRAY_BUFFER, shapeVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

  glGenVertexArrays(1, &textVao_);
  glGenBuffers(1, &textVbo_);
  glBindVertexArray(textVao_);
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  textCapacity_ = GLsizeiptr(sizeof(GlyphVertex)) * 6 * 512;
  glBufferData(GL_ARRAY_BUFFER, textCapacity_, nullptr, GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GlyphVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GlyphVertex),
                        reinterpret_cast<const void*>(2 * sizeof(float)));
  glBindVertexArray(0);
  // Shapes sample nothing, but the driver keys its shader variants on the bound texture too: a
  // blank one of the same kind as the atlas keeps every UI draw on one variant.
  std::array<unsigned char, 3 * 3> white;
  white.fill(255);
  blank_ = singleChannelTexture(3, 3, white.data());
  // Glyphs baked for an earlier context are in this one's atlas before any text needs them, and
  // any changed since are among them.
  text_.atlas().takeChangedRows();
  uploadGlyphs(text_.atlas().filledRows());
  // A browser's GL process is handed the calls when they are flushed, which without this would
  // be at the first frame's first question: the compiles start now instead.
  glFlush();
  return kCompilesInAnotherProcess || programsReady(whyNot);
}

bool UiPass::finish(Program& p, std::string& whyNot) {
  if (!p.program.finish(whyNot)) return false;
  p.transform = p.program.uniform("uTransform");
  p.color = p.program.uniform("uColor");
  p.mode = p.program.uniform("uMode");
  p.size = p.program.uniform("uSize");
  p.radius = p.program.uniform("uRadius");
  p.fill = p.program.uniform("uFill");
  p.distanceScale = p.program.uniform("uDistanceScale");
  p.outline = p.program.uniform("uOutline");
  p.outlineColor = p.program.uniform("uOutlineColor");
  p.softness = p.program.uniform("uSoftness");
  p.atlasRows = p.program.uniform("uAtlasRowsScale");
  p.program.use();
  glUniform1i(p.program.uniform("uTexture"), 0);
  return true;
}

bool UiPass::programsReady(std::string& whyNot) {
  if (programsState_ != ProgramsState::Started) return programsState_ == ProgramsState::Ready;
  programsState_ = ProgramsState::Broken;
  for (int k = 0; k < kPictureGroup; ++k)
    if (!finish(programs_[static_cast<std::size_t>(k)], whyNot)) return false;
  programsState_ = ProgramsState::Ready;
  return true;
}

void UiPass::startPictureProgram() {
  if (pictureStarted_) return;
  pictureStarted_ = true;
  const shaders::StageSources s = uiSources(kPictureGroup);
  programs_[kPictureGroup].program.start(s.vertex.c_str(), s.fragment.c_str(), *programCache_);
}

bool UiPass::pictureProgramReady() {
  startPictureProgram();
  return pictureBuilt_.ready("pictures are drawn as panels", [this](std::string& why) {
    if (!finish(programs_[kPictureGroup], why)) return false;
    inUse_ = kPictureGroup;  // finish() put it in use
    return true;
  });
}

void UiPass::setTransform(Vec2 origin, Vec2 axisX, Vec2 axisY) {
  // Drawable pixels, y down, to clip space.
  const float sx = 2 / pixels_.x, sy = -2 / pixels_.y;
  Mat4 m = Mat4::identity();
  m.m[0] = {axisX.x * sx, axisX.y * sy, 0, 0};
  m.m[1] = {axisY.x * sx, axisY.y * sy, 0, 0};
  m.m[3] = {origin.x * sx - 1, origin.y * sy + 1, 0, 1};
  setUniform(u().transform, m);
}

void UiPass::use(Group group) {
  if (group == inUse_) return;
  inUse_ = group;
  u().program.use();
}

void UiPass::drawQuad(const Quad& q) {
  const Vec2 size = q.rect.max - q.rect.min;
  if (size.x <= 0 || size.y <= 0) return;
  // An opaque flat quad over the whole screen is a background: a clear paints it for far less.
  if (q.mode == kFlat && q.fill >= 1 && q.color.a >= 1 && std::fmod(q.degrees, 360.0f) == 0 &&
      q.rect.min.x <= 0 && q.rect.min.y <= 0 && q.rect.max.x >= pixels_.x &&
      q.rect.max.y >= pixels_.y) {
    glClearColor(q.color.r, q.color.g, q.color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  use(groupOf(static_cast<Mode>(q.mode)));
  // A turn that is anticlockwise on the canvas is clockwise with y down the screen.
  const float a = q.degrees * kDegToRad;
  const float cs = std::cos(a), sn = std::sin(a);
  const Vec2 axisX{cs * size.x, -sn * size.x}, axisY{sn * size.y, cs * size.y};
  setTransform(q.rect.center() - (axisX + axisY) * 0.5f, axisX, axisY);
  const Program& p = u();
  setUniform(p.color, q.color);
  glUniform1i(p.mode, q.mode);
  glUniform2f(p.size, size.x, size.y);
  glUniform1f(p.radius, q.radius >= 0 ? q.radius : std::min(size.x, size.y) * 0.22f);
  glUniform1f(p.fill, std::clamp(q.fill, 0.0f, 1.0f));
  const GLuint texture = q.texture ? q.texture : blank_;
  if (bound_ != texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(shapeVao_);
    bound_ = texture;
  }
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

void UiPass::uploadGlyphs(GlyphAtlas::Rows rows) {
  atlas_.update(text_.atlas(), rows);
  // The update may have bound it, or made it anew under another name.
  bound_ = 0;
}

GLint UiPass::stream(const LaidOutText& text) {
  const auto bytes = GLsizeiptr(text.vertices.size() * sizeof(GlyphVertex));
  textWanted_ += bytes;
  if (textUsed_ + bytes > textCapacity_) {
    // A fresh store: the draws already made keep reading the old one.
    textCapacity_ = std::max(textCapacity_ * 2, bytes);
    glBufferData(GL_ARRAY_BUFFER, textCapacity_, nullptr, GL_STREAM_DRAW);
    textUsed_ = 0;
  }
  glBufferSubData(GL_ARRAY_BUFFER, textUsed_, bytes, text.vertices.data());
  const auto first = static_cast<GLint>(textUsed_ / GLsizeiptr(sizeof(GlyphVertex)));
  textUsed_ += bytes;
  return first;
}

const LaidOutText* UiPass::laidOutTextOf(const Object& o) {
  const auto* text = o.get<Text>();
  if (!text || !text->enabled() || text->text.empty()) return nullptr;
  const auto* rect = o.get<UiRect>();
  const Vec2 box = rect && !rect->stretch ? rect->size : Vec2{};
  return &text_.get(textRequestOf(*text, box));
}

std::optional<ScreenRect> UiPass::lettersOf(const Object& label) {
  const LaidOutText* laid = laidOutTextOf(label);
  const auto placement = screenPlacementOf(label, screen_);
  if (!laid || laid->vertices.empty() || !placement) return std::nullopt;
  const Vec2 scale = placement->scale * canvasScale(screen_);
  const Vec2 center = placement->rect.center();
  const auto at = [&](const GlyphVertex& v) { return center + Vec2{v.x * scale.x, v.y * scale.y}; };
  ScreenRect r{at(laid->vertices[0]), at(laid->vertices[0])};
  for (const GlyphVertex& v : laid->vertices) {
    const Vec2 p = at(v);
    r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
    r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
  }
  return r;
}

void UiPass::drawText(const Text& text, const LaidOutText& laid, const ScreenPlacement& placement,
                      float opacity) {
  if (laid.vertices.empty()) return;
  const TextFrame frame = textFrameOf(placement, screen_, pixelRatio_);
  if (text.plate.a > 0) {
    // Room of a third of the letters' height at the sides and a sixth above and below.
    const Vec2 pad{laid.size * 0.33f, laid.size * 0.16f};
    const Vec2 half{(laid.extent.x * 0.5f + pad.x) * std::fabs(frame.scale.x),
                    (laid.extent.y * 0.5f + pad.y) * std::fabs(frame.scale.y)};
    drawQuad({{frame.center - half, frame.center + half},
              frame.degrees,
              faded(text.plate, opacity),
              kRounded,
              1});
  }
  if (bound_ != atlas_.texture()) {
    glBindTexture(GL_TEXTURE_2D, atlas_.texture());
    bound_ = atlas_.texture();
  }
  use(kTextGroup);
  glUniform1f(u().atlasRows, atlas_.rowsScale());
  glBindVertexArray(textVao_);
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  const GLint first = stream(laid);
  const auto count = static_cast<GLsizei>(laid.vertices.size());

  const float a = frame.degrees * kDegToRad;
  const float cs = std::cos(a), sn = std::sin(a);
  const Vec2 axisX{cs * frame.scale.x, -sn * frame.scale.x};
  const Vec2 axisY{sn * frame.scale.y, cs * frame.scale.y};
  const float pixelsPerRef = 0.5f * (std::fabs(frame.scale.x) + std::fabs(frame.scale.y));
  const float pixelsPerBake = laid.size * pixelsPerRef / FontFace::kBakeEm;
  // The field reaches kSdfSpread bake pixels out: rim and blur stay inside it.
  const float reach = FontFace::kSdfSpread * pixelsPerBake;
  const float rim = std::clamp(text.outline.width * pixelsPerRef, 0.0f, reach * 0.8f);
  const Program& p = u();
  glUniform1f(p.distanceScale, kBakePixelsPerValue * pixelsPerBake);

  const TextShadow& shadow = text.shadow;
  if (shadow.color.a > 0 && (shadow.offset != Vec2{} || shadow.softness > 0)) {
    const Vec2 shift{shadow.offset.x * frame.scale.x, -shadow.offset.y * frame.scale.y};
    setTransform(frame.center + shift, axisX, axisY);
    setUniform(p.color, faded(shadow.color, opacity));
    setUniform(p.outlineColor, faded(shadow.color, opacity));
    glUniform1f(p.outline, rim);
    glUniform1f(p.softness,
                std::clamp(shadow.softness * pixelsPerRef, 0.0f, 2 * (reach - rim) - 1));
    glDrawArrays(GL_TRIANGLES, first, count);
  }
  setTransform(frame.center, axisX, axisY);
  setUniform(p.color, faded(text.color, opacity));
  setUniform(p.outlineColor, faded(text.outline.color, opacity));
  glUniform1f(p.outline, rim);
  glUniform1f(p.softness, 0);
  glDrawArrays(GL_TRIANGLES, first, count);
  bound_ = 0;  // the shapes' vertex array is bound again with their texture
}

void UiPass::drawElement(const Object& o, float opacity) {
  const auto placement = screenPlacementOf(o, screen_);
  if (!placement) return;
  const ScreenRect px{placement->rect.min * pixelRatio_, placement->rect.max * pixelRatio_};
  if (const auto* image = o.get<Image>(); image && image->enabled()) {
    Color color = image->color;
    if (const auto* button = o.get<Button>(); button && button->enabled())
      color = color * button->tint();
    const Sprite& sprite = image->sprite;
    Quad quad{px, placement->degrees, faded(color, opacity), modeOf(sprite.shape()),
              image->fillAmount};
    if (sprite.shape() == SpriteShape::Picture) {
      quad.texture = pictures ? pictures(sprite.picture()) : 0;
      // The picture shows as it was drawn; the image's colour stands in until it is there.
      if (quad.texture && pictureProgramReady()) {
        quad.mode = kPicture;
        quad.color = faded({1, 1, 1, color.a}, opacity);
      }
    }
    drawQuad(quad);
  }
  if (const LaidOutText* laid = laidOutTextOf(o))
    drawText(*o.get<Text>(), *laid, *placement, opacity);
}

void UiPass::drawCover(GLuint texture, float opacity, Vec2 pixels) {
  if (!texture || opacity <= 0 || !pictureProgramReady()) return;
  pixels_ = pixels;
  inUse_ = kPictureGroup;
  u().program.use();
  glActiveTexture(GL_TEXTURE0);
  bound_ = 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // A pixel past each edge: the square frame's soft rim falls outside the screen.
  Quad quad{{{-1, -1}, pixels + Vec2{1, 1}}, 0, {1, 1, 1, std::min(opacity, 1.0f)}, kPicture};
  quad.texture = texture;
  quad.radius = 0;
  drawQuad(quad);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

void UiPass::draw(const FrameScene& scene, const ScreenFrame& screen, Vec2 pixels) {
  if (scene.canvases.empty()) return;
  screen_ = screen;
  pixels_ = pixels;
  pixelRatio_ = screen.size.x > 0 ? pixels.x / screen.size.x : 1;
  // An element at opacity 0 hides itself and everything below it.
  const auto walk = [&](auto& self, const Object& o, float opacity, auto&& visit) -> void {
    if (o.destroyed() || !o.activeSelf()) return;
    if (const auto* rect = o.get<UiRect>()) opacity *= rect->opacity;
    if (opacity <= 0) return;
    visit(o, opacity);
    for (const auto& child : o.children()) self(self, *child, opacity, visit);
  };
  // Every text is set first and the atlas brought up to date once: a texture changed between
  // draws that read it makes a software GL finish all the drawing queued so far.
  for (const Object* canvas : scene.canvases)
    for (const auto& child : canvas->children())
      walk(walk, *child, 1.0f, [&](const Object& o, float) { laidOutTextOf(o); });
  if (std::string why; !programsReady(why)) {
    if (!why.empty()) std::cerr << "blocktoe: the menus cannot be drawn: " << why << std::endl;
    return;
  }
  inUse_ = kFlatGroup;
  u().program.use();
  glActiveTexture(GL_TEXTURE0);
  bound_ = 0;  // the 3D passes have bound their own since the last frame
  // Last frame's text quads are orphaned, not waited for; a frame that needed more room than
  // there was gets it from now on.
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  textCapacity_ = std::max(textCapacity_, textWanted_);
  glBufferData(GL_ARRAY_BUFFER, textCapacity_, nullptr, GL_STREAM_DRAW);
  textUsed_ = textWanted_ = 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  uploadGlyphs(text_.atlas().takeChangedRows());
  for (const Object* canvas : scene.canvases)
    for (const auto& child : canvas->children())
      walk(walk, *child, 1.0f, [&](const Object& o, float opacity) { drawElement(o, opacity); });
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // The first frames have no pictures: a Snapshot's needs the 3D world, which a menu has not
  // built. The program is handed to the driver once they are on the screen.
  if (framesDrawn_ < kFramesBeforePictures && ++framesDrawn_ == kFramesBeforePictures)
    startPictureProgram();
}

}  // namespace bt
