#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec2 aUv;
uniform mat4 uTransform;
#ifdef TEXT
// The atlas's texture holds only the rows its glyphs have reached (AtlasTexture).
uniform float uAtlasRowsScale;
#endif
out vec2 vLocal;
out vec2 vUv;
void main() {
  vLocal = aCorner;
#ifdef TEXT
  vUv = vec2(aUv.x, aUv.y * uAtlasRowsScale);
#else
  vUv = aUv;
#endif
  gl_Position = uTransform * vec4(aCorner, 0.0, 1.0);
}
