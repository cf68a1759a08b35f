// The picture's grade, drawn by every pass that writes the picture rather than by a copy of the
// whole screen afterwards: a touch of warmth and contrast, and darker corners to hold the eye on
// the board. It is linear but for the contrast's offset, so a layer graded alone and blended
// over the graded picture gives the graded blend.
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
