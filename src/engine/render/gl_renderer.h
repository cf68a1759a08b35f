#pragma once
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/presenter.h"
#include "engine/core/quality.h"
#include "engine/core/screen_frame.h"
#include "engine/render/frame_scene.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/surface_map.h"
#include "engine/render/text_cache.h"

namespace bt {

// Draws the scene graph with GL ES 3.0 into the current context's default framebuffer: sky, lit
// meshes with shadows and fog, particles, the optional anti-aliasing and post-processing that the
// quality level allows, then the UI canvases on top.
//
// What it makes in the GL context is held apart (GpuResources) from what it makes without it
// (the faces, their glyphs, the grain picture): a context that is lost or reset takes the one
// away whole and leaves the other, and the next frame makes the first again as the first frame
// did.
class GlRenderer : public Presenter {
 public:
  // `show` puts a finished frame on the screen (the buffer swap). Linked programs are kept in
  // `programFolder` between runs; an empty path compiles them at every start.
  GlRenderer(std::function<void()> show, std::filesystem::path programFolder);

  // Before the GL context exists, while the driver starts: the work that needs no GL (the fonts
  // are opened). Optional; false with the reason when a font fails.
  bool prepare(std::string& whyNot);
  // Needs the GL context current; false with the reason when a program or the font fails.
  bool init(std::string& whyNot);
  // Throws away everything made in the GL context and all that is known of its state; the next
  // frame makes it again. With the context still there its objects are deleted; on a lost one
  // the deletions, like every call there, do nothing.
  void dropGpuResources();
  // The context is gone: its objects are dropped, and nothing is drawn nor any GL called until
  // contextRestored().
  void contextLost();
  // The context is back and current, empty: the next frame makes everything again.
  void contextRestored();
  // The engine's screen (pointer units) and the drawable's size in pixels, for high-DPI screens.
  void setSurface(Vec2 screen, Vec2 pixels) {
    screen_ = screen;
    pixels_ = pixels;
  }
  // The 3D world drawn at most at this fraction of the drawable's size (the quality level may ask
  // for less) and stretched over it, the UI still at full size: where filling pixels is what a
  // frame costs. 1 leaves it to the quality level.
  void setWorldScale(float scale) { worldScale_ = scale; }
  // Draws and shows the frame, unless it would show exactly the picture already on the screen.
  void present(Engine& engine) override;
  // The next frame is drawn whatever it holds: the window system has lost or resized the
  // picture on the screen.
  void repaint() {
    if (gpu_) gpu_->shown.reset();
  }
  // A swap that shows nothing (an off-screen surface) neither hands the frame's drawing to the
  // driver nor waits for the one before, as a real swap does: a software GL would queue frame
  // after frame, and memory with them. There each shown frame is finished before the next.
  void setFinishAfterShow(bool finish) { finishAfterShow_ = finish; }
  // A world drawn smaller is stretched onto the screen by a draw rather than a copy (see
  // PostPass::setStretchByDrawing).
  void setStretchByDrawing(bool drawing);
  // Draws the frame without showing it, so it can be read back.
  void draw(Engine& engine);
  // Keeps a copy of every frame shown (one copy a frame, on the GPU), for capture().
  void keepShownFrames(bool keep) { keepShown_ = keep; }
  bool holdsShownFrame() const { return keepShown_ && gpu_ && gpu_->shownKept; }
  // The last frame shown when one is kept, else the default framebuffer, as top-down RGBA rows.
  bool capture(std::vector<unsigned char>& rgba, int& width, int& height) const;
  bool holdsPicture(std::string_view name) const override;
  std::optional<ScreenBox> lettersOf(const Object& label) override;

 private:
  // Makes the context's part again after a drop, unless the context is lost; a part that cannot
  // be made is said once and not tried again before the next drop.
  bool gpuReady();
  bool worldReady();
  void drawCollected(const QualityRow& quality);
  void drawWorld(const QualityRow& quality, const PictureGrade& grade);
  bool drawShadows(const QualityRow& quality, LitFrame& lit);
  void takePicture(const QualityRow& quality);
  GLuint pictureTexture(std::string_view name) const;
  // A scene change cross-fades: the last frame of the scene being left is kept, and laid over
  // the new scene's first frames, fading out over kSceneFadeSeconds of real time. So the new
  // scene's first frames, before all its parts have started, are never seen on their own.
  void keepLeavingFrame(Engine& engine);
  void keepShownFrame();
  // The kept frame's opacity over this frame; 0 once the fade is over.
  float leavingOpacity(Engine& engine);

  std::function<void()> show_;
  std::filesystem::path programFolder_;
  TextCache text_;                            // outlives the UI pass that sets texts with it
  std::shared_future<SurfacePicture> grain_;  // painted on a worker from the start
  std::unique_ptr<GpuResources> gpu_;         // null until made, and after a drop
  Vec2 screen_{540, 960}, pixels_{540, 960};
  SafeInsets safe_;  // the engine's, taken at each frame
  float worldScale_ = 1;
  int worldWidth_ = 0, worldHeight_ = 0;  // this frame's world target
  float worldAspect_ = 1;
  FrameScene scene_;
  FrameScene pictureScene_;
  std::vector<DrawItem> visible_, casters_;  // this frame's, kept for their capacity
  static constexpr double kSceneFadeSeconds = 0.2;
  std::optional<double> fadeFrom_;  // real time of the new scene's first frame
  float leavingOpacity_ = 0;        // this frame's
  bool keepShown_ = false;
  bool finishAfterShow_ = false;
  bool stretchByDrawing_ = false;
  bool contextLost_ = false;
  bool remakeFailed_ = false;
};

}  // namespace bt
