#version 300 es
precision mediump float;
// A glow, brightest at its heart and clear from its rim in; a chunk, with a lit and a shaded half.
// Premultiplied, so that one blend function serves the blended and the added ones.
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
