/*
 * Checks that a frame's digest stays equal while nothing changes and differs once something
 * visible does. A small scene is built in a real engine, its objects are collected into a
 * FrameScene, and that is digested together with a level of detail and two sizes. Each entry of a
 * table of changes then alters one thing in a fresh scene, and the digests before and after are
 * compared. A last test leaves the scene alone and varies the level and the surface size instead.
 */
#include "engine/render/frame_digest.h"

#include <gtest/gtest.h>

#include "engine/anim/particles.h"
#include "engine/core/engine.h"
#include "engine/ui/widgets.h"

namespace bt {
namespace {

// Two levels of detail as a game might offer them: its middle one and its finest.
constexpr QualityRow kMiddle{.shadowMapFraction = 0.8f, .glow = Glow::WithEffects};
constexpr QualityRow kFinest{.msaaSamples = 4, .surfaceRelief = true};

// An arena in small: a camera, a lit box, a sky, sparks and a canvas with a button and a label.
struct Arena {
  // The scene must be listed before it is loaded by name, and the request applied before the
  // pointers below are used. The builder keeps this, so an Arena must stay where it was
  // constructed.
  Arena() : engine(EngineConfig{nullptr, nullptr, 1}) {
    engine.setSceneList({{"S", [this](Scene& s) { build(s); }}});
    engine.loadScene("S");
    engine.applySceneRequest();
  }
  void build(Scene& s) {
    eye = &s.create("Eye");
    eye->setTag("MainCamera");
    camera = &eye->add<Camera>();
    box = &s.create("Box");
    boxRenderer = &box->add<Renderer>(MeshShape::Box, Material{});
    light = &s.create("Sun").add<Light>();
    sky = &s.create("Sky").add<Sky>();
    sparks = &s.create("Sparks").add<ParticleEmitter>();
    // One spark is put in by hand, since the spark changes below index particles[0] and no
    // simulation step runs here to emit one.
    sparks->particles.push_back({});
    Object& canvas = s.create("Canvas");
    canvas.add<Canvas>();
    button = &canvas.createChild("Button");
    button->add<UiRect>(Vec2{200, 80});
    image = &button->add<Image>();
    label = &button->createChild("Label");
    label->add<UiRect>(Vec2{200, 80});
    text = &label->add<Text>("Play");
  }
  // Collects again on each call, so changes made to the objects since the last one reach the
  // digest.
  std::uint64_t digest(const QualityRow& level = kMiddle) {
    collectFrameScene(engine, frame);
    return FrameDigest::of(frame, level, Vec2{540, 960}, {540, 960});
  }
  Engine engine;
  FrameScene frame;
  // Borrowed from the scene, and filled by build from the constructor's body, after these null
  // initialisers have run.
  Object *eye = nullptr, *box = nullptr, *button = nullptr, *label = nullptr;
  Camera* camera = nullptr;
  Renderer* boxRenderer = nullptr;
  Light* light = nullptr;
  Sky* sky = nullptr;
  ParticleEmitter* sparks = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
};

struct Change {
  const char* name;
  void (*apply)(Arena& a);
};

// Whatever the player would see differently must give another digest.
const Change kChanges[] = {
    {"CameraMoves",
     [](Arena& a) {
       a.eye->transform().setLocalPosition({0, 0.01f, 0});
     }},
    {"CameraFog", [](Arena& a) { a.camera->fogDensity = 0.02f; }},
    {"BoxTurns",
     [](Arena& a) {
       a.box->transform().setLocalEuler({0, 0, 1});
     }},
    {"BoxColour", [](Arena& a) { a.boxRenderer->material.color.g = 0.5f; }},
    {"BoxHidden", [](Arena& a) { a.box->setActive(false); }},
    {"LightDims", [](Arena& a) { a.light->intensity = 0.5f; }},
    {"SkyTurns", [](Arena& a) { a.sky->rotation = 3; }},
    {"SparkFlies", [](Arena& a) { a.sparks->particles[0].position.y = 1; }},
    {"SparkFades", [](Arena& a) { a.sparks->particles[0].color.a = 0.5f; }},
    {"ButtonMoves",
     [](Arena& a) {
       a.button->transform().setLocalPosition({4, 0, 0});
     }},
    {"ButtonTint", [](Arena& a) { a.image->color.r = 0.5f; }},
    {"BarFills", [](Arena& a) { a.image->fillAmount = 0.5f; }},
    {"LabelText", [](Arena& a) { a.text->text = "Plays"; }},
    {"LabelColour", [](Arena& a) { a.text->color.b = 0.2f; }},
    {"LabelRim", [](Arena& a) { a.text->outline.width = 3; }},
    {"LabelHidden", [](Arena& a) { a.label->setActive(false); }},
    {"LabelCapitals", [](Arena& a) { a.text->capitals = true; }},
    {"LabelsInAnotherLanguage",
     [](Arena& a) {
       // Every wording becomes "Gioca" while the Text still holds "Play", so the digest has to
       // follow the words shown and not only the component's own string.
       a.engine.wording().use([](std::string_view) { return std::string("Gioca"); });
     }},
    {"LabelPlate", [](Arena& a) { a.text->plate.a = 0.5f; }},
    {"ButtonFades", [](Arena& a) { a.button->get<UiRect>()->opacity = 0.5f; }},
};

class FrameDigestChangeTest : public testing::TestWithParam<Change> {};

TEST_P(FrameDigestChangeTest, AnythingSeenToChangeChangesTheDigest) {
  Arena a;
  const std::uint64_t before = a.digest();
  // Without this, a digest that differed on every call would pass the check below for any change.
  EXPECT_EQ(a.digest(), before) << "an unchanged frame";
  GetParam().apply(a);
  EXPECT_NE(a.digest(), before);
}

// The entry's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Seen, FrameDigestChangeTest, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameDigestTest, AnotherLevelOrSurfaceIsAnotherPicture) {
  Arena a;
  const std::uint64_t medium = a.digest(kMiddle);
  EXPECT_NE(a.digest(kFinest), medium);
  // Calls the digest directly because the helper fixes the surface at 540 by 960. Only the last
  // size differs here, doubled each way, while the scene, level and first size stay the same.
  collectFrameScene(a.engine, a.frame);
  EXPECT_NE(FrameDigest::of(a.frame, kMiddle, Vec2{540, 960}, {1080, 1920}), medium);
}

}  // namespace
}  // namespace bt
