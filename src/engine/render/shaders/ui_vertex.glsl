#version 300 es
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
