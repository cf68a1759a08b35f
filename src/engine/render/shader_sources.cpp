#include "engine/render/shader_sources.h"

namespace bt::shaders {

const char* const kLitVertex = R"(#version 300 es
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
)";

const char* const kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec3 vShadow;
uniform vec4 uColor;
uniform float uEmission;
uniform float uShininess;
uniform int uUnlit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;
#ifdef GRAINED
in vec2 vGrain;
uniform sampler2D uSurfaceMap;
uniform vec3 uGrain;   // blotches, speckle, fibres
uniform vec4 uRelief;  // cells, bump, rings, glints
#endif
out vec4 fragColor;

float lightReaching() {
  if (uShadows == 0) return 1.0;
  // One tap: the sampler compares a 2 x 2 block and filters between them, which softens the
  // edge as much as more taps would at this map's size. Off its sides the map gives the ring of
  // texels along its edge, where no caster is drawn, so the light reaches there; a surface beyond
  // its far end compares as if at the far end. No test of the place on every pixel.
  return texture(uShadowMap, vec3(vShadow.xy, vShadow.z - 0.0008));
}

#ifdef GRAINED
// A sine's shape from two parabolas, within 0.06 of it: the wood's rings only need to rise and
// fall, and a software GL pays several times as much for the real one on every pixel.
float wave(float x) {
  float s = 2.0 * fract(x * 0.15915494) - 1.0;
  return -4.0 * s * (1.0 - abs(s));
}

// Brightens and darkens the colour with the grain of its surface: one look-up without mip levels,
// all a software GL can afford at every level. With RELIEF a second, broad look-up breaks the
// repeats up, and the grain roughens the normal and glints.
vec3 grained(vec3 base, inout vec3 n, out float glint) {
  vec2 uv = vGrain;
  vec4 fine = texture(uSurfaceMap, uv) - 0.5;
  float blotch = fine.r;
  glint = 0.0;
#ifdef RELIEF
  blotch = texture(uSurfaceMap, uv * 0.19 + 0.37).r - 0.5;
  n = normalize(n + uRelief.y * fine.gba);
  glint = uRelief.w * smoothstep(0.46, 0.5, fine.g);
#endif
  float v = blotch * uGrain.x + fine.g * uGrain.y + fine.b * uGrain.z + fine.a * uRelief.x;
  v += uRelief.z * wave(uv.y * 9.0 + blotch * 7.0 + fine.b * 2.0);
  return base * clamp(1.0 + v, 0.25, 1.6);
}
#endif

// e^-x for x from 0 up, within a tenth of a step of a colour channel: one over the first terms of
// e^(x/4)'s series, to the fourth power. A software GL pays several times as much for exp or pow
// as for these few sums, on every pixel of every lit surface.
float fall(float x) {
  float y = 0.25 * x;
  float g = 1.0 / (1.0 + y * (1.0 + y * (0.5 + y * (0.16666667 + y * 0.041666667))));
  g *= g;
  return g * g;
}
vec3 fall(vec3 x) {
  vec3 y = 0.25 * x;
  vec3 g = 1.0 / (1.0 + y * (1.0 + y * (0.5 + y * (0.16666667 + y * 0.041666667))));
  g *= g;
  return g * g;
}

// x to the power s, for x from 0 to 1: ln x from its series in (1 - x) / (1 + x), which is short
// where it matters. Within a fifth of a step of the highlight for a shininess of 2 and more; at 1,
// within three steps where the highlight fades out.
float power(float x, float s) {
  float t = (1.0 - x) / (1.0 + x), t2 = t * t;
  return fall(2.0 * s * t * (1.0 + t2 * (0.33333333 + t2 * (0.2 + t2 * 0.14285714))));
}

// Colours up to 0.8 pass as they are; brighter ones bend towards white and never reach it, so a
// sunlit snowfield keeps its drifts instead of burning out.
vec3 shoulder(vec3 c) {
  const float knee = 0.8;
  vec3 over = max(c - knee, 0.0);
  return min(c, vec3(knee)) + (1.0 - knee) * (1.0 - fall(over / (1.0 - knee)));
}

void main() {
  vec3 base = uColor.rgb;
  vec3 color = base;
  // The way to the eye serves the highlight and the fog, which needs only its square length.
  vec3 eyeward = uEye - vWorld;
  float eyeDistance2 = dot(eyeward, eyeward);
  if (uUnlit == 0) {
    vec3 n = normalize(vNormal);
    float glint = 0.0;
#ifdef GRAINED
    base = grained(base, n, glint);
#endif
    vec3 toLight = -uLightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 toEye = eyeward * inversesqrt(eyeDistance2);
    float specular = diffuse > 0.0
        ? power(max(dot(n, normalize(toLight + toEye)), 0.0), uShininess) * 0.3 + glint : 0.0;
    float sky = 0.75 + 0.25 * n.y;
    // Faces turned from the light get none of it, shadow or not, so they skip the map.
    float reaching = diffuse > 0.0 ? lightReaching() : 0.0;
    color = base * uAmbient * sky + (base * diffuse + specular) * uLightColor * reaching;
    color = shoulder(mix(color, base, uEmission));
  }
  // Without fog the factor is exactly 1.
  color = mix(uFogColor, color, fall(eyeDistance2 * uFogDensity * uFogDensity));
  // Graded as if opaque: over a graded picture, a graded layer blends to the graded blend.
  fragColor = vec4(graded(withOwnGlow(color), 1.0), uColor.a);
}
)";

const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightModel;
void main() { gl_Position = uLightModel * vec4(aPosition, 1.0); }
)";

const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

const char* const kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
uniform vec2 uTurn;  // cosine and sine of the sky's turn about the vertical
out vec3 vDirection;
// The direction is turned here: a turn is linear, so it holds across the triangle.
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
  vec3 d = far.xyz / far.w - near.xyz / near.w;
  vDirection = vec3(uTurn.x * d.x - uTurn.y * d.z, d.y, uTurn.y * d.x + uTurn.x * d.z);
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Built for each kind of sky, with STARS or DUSK defined or neither for the plain gradient, and
// CLOUDS where it has them: a software GL runs every branch of a shader for every pixel, so one
// program for all would pay for the stars and the moon behind every day's clouds.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uBottom;
uniform float uCloudEdge;   // the noise above which clouds begin: fewer, the higher it is
uniform vec3 uCloudColour;  // of a cloud's thickest part
uniform sampler2D uNoise;
out vec4 fragColor;

#if defined(STARS) || defined(DUSK)
// An integer hash of a cell: exact on every GPU, unlike the usual sine trick.
float hash(vec2 cell, uint salt) {
  uvec2 q = uvec2(ivec2(cell) + 8192);
  uint k = (q.x * 73856093u) ^ (q.y * 19349663u) ^ (salt * 83492791u);
  k = (k ^ (k >> 13)) * 1274126177u;
  k ^= k >> 16;
  return float(k & 0xFFFFu) / 65535.0;
}

// One star at most in each cell of a grid over the sky's azimuth and height, at a random place
// in its cell, a pixel or two across whatever the cell's size on screen.
float stars(vec3 d, float cells, float share) {
  vec2 g = vec2(atan(d.z, d.x) * cells / 6.2831853, d.y * cells * 0.5);
  vec2 cell = floor(g);
  float h = hash(cell, 1u);
  if (h < 1.0 - share) return 0.0;
  vec2 at = cell + 0.25 + 0.5 * vec2(hash(cell, 2u), hash(cell, 3u));
  float size = 0.06 + 0.1 * hash(cell, 4u);
  return (1.0 - smoothstep(0.0, size, length(g - at))) * (0.5 + 0.5 * hash(cell, 5u));
}
#endif

void main() {
  vec3 d = normalize(vDirection);
  vec3 color = mix(uBottom, uTop, smoothstep(-0.05, 0.6, d.y));
#if defined(STARS)
  // A faint band of nebula across the field, then stars of three sizes and tints.
  vec2 p = vec2(atan(d.z, d.x) * 0.6, d.y * 1.2);
  float band = texture(uNoise, p * 0.5).r * (1.0 - smoothstep(0.0, 0.5, abs(d.y - 0.25 - 0.2 * sin(p.x * 2.0))));
  color += vec3(0.28, 0.12, 0.42) * band * 0.6 + vec3(0.05, 0.12, 0.3) * band * band;
  color += vec3(0.9, 0.92, 1.0) * stars(d, 900.0, 0.16);
  color += vec3(1.0, 0.9, 0.75) * stars(d, 300.0, 0.08) * 1.2;
#elif defined(DUSK)
  color += vec3(0.9, 0.85, 1.0) * stars(d, 700.0, 0.1) * smoothstep(0.15, 0.6, d.y);
  // A big low moon with its seas, and the haze it lights around it.
  vec3 moon = normalize(vec3(0.24, 0.46, 1.0));
  float toMoon = dot(d, moon);
  color += vec3(0.45, 0.32, 0.4) * pow(max(toMoon, 0.0), 40.0);
  if (toMoon > 0.9975) {
    vec2 face = (d - moon * toMoon).xy * 3.0;
    float seas = texture(uNoise, face + 0.3).r;
    vec3 lit = vec3(0.98, 0.93, 0.8) * (0.85 + 0.2 * (seas - 0.5));
    color = mix(color, lit, smoothstep(0.9975, 0.9979, toMoon));
  }
#endif
#ifdef CLOUDS
  if (d.y > 0.0) {
    // Clouds on a flat layer overhead, thinning towards the horizon. The cloud's edge is eased
    // over a fixed width, so no pixel divides by it.
    vec2 at = d.xz * (0.07 / (d.y + 0.15));
    float puff = texture(uNoise, at).r;
    float fringe = clamp((puff - uCloudEdge) * 3.3333333, 0.0, 1.0);
    float cover = fringe * fringe * (3.0 - 2.0 * fringe) * smoothstep(0.0, 0.3, d.y);
    color = mix(color, uCloudColour * (0.88 + 0.12 * puff), cover * 0.85);
  }
#endif
  fragColor = vec4(graded(withOwnGlow(color), 1.0), 1.0);
}
)";

// Built twice, with GLOW or CHUNK defined, so that neither look pays for the other's maths on
// every pixel. The colour is graded here, once a corner: the grade is linear in it but for an
// offset, so only the darker corners of the picture are left for each pixel.
const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aStreakSpin;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform float uOver;  // 1 blended over the picture, 0 added to it
out vec2 vCorner;  // from -1 to 1 across the particle's square
out vec4 vColor;
#ifdef CHUNK
out vec3 vShaded;  // the colour of the chunk's shaded half; vColor has its lit one
#endif
// A still particle faces the camera, a chunk turned by its spin; a streak lies along its motion,
// as long as its size plus the streak, and as wide as its size.
void main() {
  float size = aCenterSize.w;
  vec3 streak = aStreakSpin.xyz;
  vec3 side = uRight;
  vec3 along = uUp;
  float reach = size;
  vec3 across = cross(streak, cross(uRight, uUp));
  if (dot(across, across) > 1e-8) {
    along = normalize(streak);
    side = normalize(across);
    reach += sqrt(dot(streak, streak));
  } else {
    float c = cos(aStreakSpin.w), s = sin(aStreakSpin.w);
    side = uRight * c + uUp * s;
    along = uUp * c - uRight * s;
  }
#ifdef GLOW
  // A faint glow's light sinks under half a step of a colour channel nearer its heart than a
  // strong one's: its octagon shrinks to there (a quarter power of the alpha follows the fourth
  // power of the falloff's tail, with room for the brightest colours), and a fading cloud of
  // dust, biggest when it is faintest, shades a tenth fewer pixels for the same picture.
  vec2 corner = aCorner * clamp(1.1111 - 0.1 * inversesqrt(sqrt(max(aColor.a, 1e-6))), 0.0, 1.0);
#else
  vec2 corner = aCorner;
#endif
  vec3 p = aCenterSize.xyz + side * (corner.x * size) + along * (corner.y * reach);
  vCorner = corner * 2.0;
#ifdef CHUNK
  vColor = vec4(gradedColour(aColor.rgb * 1.15, uOver), aColor.a);
  vShaded = gradedColour(aColor.rgb * 0.7, uOver);
#else
  // The glow's light is boosted once a corner, not for every pixel.
  vColor = vec4(gradedColour(aColor.rgb, uOver), aColor.a * 1.6);
#endif
  gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// A glow, brightest at its heart and clear from its rim in; a chunk, with a lit and a shaded half.
// Premultiplied, so that one blend function serves the blended and the added ones.
const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
#ifdef CHUNK
in vec3 vShaded;
#endif
out vec4 fragColor;
void main() {
#ifdef CHUNK
  vec2 d = abs(vCorner);
  float a = vColor.a * (1.0 - smoothstep(0.8, 1.0, max(d.x, d.y)));
  vec3 rgb = vCorner.y - vCorner.x > 0.0 ? vColor.rgb : vShaded;
#else
  // The falloff of smoothstep(0, 1, r) and of smoothstep(0.2, 1, r), written out: inside the
  // octagon r stays under 1, so only the second's foot needs its clamp.
  float r = length(vCorner);
  float t = max(r * 1.25 - 0.25, 0.0);
  float a = min(1.0, vColor.a * (1.0 - r * r * (3.0 - 2.0 * r)) * (1.0 - t * t * (3.0 - 2.0 * t)));
  vec3 rgb = vColor.rgb;
#endif
  fragColor = vec4(rgb * (vignette() * a), a);
}
)";

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec2 aUv;
uniform mat4 uTransform;
out vec2 vLocal;
out vec2 vUv;
void main() {
  vLocal = aCorner;
  vUv = aUv;
  gl_Position = uTransform * vec4(aCorner, 0.0, 1.0);
}
)";

// Built five times, with FLAT, SHAPES, TEXT, ICONS or PICTURE defined, for the modes each draws:
// a software GL runs every branch of a shader for every pixel, so one program for all would pay
// for the icons' maths under every flat background.
//
// Modes: 0 flat, 1 rounded box, 2 disc, 3 text from the glyph atlas' distance field, 4 and up
// the game's icons, drawn as shapes so they cost no texture and stay sharp at every size. Text
// works in screen pixels: uDistanceScale turns a field value into pixels from the outline, so
// edges are one pixel soft at every size, the rim (uOutline pixels wide) and the shadow's blur
// (uSoftness) are exact, and colours come premultiplied.
//
// Scenery: 10 peak (a triangle standing on the box's bottom edge), 11 glow (soft towards its
// rim), 12 fade (full at the top, clear at the bottom), for backdrops made of a few shapes.
//
// Icons: 4 coin, 5 star, 6 padlock, each in the image's colour over nothing; 7 back arrow, 8 sound
// on and 9 sound off, each a white sign on a rounded button of the image's colour, the sign in
// the button's left square so a label can stand to its right; 13 an open padlock.
//
// 14: a picture a Snapshot took, sampled from uTexture in a rounded frame.
const char* const kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec2 vUv;
uniform vec4 uColor;
uniform int uMode;
uniform vec2 uSize;
uniform float uRadius;
uniform float uFill;
uniform sampler2D uTexture;
uniform float uDistanceScale;
uniform float uOutline;
uniform vec4 uOutlineColor;
uniform float uSoftness;
out vec4 fragColor;

float box(vec2 p, vec2 hs, float r) {
  vec2 q = abs(p) - hs + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float segment(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}
float cover(float d) { return clamp(0.5 - d, 0.0, 1.0); }
// Paints a layer over what is there, premultiplied.
vec4 over(vec4 under, vec3 rgb, float a) { return vec4(rgb * a, a) + under * (1.0 - a); }

// A five-pointed star of outer radius r: the point is folded into the half sector between the
// top tip and the next notch, and measured against the straight edge joining them.
float star(vec2 q, float r) {
  const float kSector = 1.2566371;
  float a = abs(mod(atan(q.x, q.y) + kSector * 0.5, kSector) - kSector * 0.5);
  vec2 f = length(q) * vec2(sin(a), cos(a));
  vec2 tip = vec2(0.0, r), notch = r * 0.45 * vec2(sin(kSector * 0.5), cos(kSector * 0.5));
  vec2 edge = notch - tip, rel = f - tip;
  float side = edge.x * rel.y - edge.y * rel.x;
  return segment(f, tip, notch) * (side < 0.0 ? -1.0 : 1.0);
}

vec4 coin(vec2 q, float e, vec3 c) {
  vec4 o = over(vec4(0.0), c * 0.7, cover(length(q) - e));
  float light = 1.0 + 0.35 * clamp(dot(q, vec2(-0.6, 0.8)) / e, -1.0, 1.0);
  o = over(o, c * light, cover(length(q) - e * 0.8));
  o = over(o, c * 0.78, cover(abs(length(q) - e * 0.52) - e * 0.06));
  return o;
}

vec4 starIcon(vec2 q, float e, vec3 c) {
  vec4 o = over(vec4(0.0), c * 0.72, cover(star(q, e)));
  o = over(o, min(c * 1.25, vec3(1.0)), cover(star(q - vec2(0.0, e * 0.05), e * 0.62)));
  return o;
}

// An open lock's shackle stands `lift` higher on its right leg, the left one out of the body.
vec4 padlock(vec2 q, float e, vec3 c, float lift) {
  vec2 top = q - vec2(0.0, e * 0.2 + lift);
  float arc = abs(length(top) - e * 0.38) - e * 0.1;
  float shackle = top.y > 0.0 ? arc : abs(abs(top.x) - e * 0.38) - e * 0.1;
  float end = lift > 0.0 && q.x < 0.0 ? -top.y - e * 0.12 : -q.y - e * 0.1;
  vec4 o = over(vec4(0.0), c * 0.75, cover(max(shackle, end)));
  o = over(o, c, cover(box(q - vec2(0.0, -e * 0.32), vec2(e * 0.66, e * 0.5), e * 0.14)));
  float hole = min(length(q - vec2(0.0, -e * 0.24)) - e * 0.12,
                   box(q - vec2(0.0, -e * 0.44), vec2(e * 0.05, e * 0.16), e * 0.04));
  return over(o, c * 0.35, cover(hole));
}

float arrow(vec2 q, float s) {
  float w = s * 0.05;
  float d = segment(q, vec2(-s * 0.22, 0.0), vec2(s * 0.24, 0.0));
  d = min(d, segment(q, vec2(-s * 0.24, 0.0), vec2(-s * 0.04, s * 0.2)));
  d = min(d, segment(q, vec2(-s * 0.24, 0.0), vec2(-s * 0.04, -s * 0.2)));
  return d - w;
}

float speaker(vec2 q, float s, bool on) {
  float body = box(q - vec2(-s * 0.2, 0.0), vec2(s * 0.07, s * 0.09), s * 0.02);
  float x = q.x + s * 0.05;
  float h = mix(s * 0.09, s * 0.23, clamp((x + s * 0.08) / (s * 0.16), 0.0, 1.0));
  float cone = max(abs(q.y) - h, abs(x) - s * 0.08);
  float d = min(body, cone);
  vec2 w = q - vec2(s * 0.03, 0.0);
  if (on) {
    float inView = w.x > 0.0 && abs(w.y) < w.x * 1.3 ? 0.0 : 1e4;
    float waves = min(abs(length(w) - s * 0.14), abs(length(w) - s * 0.25)) - s * 0.03;
    return min(d, max(waves, inView));
  }
  vec2 m = q - vec2(s * 0.2, 0.0);
  float xmark = min(segment(m, vec2(-0.08, -0.08) * s, vec2(0.08, 0.08) * s),
                    segment(m, vec2(-0.08, 0.08) * s, vec2(0.08, -0.08) * s)) - s * 0.035;
  return min(d, xmark);
}

void main() {
#ifdef TEXT
  float d = (texture(uTexture, vUv).r - 0.5) * uDistanceScale;
  float blur = max(uSoftness, 1.0);
  float fill = clamp(d / blur + 0.5, 0.0, 1.0);
  float rim = clamp((d + uOutline) / blur + 0.5, 0.0, 1.0) - fill;
  float a = fill * uColor.a + rim * uOutlineColor.a;
  fragColor = vec4(uColor.rgb * (fill * uColor.a) + uOutlineColor.rgb * (rim * uOutlineColor.a), a);
#else
  if (vLocal.x > uFill) discard;
  vec4 color = uColor;
  vec2 p = (vLocal - 0.5) * uSize;
#if defined(PICTURE)
  // A Snapshot's picture, in a rounded frame; rows count from the bottom in the texture.
  float a = uColor.a * cover(box(p, uSize * 0.5, uRadius));
  fragColor = vec4(texture(uTexture, vec2(vLocal.x, 1.0 - vLocal.y)).rgb * a, a);
  return;
#elif defined(SHAPES)
  if (uMode == 10) {
    vec2 q = vec2(abs(p.x), -p.y);
    vec2 n = normalize(vec2(uSize.y, uSize.x * 0.5));
    float d = max(-(q.y + uSize.y * 0.5), dot(q - vec2(0.0, uSize.y * 0.5), n));
    color.a *= cover(d);
  } else if (uMode == 11) {
    float r = length(p / (uSize * 0.5));
    color.a *= pow(clamp(1.0 - r, 0.0, 1.0), 1.6);
  } else if (uMode == 12) {
    color.a *= 1.0 - vLocal.y;
  } else if (uMode == 1) {
    vec2 q = abs(p) - (uSize * 0.5 - vec2(uRadius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
    color.a *= clamp(0.5 - d, 0.0, 1.0);
  } else if (uMode == 2) {
    color.a *= clamp(min(uSize.x, uSize.y) * 0.5 - length(p) + 0.5, 0.0, 1.0);
  }
#elif defined(ICONS)
  {
    vec2 q = vec2(p.x, -p.y);  // y up
    float s = min(uSize.x, uSize.y);
    vec4 o;
    if (uMode == 4) o = coin(q, s * 0.48, color.rgb);
    else if (uMode == 5) o = starIcon(q, s * 0.5, color.rgb);
    else if (uMode == 6) o = padlock(q, s * 0.5, color.rgb, 0.0);
    else if (uMode == 13) o = padlock(q - vec2(0.0, -s * 0.06), s * 0.44, color.rgb, s * 0.12);
    else {
      // Sound off greys its button as well, so the two states differ at a glance.
      vec3 face = uMode == 9 ? mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.5, 0.2))), 0.75) * 0.8
                             : color.rgb;
      o = vec4(face, 1.0) * cover(box(p, uSize * 0.5, uRadius));
      vec2 at = q - vec2(-0.5 * (uSize.x - s), 0.0);
      float d = uMode == 7 ? arrow(at, s) : speaker(at, s, uMode == 8);
      o = over(o, vec3(1.0), cover(d) * (uMode == 9 ? 0.75 : 1.0));
    }
    fragColor = o * color.a;
    return;
  }
#endif
  fragColor = vec4(color.rgb * color.a, color.a);
#endif
}
)";

const char* const kScreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// The glow at a quarter of the resolution, in two passes: the bright parts of the picture, then
// those spread over a small 2D kernel, which is stretched smoothly over the screen and added to
// it. At this size nine taps look as soft as a separable blur. The bright parts are found once
// for each of the glow's pixels rather than for every tap that reads them: a software GL pays for
// every operation of every tap.
//
// The picture is graded already: its bright parts are measured on the colours before the grade,
// kept at the glow's strength (which also keeps them within a byte), and the spread glow is
// added as the grade would have lit it.
const char* const kBrightFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uImage;
out vec4 fragColor;
void main() {
  // The grade undone: the tint and contrast, then the saturation.
  vec3 c = texture(uImage, vUv).rgb / (1.06 * gradeTint()) + 0.03 / 1.06;
  fragColor = vec4(glowOf(saturation(c, 1.0 / 1.12)) * 0.35, 0.0);
}
)";

const char* const kGlowFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uImage;
uniform vec2 uTexel;
out vec4 fragColor;
vec3 at(vec2 offset) { return texture(uImage, vUv + offset * uTexel).rgb; }
void main() {
  vec3 sum = at(vec2(0.0)) * 0.2;
  sum += (at(vec2(1.2, 1.2)) + at(vec2(-1.2, 1.2)) + at(vec2(1.2, -1.2)) + at(vec2(-1.2, -1.2))) *
         0.125;
  sum += (at(vec2(2.8, 0.0)) + at(vec2(-2.8, 0.0)) + at(vec2(0.0, 2.8)) + at(vec2(0.0, -2.8))) *
         0.075;
  fragColor = vec4(graded(sum, 0.0), 0.0);
}
)";

// The world's picture onto the screen: stretched when it was drawn smaller, its edges smoothed
// where the level asks for it without multisampling (built with SMOOTH defined, and FAR for the
// longer reach: a software GL runs both sides of a branch, so a switch in a uniform would cost
// every pixel the smoothing), and the glow added where it was made (built with GLOW, so a
// picture without one reads one texture, not two).
//
// The smoothing looks at the four diagonal neighbours: where their brightness differs, the pixel
// lies on an edge, and it is blended along the edge (across the gradient) over a reach that grows
// as the edge gets closer to horizontal or vertical, where stair steps are longest. The
// neighbours are read unfiltered, which a software GL does at a fraction of a filtered read's
// cost; only the reads along the edge are filtered, and off an edge they have no reach and fall
// on the pixel itself, so the pixel is never read on its own. FAR adds a pair of reads twice as
// far along, kept where their blend stays within the neighbours' range, so a thin line is never
// smeared away.
const char* const kFinishFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uImage;
uniform sampler2D uGlow;
uniform vec2 uTexel;  // of uImage
out vec4 fragColor;
#ifdef SMOOTH
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
float lumaAt(ivec2 texel) { return luma(texelFetch(uImage, texel, 0).rgb); }
vec3 at(vec2 offset) { return texture(uImage, vUv + offset * uTexel).rgb; }
vec3 smoothed() {
  ivec2 p = ivec2(vUv / uTexel);
  float nw = lumaAt(p + ivec2(-1, 1)), ne = lumaAt(p + ivec2(1, 1));
  float sw = lumaAt(p + ivec2(-1, -1)), se = lumaAt(p + ivec2(1, -1));
  float lo = min(min(nw, ne), min(sw, se));
  float hi = max(max(nw, ne), max(sw, se));
  vec2 across = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
  float shortest = min(abs(across.x), abs(across.y)) + max((nw + ne + sw + se) * 0.03, 0.008);
  float edge = step(max(0.05, hi * 0.125), hi - lo);
  vec2 along = clamp(across / shortest, -4.0, 4.0) * edge;
  vec3 near = 0.5 * (at(along * -0.25) + at(along * 0.25));
#ifdef FAR
  vec3 far = 0.5 * near + 0.25 * (at(along * -0.5) + at(along * 0.5));
  float l = luma(far);
  return l < lo || l > hi ? near : far;
#else
  return near;
#endif
}
#endif
void main() {
#ifdef SMOOTH
  vec3 c = smoothed();
#else
  vec3 c = texture(uImage, vUv).rgb;
#endif
#ifdef GLOW
  c += texture(uGlow, vUv).rgb;
#endif
  fragColor = vec4(c, 1.0);
}
)";

// The glow added straight onto a picture that is already on the screen at full size.
const char* const kGlowAddFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uImage;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uImage, vUv).rgb, 0.0); }
)";

// The picture's grade, drawn by every pass that writes the picture rather than by a copy of the
// whole screen afterwards: a touch of warmth and contrast, and darker corners to hold the eye on
// the board. It is linear but for the contrast's offset, so a layer graded alone and blended
// over the graded picture gives the graded blend.
// The grade's part that needs no pixel's place on the picture, which a vertex stage can take.
const char* const kGradeColour = R"(
uniform highp int uGrade;
vec3 saturation(vec3 c, float k) { return mix(vec3(dot(c, vec3(0.299, 0.587, 0.114))), c, k); }
// `coverage` is the layer's alpha when its colour is premultiplied: it carries that much offset.
vec3 gradedColour(vec3 c, float coverage) {
  return uGrade == 0 ? c : 1.06 * saturation(c, 1.12) - 0.03 * coverage;
}
)";

// The picture's grade, drawn by every pass that writes the picture rather than by a copy of the
// whole screen afterwards: a touch of warmth and contrast, and darker corners to hold the eye on
// the board. It is linear but for the contrast's offset, so a layer graded alone and blended
// over the graded picture gives the graded blend.
const char* const kGrading = R"(
uniform vec2 uGradeTexel;  // one over the picture's size in pixels
uniform float uOwnGlow;
// Only what is nearly white glows: lamps, flames, glints, never a whole field of snow.
vec3 glowOf(vec3 c) {
  return c * smoothstep(0.9, 1.0, max(c.r, max(c.g, c.b))) *
         smoothstep(0.6, 0.75, dot(c, vec3(0.299, 0.587, 0.114)));
}
// Where the glow pass does not run, a surface adds the glow it would have had under itself: the
// wide bright skies keep their light, and only the halo spilling over edges is gone.
vec3 withOwnGlow(vec3 c) { return c + glowOf(c) * uOwnGlow; }
vec3 gradeTint() {
  vec2 fromCentre = gl_FragCoord.xy * uGradeTexel - 0.5;
  return vec3(1.02, 1.0, 0.97) * (1.0 - 0.55 * dot(fromCentre, fromCentre));
}
// What is left of the grade for a colour that gradedColour took already.
vec3 vignette() { return uGrade == 0 ? vec3(1.0) : gradeTint(); }
vec3 graded(vec3 c, float coverage) {
  if (uGrade == 0) return c;
  return gradeTint() * gradedColour(c, coverage);
}
)";

std::string withPrelude(const char* source, std::string_view prelude) {
  std::string s(source);
  // After the version line, which must come first, and the precision that follows it.
  std::size_t at = s.find('\n');
  if (s.compare(at + 1, 9, "precision") == 0) at = s.find('\n', at + 1);
  s.insert(at + 1, prelude);
  return s;
}

// The later default precision is the one that holds.
std::string atPrecision(std::string source, bool full) {
  return full ? withPrelude(source.c_str(), "precision highp float;\n") : source;
}

// A picture that is not graded draws its colours as they are. Built into the programs rather
// than skipped by uGrade: a software GL may run the grade's maths for every pixel either way.
const char* const kNoGrading = R"(
vec3 withOwnGlow(vec3 c) { return c; }
vec3 graded(vec3 c, float coverage) { return c; }
)";

std::string withGrading(const char* source, bool graded) {
  return graded ? withPrelude(source, std::string(kGradeColour) + kGrading)
                : withPrelude(source, kNoGrading);
}

std::string withGradeColour(const char* source) { return withPrelude(source, kGradeColour); }

}  // namespace bt::shaders
