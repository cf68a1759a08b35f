#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vShadow;  // where the surface lies in the shadow map, from 0 to 1 on each axis
#ifdef GRAINED
uniform float uGrainRepeats;
out vec2 vGrain;
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  // Looked up a little way out along the normal, a surface never finds itself in the map: no
  // stripes of self-shadow across curved marks or the tops of the blocks.
  // The light's projection is orthographic, so the map's coordinates are linear across a
  // triangle and need no division: they are worked out here rather than for every pixel.
  vec4 shadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0);
  vShadow = shadow.xyz * 0.5 + 0.5;
#ifdef GRAINED
  // The grain rides on the object in world-sized units, so it neither swims when a block falls
  // nor stretches on a long plank. It lies in the plane the vertex's face mostly lies in, picked
  // here rather than for every pixel: one pair of coordinates to interpolate instead of two
  // vectors, which a software GL pays for on every pixel of every mesh.
  vec3 p = aPosition * vec3(length(uModel[0].xyz), length(uModel[1].xyz), length(uModel[2].xyz));
  vec3 f = abs(aNormal);
  vGrain = (f.x > f.y && f.x > f.z ? p.zy : (f.y > f.z ? p.xz : p.xy)) * uGrainRepeats;
#endif
  gl_Position = uViewProjection * world;
}
