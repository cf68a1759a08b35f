// The grade's part that needs no pixel's place on the picture, which a vertex stage can take.
uniform highp int uGrade;
vec3 saturation(vec3 c, float k) { return mix(vec3(dot(c, vec3(0.299, 0.587, 0.114))), c, k); }
// `coverage` is the layer's alpha when its colour is premultiplied: it carries that much offset.
vec3 gradedColour(vec3 c, float coverage) {
  return uGrade == 0 ? c : 1.06 * saturation(c, 1.12) - 0.03 * coverage;
}
