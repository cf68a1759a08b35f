#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/core/snapshot.h"
#include "engine/core/work_ahead.h"
#include "engine/render/frame_digest.h"
#include "engine/render/view_volume.h"
#include "engine/ui/layout.h"

namespace bt {

namespace {

// A phone's screen is about a thousand pixels wide, and the map covers about the view's width.
constexpr int kFullShadowMapSize = 1024;
constexpr float kShadowReach = 14;  // half the width the shadow map covers, in world units
constexpr float kShadowFocusAhead = 13;
// How far the map's centre may lag the camera's: a few units of a map 28 units wide.
constexpr float kShadowGridStep = 2;
constexpr float kGlowWeight = 0.35f;  // as the glow pass adds it

struct LightAxes {
  Vec3 x, y, z;
};
LightAxes lightAxes(Vec3 direction) {
  const Vec3 z = normalize(direction);
  const Vec3 up = std::abs(z.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
  const Vec3 x = normalize(cross(up, z));
  return {x, cross(z, x), z};
}

// `p` moved onto a grid of the light's axes, `step` apart. A map centred on a snapped point stays
// the same picture while the camera drifts within a step, so it is not drawn again, and when it
// moves it moves by whole texels, so its edges do not crawl.
Vec3 onLightGrid(Vec3 p, Vec3 direction, float step) {
  const LightAxes a = lightAxes(direction);
  const auto snap = [&](Vec3 axis) { return axis * (std::round(dot(p, axis) / step) * step); };
  return snap(a.x) + snap(a.y) + snap(a.z);
}

// The light's view, built like Camera::view so the same winding faces front in both passes.
Mat4 lightView(Vec3 eye, Vec3 direction) {
  const auto [x, y, z] = lightAxes(direction);
  Mat4 world = Mat4::identity();
  world.m[0] = {x.x, x.y, x.z, 0};
  world.m[1] = {y.x, y.y, y.z, 0};
  world.m[2] = {z.x, z.y, z.z, 0};
  world.m[3] = {eye.x, eye.y, eye.z, 1};
  Mat4 flip = Mat4::identity();
  flip.m[2][2] = -1;
  return flip * world.inverse();
}

}  // namespace

GlRenderer::GlRenderer(std::function<void()> show, std::filesystem::path programFolder)
    : show_(std::move(show)),
      programFolder_(std::move(programFolder)),
      // Painted while the first scene is built and the programs are loaded, so that the first
      // frame of an arena only hands it to the GL; kept for any context made after.
      grain_(std::async(kWorkAhead, makeSurfacePicture).share()) {}

bool GlRenderer::prepare(std::string& whyNot) { return text_.open(whyNot); }

bool GlRenderer::init(std::string& whyNot) {
  gpu_ = makeGpuResources(text_, programFolder_, whyNot);
  if (!gpu_) return false;
  gpu_->ui.pictures = [this](std::string_view name) { return pictureTexture(name); };
  gpu_->post.setStretchByDrawing(stretchByDrawing_);
  return true;
}

bool GlRenderer::gpuReady() {
  if (gpu_) return true;
  if (contextLost_ || remakeFailed_) return false;
  std::string why;
  remakeFailed_ = !init(why);
  if (remakeFailed_)
    std::cerr << "blocktoe: nothing can be drawn on the new GL context: " << why << std::endl;
  return !remakeFailed_;
}

void GlRenderer::dropGpuResources() {
  gpu_.reset();
  remakeFailed_ = false;
}

void GlRenderer::contextLost() {
  dropGpuResources();
  contextLost_ = true;
}

void GlRenderer::contextRestored() { contextLost_ = false; }

void GlRenderer::setStretchByDrawing(bool drawing) {
  stretchByDrawing_ = drawing;
  if (gpu_) gpu_->post.setStretchByDrawing(drawing);
}

// The 3D passes are built when a scene first has a camera: a software GL compiles each program
// for tens of milliseconds, and the first screen is a menu that needs none of them.
bool GlRenderer::worldReady() {
  GpuResources& g = *gpu_;
  return g.worldBuilt.ready("the 3D scene cannot be drawn", [&](std::string& why) {
    return g.meshes.init(g.programs, grain_.get(), why) && g.sky.init(g.programs, why) &&
           g.particles.init(g.programs, g.driver.softwareRaster, why) &&
           g.post.init(g.programs, g.driver.softwareRaster, why);
  });
}

void GlRenderer::present(Engine& engine) {
  if (!gpuReady()) return;
  collectFrameScene(engine, scene_);
  text_.follow(&engine.wording());
  const QualityRow& quality = engine.quality().row();
  safe_ = engine.safeInsets();
  const std::uint64_t digest = FrameDigest::of(scene_, quality, {screen_, safe_}, pixels_);
  leavingOpacity_ = leavingOpacity(engine);
  // The last frame of a scene is drawn again to be kept: after a swap the screen's buffer holds
  // nothing that can be read.
  if (gpu_->shown == digest && scene_.snapshots.empty() && leavingOpacity_ <= 0 &&
      !engine.sceneRequested())
    return;
  drawCollected(quality);
  if (engine.sceneRequested()) keepLeavingFrame(engine);
  if (keepShown_) keepShownFrame();
  if (show_) show_();
  if (finishAfterShow_) glFinish();
  gpu_->shown = digest;
  text_.endFrame();
}

bool GlRenderer::drawShadows(const QualityRow& quality, LitFrame& lit) {
  GpuResources& g = *gpu_;
  if (quality.shadowMapFraction <= 0 || !scene_.light) return false;
  const int size =
      std::clamp(static_cast<int>(std::lround(kFullShadowMapSize * quality.shadowMapFraction)), 256,
                 kFullShadowMapSize);
  if (!g.shadowMap.ensure(size)) return false;
  const Vec3 forward = normalize(scene_.cameraWorld.transformVector({0, 0, 1}));
  const float texel = 2 * kShadowReach / static_cast<float>(size);
  const Vec3 focus = onLightGrid(lit.eye + forward * kShadowFocusAhead, lit.lightDirection,
                                 texel * std::round(kShadowGridStep / texel));
  const Mat4 view = lightView(focus - lit.lightDirection * 60.0f, lit.lightDirection);
  const Mat4 projection =
      Mat4::orthographic(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, 1, 140);
  lit.shadowMatrix = projection * view;
  const ViewVolume lightBox(lit.shadowMatrix);
  casters_.clear();
  for (const DrawItem& item : scene_.opaque)
    if (item.renderer->castShadows && item.renderer->shape != MeshShape::Plane &&
        lightBox.mayShow(item.model, g.meshes.bounds(item.renderer->shape)))
      casters_.push_back(item);
  if (!g.shadowMap.holds(lit.shadowMatrix, casters_)) {
    g.shadowMap.begin(lit.shadowMatrix, casters_);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    g.meshes.drawDepth(casters_, lit.shadowMatrix,
                       projection.m[1][1] * 0.5f * static_cast<float>(size));
    glDisable(GL_POLYGON_OFFSET_FILL);
    g.shadowMap.end();
  }
  lit.shadowMap = g.shadowMap.texture();
  // A texel and a half of the map: enough to clear a curved face of its own shadow, too little to
  // let light leak under a block standing on the base.
  lit.shadowNormalOffset = 1.5f * texel;
  return true;
}

void GlRenderer::drawWorld(const QualityRow& quality, const PictureGrade& grade) {
  const Camera& camera = *scene_.camera;
  const float aspect = worldAspect_;
  LitFrame lit;
  const Mat4 projection = camera.projection(aspect);
  lit.viewProjection = projection * camera.view();
  lit.pixelsPerUnit = projection.m[1][1] * 0.5f * static_cast<float>(worldHeight_);
  lit.eye = scene_.cameraWorld.translation();
  lit.lightDirection = scene_.lightDirection;
  const Light fallback;
  const Light& light = scene_.light ? *scene_.light : fallback;
  lit.lightColor = light.color;
  lit.lightColor.r *= light.intensity;
  lit.lightColor.g *= light.intensity;
  lit.lightColor.b *= light.intensity;
  lit.ambient = light.ambient;
  lit.groundFill = light.groundFill;
  lit.rim = light.rim;
  lit.fogColor = camera.fogColor;
  lit.fogDensity = camera.fogDensity;
  lit.surfaceRelief = quality.surfaceRelief;
  lit.grade = grade;

  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  drawShadows(quality, lit);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, worldWidth_, worldHeight_);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Camera::view mirrors Z, which turns the meshes' outward winding clockwise on screen.
  glFrontFace(GL_CW);
  const ViewVolume sight(lit.viewProjection);
  const auto cull = [&](const std::vector<DrawItem>& all, std::vector<DrawItem>& seen) {
    seen.clear();
    for (const DrawItem& item : all)
      if (sight.mayShow(item.model, gpu_->meshes.bounds(item.renderer->shape)))
        seen.push_back(item);
  };
  cull(scene_.opaque, visible_);
  // By lit program, so each is put in use once, then nearest first, so the depth test turns
  // away hidden pixels before they are shaded.
  std::stable_sort(visible_.begin(), visible_.end(), [&](const DrawItem& a, const DrawItem& b) {
    const LitLook la = MeshPass::lookOf(a.renderer->material, lit.surfaceRelief);
    const LitLook lb = MeshPass::lookOf(b.renderer->material, lit.surfaceRelief);
    if (la != lb) return la < lb;
    const Vec3 da = a.model.translation() - lit.eye, db = b.model.translation() - lit.eye;
    return dot(da, da) < dot(db, db);
  });
  gpu_->meshes.drawLit(visible_, lit);
  // The sky last, behind everything, only where no mesh has covered the screen.
  if (scene_.sky)
    gpu_->sky.draw(*scene_.sky, lit.viewProjection.inverse(), gpu_->meshes.surfaceMap(), grade);
  cull(scene_.transparent, visible_);
  if (!visible_.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    gpu_->meshes.drawLit(visible_, lit);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  const Vec3 right = normalize(scene_.cameraWorld.transformVector({1, 0, 0}));
  const Vec3 up = normalize(scene_.cameraWorld.transformVector({0, 1, 0}));
  gpu_->particles.draw(scene_, lit.viewProjection, right, up, grade);
  glDisable(GL_CULL_FACE);
}

void GlRenderer::draw(Engine& engine) {
  if (!gpuReady()) return;
  collectFrameScene(engine, scene_);
  text_.follow(&engine.wording());
  drawCollected(engine.quality().row());
}

bool GlRenderer::holdsPicture(std::string_view name) const { return pictureTexture(name) != 0; }

std::optional<ScreenBox> GlRenderer::lettersOf(const Object& label) {
  if (!gpu_) return std::nullopt;
  const auto r = gpu_->ui.lettersOf(label);
  if (!r) return std::nullopt;
  return ScreenBox{r->min, r->max};
}

GLuint GlRenderer::pictureTexture(std::string_view name) const {
  if (!gpu_) return 0;
  const auto found = gpu_->pictures.find(name);
  return found == gpu_->pictures.end() ? 0 : found->second.texture();
}

// One a frame, each at the size its image has on this screen: a picture costs about what a frame
// of its scene costs, and a screen that asks for several opens no slower for it.
void GlRenderer::takePicture(const QualityRow& quality) {
  if (scene_.snapshots.empty()) return;
  // Asked once: a picture that cannot be drawn is not asked for again.
  Snapshot& shot = *scene_.snapshots.front();
  shot.taken = true;
  if (!worldReady()) return;
  const float scale = canvasScale({screen_, safe_}) * pixels_.x / std::max(1.0f, screen_.x);
  const auto side = [&](float reference) {
    return std::clamp(static_cast<int>(std::lround(reference * scale)), 1, 2048);
  };
  const int w = side(shot.size.x), h = side(shot.size.y);
  RenderTarget& target = gpu_->pictures.try_emplace(shot.picture).first->second;
  if (!target.ensure(w, h, 0, true)) {
    gpu_->pictures.erase(shot.picture);
    return;
  }
  collectSnapshotScene(shot, pictureScene_);
  // The world passes draw what scene_ holds: the picture's scene stands in for the frame's.
  std::swap(scene_, pictureScene_);
  target.bind();
  worldWidth_ = w;
  worldHeight_ = h;
  worldAspect_ = static_cast<float>(w) / static_cast<float>(h);
  const Color clear = scene_.camera->background;
  glClearColor(clear.r, clear.g, clear.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Shown small on a card in the UI, as the world was drawn before any grade.
  drawWorld(quality, PictureGrade{});
  std::swap(scene_, pictureScene_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::drawCollected(const QualityRow& quality) {
  GpuResources& g = *gpu_;
  const int w = static_cast<int>(pixels_.x), h = static_cast<int>(pixels_.y);
  if (w <= 0 || h <= 0) return;
  takePicture(quality);
  worldAspect_ = pixels_.x / std::max(1.0f, pixels_.y);
  const bool world = scene_.camera != nullptr && worldReady();
  const float scale = std::min(worldScale_, quality.worldScale);
  int ww = world ? std::max(1, static_cast<int>(std::lround(scale * float(w)))) : w;
  int wh = world ? std::max(1, static_cast<int>(std::lround(scale * float(h)))) : h;
  if (world && quality.msaaSamples > 0) askSampleCounts(g.driver);
  const AntiAliasing edges =
      world ? chooseAntiAliasing(quality.msaaSamples, g.driver) : AntiAliasing{};
  const int samples = edges.samples;
  EdgeSmoothing smoothing = edges.smoothing;
  const bool post = world && quality.postProcessing && scene_.postProcessVolume;
  // Additive effects are the sparks, flashes and glints: what a spread glow is for.
  const bool brightEffects = std::any_of(scene_.emitters.begin(), scene_.emitters.end(),
                                         [](const ParticleEmitter* e) { return e->additive; });
  const bool glow = post && (quality.glow == Glow::Spread ||
                             (quality.glow == Glow::WithEffects && brightEffects));
  // A picture drawn smaller, or to be smoothed, is read back onto the screen; any other is drawn
  // on the screen itself (resolved onto it when multisampled), and only its glow read back.
  const bool viaTexture = ww != w || wh != h || smoothing != EdgeSmoothing::None;
  bool multisample = samples > 0 && g.multisampled.ensure(ww, wh, samples, true,
                                                          viaTexture ? GL_RGBA8 : g.screenFormat);
  const bool textured = viaTexture && g.resolved.ensure(ww, wh, 0, !multisample);
  if (viaTexture && !textured) {
    ww = w;
    wh = h;
    multisample = false;
    smoothing = EdgeSmoothing::None;
  }
  worldWidth_ = ww;
  worldHeight_ = wh;
  if (multisample)
    g.multisampled.bind();
  else if (textured)
    g.resolved.bind();
  else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
  }
  const Color clear = world ? scene_.camera->background : Color{0.05f, 0.05f, 0.08f, 1};
  glClearColor(clear.r, clear.g, clear.b, 1);
  glDepthMask(GL_TRUE);
  // A screen of UI alone never tests depth, and a software GL clears by touching every pixel.
  glClear(world ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
  if (world)
    drawWorld(quality,
              {post, {1.0f / float(ww), 1.0f / float(wh)}, post && !glow ? kGlowWeight : 0});

  if (multisample) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.multisampled.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textured ? g.resolved.framebuffer() : 0);
    glBlitFramebuffer(0, 0, ww, wh, 0, 0, ww, wh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  if (textured)
    g.post.finish(g.resolved, w, h, smoothing, glow && g.post.glowFrom(g.resolved.texture(), w, h));
  else if (glow)
    g.post.glowOverScreen(w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  g.ui.draw(scene_, {screen_, safe_}, pixels_);
  if (leavingOpacity_ > 0) g.ui.drawCover(g.leaving.texture(), leavingOpacity_, pixels_);
}

void GlRenderer::keepShownFrame() {
  const int w = static_cast<int>(pixels_.x), h = static_cast<int>(pixels_.y);
  gpu_->shownKept = w > 0 && h > 0 && gpu_->shownCopy.ensure(w, h, 0, false);
  if (!gpu_->shownKept) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu_->shownCopy.framebuffer());
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::keepLeavingFrame(Engine& engine) {
  const int w = static_cast<int>(pixels_.x), h = static_cast<int>(pixels_.y);
  gpu_->leftAtFrame.reset();
  if (w <= 0 || h <= 0 || !gpu_->leaving.ensure(w, h, 0, false)) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu_->leaving.framebuffer());
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gpu_->leftAtFrame = engine.time().frameCount();
  fadeFrom_.reset();
}

float GlRenderer::leavingOpacity(Engine& engine) {
  const Time& time = engine.time();
  if (!gpu_->leftAtFrame || time.frameCount() <= *gpu_->leftAtFrame) return 0;
  if (!fadeFrom_) fadeFrom_ = time.realNow();
  const double t = (time.realNow() - *fadeFrom_) / kSceneFadeSeconds;
  if (t >= 1) {
    gpu_->leftAtFrame.reset();
    return 0;
  }
  // Eased at both ends: the old picture lets go gently and the new one settles in.
  const double eased = t * t * (3 - 2 * t);
  return static_cast<float>(1 - eased);
}

bool GlRenderer::capture(std::vector<unsigned char>& rgba, int& width, int& height) const {
  if (!gpu_) return false;
  const bool kept = holdsShownFrame();
  width = kept ? gpu_->shownCopy.width() : static_cast<int>(pixels_.x);
  height = kept ? gpu_->shownCopy.height() : static_cast<int>(pixels_.y);
  if (width <= 0 || height <= 0) return false;
  const auto row = static_cast<std::size_t>(width) * 4;
  rgba.assign(row * static_cast<std::size_t>(height), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, kept ? gpu_->shownCopy.framebuffer() : 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (glGetError() != GL_NO_ERROR) return false;
  // GL counts rows from the bottom; pictures count them from the top.
  std::vector<unsigned char> swap(row);
  for (int y = 0; y < height / 2; ++y) {
    unsigned char* a = rgba.data() + static_cast<std::size_t>(y) * row;
    unsigned char* b = rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  for (std::size_t k = 3; k < rgba.size(); k += 4) rgba[k] = 255;
  return true;
}

}  // namespace bt
