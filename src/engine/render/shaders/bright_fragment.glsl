#version 300 es
precision mediump float;
// The glow at a quarter of the resolution, in two passes: the bright parts of the picture, then
// those spread over a small 2D kernel, which is stretched smoothly over the screen and added to
// it. At this size nine taps look as soft as a separable blur. The bright parts are found once
// for each of the glow's pixels rather than for every tap that reads them: a software GL pays for
// every operation of every tap.
//
// The picture is graded already: its bright parts are measured on the colours before the grade,
// kept at the glow's strength (which also keeps them within a byte), and the spread glow is
// added as the grade would have lit it.
in vec2 vUv;
uniform sampler2D uImage;
out vec4 fragColor;
void main() {
  // The grade undone: the tint and contrast, then the saturation.
  vec3 c = texture(uImage, vUv).rgb / (1.06 * gradeTint()) + 0.03 / 1.06;
  fragColor = vec4(glowOf(saturation(c, 1.0 / 1.12)) * 0.35, 0.0);
}
