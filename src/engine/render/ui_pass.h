#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/atlas_texture.h"
#include "engine/render/built_once.h"
#include "engine/render/frame_scene.h"
#include "engine/render/shader_program.h"
#include "engine/render/text_cache.h"
#include "engine/ui/layout.h"

namespace bt {

class Text;

// Where a text's quads land: their reference pixels scaled by `scale`, turned by `degrees` about
// the element's centre, in drawable pixels with y down.
struct TextFrame {
  Vec2 center;
  Vec2 scale;
  float degrees = 0;
};
TextFrame textFrameOf(const ScreenPlacement& placement, const ScreenFrame& screen,
                      float pixelRatio);

// The 2D overlay: each canvas in sort order, its elements in walk order, images (tinted by their
// button), then texts (shadow, rim and letters), each over what came before.
class UiPass {
 public:
  // The programs, each drawing some of the modes (see kUiFragment).
  enum Group { kFlatGroup, kShapeGroup, kTextGroup, kIconGroup, kPictureGroup, kGroups };

  // The texts are set with `text`, which outlives the pass: its glyphs stay baked when the pass
  // is made again for a new GL context, and are handed to that one's atlas whole.
  explicit UiPass(TextCache& text) : text_(text) {}
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  bool init(const ProgramCache& programs, std::string& whyNot);
  // `screen` is the engine's screen in the pointer's units; `pixels` the drawable's size.
  void draw(const FrameScene& scene, const ScreenFrame& screen, Vec2 pixels);
  // A picture over the whole drawable at this opacity, after draw(): what a scene change lays
  // over the new scene's first frames. Nothing while the pictures' program is not ready.
  void drawCover(GLuint texture, float opacity, Vec2 pixels);
  // The rectangle the label's glyphs cover on the screen of the last draw, in the screen's units.
  std::optional<ScreenRect> lettersOf(const Object& label);
  // The texture of a Snapshot's picture by name, 0 while there is none: until then its image
  // is a rounded panel of its own colour.
  std::function<GLuint(std::string_view)> pictures;

 private:
  struct Quad {
    ScreenRect rect;  // drawable pixels
    float degrees = 0;
    Color color;
    int mode = 0;
    float fill = 1;
    GLuint texture = 0;  // a picture's; shapes sample none
    float radius = -1;   // of its corners in pixels; below 0, a share of its size
  };
  void drawElement(const Object& o, float opacity);
  void drawQuad(const Quad& q);
  // Null for an element without a text to draw; set on first sight, looked up after.
  const LaidOutText* laidOutTextOf(const Object& o);
  void drawText(const Text& text, const LaidOutText& laid, const ScreenPlacement& placement,
                float opacity);
  struct Program {
    ShaderProgram program;
    GLint transform = -1, color = -1, mode = -1, size = -1, radius = -1, fill = -1,
          distanceScale = -1, outline = -1, outlineColor = -1, softness = -1, atlasRows = -1;
  };
  // Waits for the programs init() handed to the driver, once; false for good when one failed,
  // with the reason the first time.
  bool programsReady(std::string& whyNot);
  // Waits for a program handed to the driver and looks up its uniforms; puts it in use.
  static bool finish(Program& p, std::string& whyNot);
  // The pictures' program is handed to the driver after the first frames, or by the first
  // picture that comes sooner, and waited for by the first picture drawn; false for good when
  // it failed, said once, and pictures are then drawn as panels of their image's colour.
  void startPictureProgram();
  bool pictureProgramReady();
  // Puts the group's program in use; its uniforms are then `u()`'s.
  void use(Group group);
  const Program& u() const { return programs_[static_cast<std::size_t>(inUse_)]; }
  void setTransform(Vec2 center, Vec2 axisX, Vec2 axisY);
  void uploadGlyphs(GlyphAtlas::Rows rows);
  // Copies a text's quads into the frame's vertex buffer; the first vertex, or -1 when full.
  GLint stream(const LaidOutText& text);

  std::array<Program, kGroups> programs_;
  enum class ProgramsState { Started, Ready, Broken } programsState_ = ProgramsState::Started;
  bool pictureStarted_ = false;
  BuiltOnce pictureBuilt_;
  static constexpr int kFramesBeforePictures = 2;
  int framesDrawn_ = 0;                         // up to kFramesBeforePictures
  const ProgramCache* programCache_ = nullptr;  // the renderer's, which outlives the pass
  Group inUse_ = kFlatGroup;
  TextCache& text_;
  GLuint shapeVao_ = 0, shapeVbo_ = 0, blank_ = 0, bound_ = 0;
  GLuint textVao_ = 0, textVbo_ = 0;
  AtlasTexture atlas_;
  GLsizeiptr textCapacity_ = 0, textUsed_ = 0, textWanted_ = 0;  // bytes
  ScreenFrame screen_;
  Vec2 pixels_;
  float pixelRatio_ = 1;
};

}  // namespace bt
