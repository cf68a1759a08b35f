#include "game/arenas/props/prop_kit.h"

#include <cmath>

#include "game/presentation/Rotating.h"

namespace bt {

Object& place(Object& parent, const Part& p) {
  Object& o = parent.createChild(p.name);
  o.transform().setLocalPosition(p.position);
  o.transform().setLocalScale(p.scale);
  o.transform().setLocalEuler(p.euler);
  o.add<Renderer>(p.shape, p.material);
  return o;
}

namespace {

Object& animationRoot(Scene& scene) {
  // Found by tag among the top-level objects, so later props join the root that the first one
  // created.
  for (const auto& r : scene.roots())
    if (r->tag() == "Animation") return *r;
  Object& o = scene.create("Animation");
  o.setTag("Animation");
  return o;
}

constexpr Material kCloud = paint({1, 1, 1, 1});

}  // namespace

Object& movingRoot(Scene& scene, const char* name, Vec3 position, Vec3 euler) {
  Object& o = animationRoot(scene).createChild(name);
  o.transform().setLocalPosition(position);
  o.transform().setLocalEuler(euler);
  return o;
}

void clouds(Scene& scene, const PropSite& s, float height) {
  Object& ring = movingRoot(scene, "Clouds", {s.board.x, s.board.y + height, s.board.z + 60});
  constexpr int kPuffs = 6;
  for (int k = 0; k < kPuffs; ++k) {
    const float a = static_cast<float>(k) * (360.0f / kPuffs) * kDegToRad;
    // Puffs stand 60 degrees apart at radius 45, with odd ones raised by 4: k = 1 gives about
    // {22.5, 4, 39}.
    const Vec3 at{std::cos(a) * 45, static_cast<float>(k % 2) * 4, std::sin(a) * 45};
    // Too high and too soft to throw a shadow worth its price: a turning caster would redraw the
    // whole shadow map every frame.
    for (Object* puff :
         {&place(ring, {"Cloud", MeshShape::Sphere, at, {9, 4, 6}, kCloud}),
          &place(ring, {"Cloud", MeshShape::Sphere, at + Vec3{5, 1, 0}, {6, 3.5f, 5}, kCloud})})
      puff->get<Renderer>()->castShadows = false;
  }
  ring.add<Rotating>(Spin::Object, &ring);
}

void flock(Scene& scene, const PropSite& s, const Flock& f) {
  Object& ring = movingRoot(scene, f.name, s.board + f.centre);
  const Material wing = paint(f.colour);
  for (int k = 0; k < f.count; ++k) {
    const float a = static_cast<float>(k) * (360.0f / static_cast<float>(f.count)) * kDegToRad;
    // Spread a little up and down and in and out, so the flock never reads as a wheel.
    const float wobble = static_cast<float>(k % 3) - 1;
    Object& bird = ring.createChild("Bird");
    bird.transform().setLocalPosition(
        {std::cos(a) * (f.radius + wobble * 2), wobble * 1.5f, std::sin(a) * f.radius});
    bird.transform().setLocalEuler({0, -a / kDegToRad, 0});
    // Each wing a flattened cone swept back from the body, turned up a little: a gull's V.
    for (float side : {-1.0f, 1.0f}) {
      Object& w = place(bird, {"Wing",
                               MeshShape::Cone,
                               {side * f.wingSpan * 0.25f, 0, 0},
                               {f.wingSpan * 0.18f, f.wingSpan * 0.55f, 0.06f},
                               wing,
                               {90, 0, side * 70}});
      w.get<Renderer>()->castShadows = false;
    }
  }
  ring.add<Rotating>(Spin::Object, &ring).speed = f.speed;
}

}  // namespace bt
