#version 300 es
precision mediump float;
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
