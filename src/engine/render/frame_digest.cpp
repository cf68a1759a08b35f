/*
 * Folds a frame's inputs into one 64-bit hash, so that the renderer can compare it with the last
 * shown frame's and skip drawing. The static entry point walks surface, quality, camera, light,
 * sky, meshes, particles and canvases in a fixed order, and the overloads break each value down to
 * bytes for one running hash. Values are hashed rather than addresses, so an object changed in
 * place changes the digest. A field that newly affects the picture has to be added here, or a
 * change to it alone leaves the old picture on screen.
 */
#include "engine/render/frame_digest.h"

#include "engine/anim/particles.h"
#include "engine/core/object.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

namespace bt {

// FNV-1a: each byte is xored in before the multiplication, so the order of the bytes counts as
// well as their values. Floats go in by their bits: 0.0 and -0.0 differ here though they compare
// equal, which costs a redraw at worst.
void FrameDigest::add(const void* bytes, std::size_t size) {
  const auto* b = static_cast<const unsigned char*>(bytes);
  for (std::size_t k = 0; k < size; ++k) hash_ = (hash_ ^ b[k]) * 1099511628211ull;
}

// The length goes first so that neighbouring texts cannot run together: "ab" then "c" hashes other
// bytes than "a" then "bc".
void FrameDigest::add(std::string_view text) {
  add(static_cast<int>(text.size()));
  add(text.data(), text.size());
}

void FrameDigest::add(Vec2 v) {
  add(v.x);
  add(v.y);
}

void FrameDigest::add(Vec3 v) {
  add(v.x);
  add(v.y);
  add(v.z);
}

void FrameDigest::add(Color c) {
  const float channels[] = {c.r, c.g, c.b, c.a};
  add(channels, sizeof channels);
}

void FrameDigest::add(const Mat4& m) { add(m.m.data(), sizeof m.m); }

void FrameDigest::add(const Material& m) {
  add(m.color);
  add(m.emission);
  add(m.shininess);
  add(m.unlit);
  add(m.transparent);
  add(&m.surface, sizeof m.surface);
}

// The count marks where one list ends, so a mesh that moves from the opaque list to the
// transparent one changes the digest even if its values stay the same.
void FrameDigest::addMeshes(const std::vector<DrawItem>& items) {
  add(static_cast<int>(items.size()));
  for (const DrawItem& item : items) {
    add(static_cast<int>(item.renderer->shape));
    add(item.renderer->material);
    add(item.renderer->castShadows);
    add(item.model);
  }
}

// What UiPass::drawElement reads of an element, and the element's place on the screen.
void FrameDigest::addElement(const Object& o, const ScreenFrame& screen) {
  // A hidden element adds nothing and its subtree is skipped, so changes below it cause no redraw.
  if (o.destroyed() || !o.activeSelf()) return;
  const auto* rect = o.get<UiRect>();
  if (rect) {
    add(rect->opacity);
    add(rect->size);
    add(rect->stretch);
  }
  // The resolved place is hashed, so an element that moves only because a parent moved still
  // counts.
  if (const auto placement = screenPlacementOf(o, screen)) {
    add(placement->rect.min);
    add(placement->rect.max);
    add(placement->degrees);
    add(placement->scale);
  }
  if (const auto* image = o.get<Image>(); image && image->enabled()) {
    add(image->color);
    add(std::string_view(image->sprite.name()));
    add(image->fillAmount);
    if (const auto* button = o.get<Button>(); button && button->enabled()) add(button->tint());
  }
  if (const auto* text = o.get<Text>(); text && text->enabled()) {
    add(std::string_view(text->text));
    add(text->fontSize);
    add(text->color);
    add(static_cast<int>(text->align));
    add(static_cast<int>(text->face));
    add(text->wrap);
    add(text->capitals);
    add(text->plate);
    add(text->outline.width);
    add(text->outline.color);
    add(text->shadow.offset);
    add(text->shadow.softness);
    add(text->shadow.color);
  }
  // Counts hidden children too, and keeps apart trees that hold the same elements nested
  // differently.
  add(static_cast<int>(o.children().size()));
  for (const auto& child : o.children()) addElement(*child, screen);
}

std::uint64_t FrameDigest::of(const FrameScene& scene, const QualityRow& quality,
                              const ScreenFrame& screen, Vec2 pixels) {
  FrameDigest d;
  d.add(screen.size);
  d.add(Vec2{screen.safe.top, screen.safe.right});
  d.add(Vec2{screen.safe.bottom, screen.safe.left});
  d.add(pixels);
  // The serial stands for the wording in use, so a change of it counts even where the labels' own
  // text fields stay the same.
  d.add(&scene.wording, sizeof scene.wording);
  d.add(quality.shadowMapFraction);
  d.add(quality.msaaSamples);
  d.add(quality.postProcessing);
  d.add(quality.surfaceRelief);
  d.add(static_cast<int>(quality.glow));
  d.add(quality.worldScale);
  // Hashing whether there is a camera keeps its absence distinct; the light and the sky below do
  // the same.
  d.add(scene.camera != nullptr);
  if (const Camera* c = scene.camera) {
    d.add(scene.cameraWorld);
    d.add(c->fovY);
    d.add(c->keepWidthBelow);
    d.add(c->nearPlane);
    d.add(c->farPlane);
    d.add(c->background);
    d.add(c->fogColor);
    d.add(c->fogDensity);
  }
  d.add(scene.light != nullptr);
  if (const Light* l = scene.light) {
    d.add(scene.lightDirection);
    d.add(l->color);
    d.add(l->intensity);
    d.add(l->ambient);
  }
  d.add(scene.sky != nullptr);
  if (const Sky* s = scene.sky) {
    d.add(s->top);
    d.add(s->bottom);
    d.add(static_cast<int>(s->kind));
    d.add(s->rotation);
    d.add(s->cloudCover);
  }
  d.add(scene.postProcessVolume);
  d.addMeshes(scene.opaque);
  d.addMeshes(scene.transparent);
  for (const ParticleEmitter* e : scene.emitters) {
    d.add(e->additive);
    d.add(static_cast<int>(e->emission.look));
    d.add(e->emission.stretch);
    d.add(static_cast<int>(e->particles.size()));
    for (const Particle& p : e->particles) {
      d.add(p.position);
      d.add(p.velocity);
      d.add(p.size);
      d.add(p.age);
      d.add(p.spin);
      d.add(p.color);
    }
  }
  for (const Object* canvas : scene.canvases) {
    d.add(canvas->get<Canvas>()->sortOrder);
    for (const auto& child : canvas->children()) d.addElement(*child, screen);
  }
  return d.hash_;
}

}  // namespace bt
