#version 300 es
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
uniform vec3 uAmbient;     // the sky's fill, on what faces up
uniform vec3 uGroundFill;  // the ground's, on what faces down
uniform vec3 uRim;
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
    vec3 fill = mix(uGroundFill, uAmbient, 0.5 + 0.5 * n.y);
    // The rim lights what turns its side to the eye, not the ground seen at a glancing angle:
    // upright outlines read against the sky.
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float rim = edge * edge * edge * (1.0 - abs(n.y));
    // Faces turned from the light get none of it, shadow or not, so they skip the map.
    float reaching = diffuse > 0.0 ? lightReaching() : 0.0;
    color = base * fill + (base * diffuse + specular) * uLightColor * reaching + uRim * rim;
    color = shoulder(mix(color, base, uEmission));
  }
  // Without fog the factor is exactly 1.
  color = mix(uFogColor, color, fall(eyeDistance2 * uFogDensity * uFogDensity));
  // Graded as if opaque: over a graded picture, a graded layer blends to the graded blend.
  fragColor = vec4(graded(withOwnGlow(color), 1.0), uColor.a);
}
