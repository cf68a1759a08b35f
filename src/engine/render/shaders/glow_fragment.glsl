#version 300 es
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
