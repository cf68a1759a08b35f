#version 300 es
precision mediump float;
// The glow added straight onto a picture that is already on the screen at full size.
in vec2 vUv;
uniform sampler2D uImage;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uImage, vUv).rgb, 0.0); }
