#version 300 es
precision highp float;
// Built for each kind of sky, with STARS or DUSK defined or neither for the plain gradient, and
// CLOUDS where it has them: a software GL runs every branch of a shader for every pixel, so one
// program for all would pay for the stars and the moon behind every day's clouds.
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
