#version 300 es
// Built twice, with GLOW or CHUNK defined, so that neither look pays for the other's maths on
// every pixel. The colour is graded here, once a corner: the grade is linear in it but for an
// offset, so only the darker corners of the picture are left for each pixel.
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aStreakSpin;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform float uOver;  // 1 blended over the picture, 0 added to it
out vec2 vCorner;  // from -1 to 1 across the particle's square
out vec4 vColor;
#ifdef CHUNK
out vec3 vShaded;  // the colour of the chunk's shaded half; vColor has its lit one
#endif
// A still particle faces the camera, a chunk turned by its spin; a streak lies along its motion,
// as long as its size plus the streak, and as wide as its size.
void main() {
  float size = aCenterSize.w;
  vec3 streak = aStreakSpin.xyz;
  vec3 side = uRight;
  vec3 along = uUp;
  float reach = size;
  vec3 across = cross(streak, cross(uRight, uUp));
  if (dot(across, across) > 1e-8) {
    along = normalize(streak);
    side = normalize(across);
    reach += sqrt(dot(streak, streak));
  } else {
    float c = cos(aStreakSpin.w), s = sin(aStreakSpin.w);
    side = uRight * c + uUp * s;
    along = uUp * c - uRight * s;
  }
#ifdef GLOW
  // A faint glow's light sinks under half a step of a colour channel nearer its heart than a
  // strong one's: its octagon shrinks to there (a quarter power of the alpha follows the fourth
  // power of the falloff's tail, with room for the brightest colours), and a fading cloud of
  // dust, biggest when it is faintest, shades a tenth fewer pixels for the same picture.
  vec2 corner = aCorner * clamp(1.1111 - 0.1 * inversesqrt(sqrt(max(aColor.a, 1e-6))), 0.0, 1.0);
#else
  vec2 corner = aCorner;
#endif
  vec3 p = aCenterSize.xyz + side * (corner.x * size) + along * (corner.y * reach);
  vCorner = corner * 2.0;
#ifdef CHUNK
  vColor = vec4(gradedColour(aColor.rgb * 1.15, uOver), aColor.a);
  vShaded = gradedColour(aColor.rgb * 0.7, uOver);
#else
  // The glow's light is boosted once a corner, not for every pixel.
  vColor = vec4(gradedColour(aColor.rgb, uOver), aColor.a * 1.6);
#endif
  gl_Position = uViewProjection * vec4(p, 1.0);
}
