/*
 * Turns the scene graph into the flat lists the renderer draws from. A frame's walk starts at the
 * objects without a parent and sorts them into snapshots, canvases and world objects; only the
 * last are descended into here, with world matrices built up on the way. A snapshot's picture uses
 * the same walk, started below its own object. The lists hold plain pointers into the scene, so
 * they must be gathered again once objects may have gone.
 */
#include "engine/render/frame_scene.h"

#include "engine/anim/particles.h"
#include "engine/core/engine.h"
#include "engine/core/snapshot.h"
#include "engine/ui/widgets.h"

namespace bt {

namespace {

void visit(const Object& o, const Mat4& parentWorld, FrameScene& out) {
  if (o.destroyed() || !o.activeSelf()) return;
  const Mat4 world = parentWorld * o.transform().localMatrix();
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    const Component* component = c.get();
    if (auto* r = dynamic_cast<const Renderer*>(component)) {
      (r->material.transparent ? out.transparent : out.opaque).push_back({r, world});
    } else if (auto* e = dynamic_cast<const ParticleEmitter*>(component)) {
      if (!e->particles.empty()) out.emitters.push_back(e);
    } else if (auto* l = dynamic_cast<const Light*>(component); l && !out.light) {
      // The first enabled light met in the walk wins, as does the first sky; later ones are
      // ignored.
      out.light = l;
      out.lightDirection = normalize(world.transformVector({0, 0, 1}));
    } else if (auto* s = dynamic_cast<const Sky*>(component); s && !out.sky) {
      out.sky = s;
    } else if (dynamic_cast<const PostProcessVolume*>(component)) {
      out.postProcessVolume = true;
    }
  }
  for (const auto& child : o.children()) visit(*child, world, out);
}

}  // namespace

void FrameScene::clear() {
  camera = nullptr;
  light = nullptr;
  sky = nullptr;
  postProcessVolume = false;
  // The camera's matrix is not reset, so it means something only while the camera is set.
  lightDirection = {0, -1, 0};
  opaque.clear();
  transparent.clear();
  emitters.clear();
  canvases.clear();
  snapshots.clear();
}

void collectFrameScene(const Engine& engine, FrameScene& out) {
  out.clear();
  const Mat4 identity = Mat4::identity();
  engine.forEachObject([&](Object& o) {
    // Children are reached through their root; taking them here as well would list them twice.
    if (o.parent()) return;
    if (auto* shot = o.get<Snapshot>()) {
      if (!o.destroyed() && !shot->taken && shot->camera) out.snapshots.push_back(shot);
      return;
    }
    if (const auto* canvas = o.get<Canvas>()) {
      if (!o.activeSelf() || !canvas->enabled()) return;
      // Few canvases: an insertion keeps equal orders in scene order without a sort buffer.
      auto at = out.canvases.end();
      // Stepping back only past greater orders puts a new 2 after the 2 in {0, 2, 3}, giving {0,
      // 2, 2, 3}.
      while (at != out.canvases.begin() &&
             (*(at - 1))->get<Canvas>()->sortOrder > canvas->sortOrder)
        --at;
      out.canvases.insert(at, &o);
      return;
    }
    visit(o, identity, out);
  });
  out.wording = engine.wording().serial();
  out.camera = engine.mainCamera();
  if (out.camera) out.cameraWorld = out.camera->object().transform().worldMatrix();
}

void collectSnapshotScene(const Snapshot& shot, FrameScene& out) {
  out.clear();
  const Object& root = shot.object();
  // The walk starts at the children, so the root's transform has to be handed in as their
  // parent's.
  const Mat4 world = root.transform().worldMatrix();
  for (const auto& child : root.children()) visit(*child, world, out);
  // The shot must have a camera, which the frame's gathering checks before listing it.
  out.camera = shot.camera;
  out.cameraWorld = shot.camera->object().transform().worldMatrix();
}

}  // namespace bt
