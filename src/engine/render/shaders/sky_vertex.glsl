#version 300 es
uniform mat4 uInverseViewProjection;
uniform vec2 uTurn;  // cosine and sine of the sky's turn about the vertical
out vec3 vDirection;
// The direction is turned here: a turn is linear, so it holds across the triangle.
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
  vec3 d = far.xyz / far.w - near.xyz / near.w;
  vDirection = vec3(uTurn.x * d.x - uTurn.y * d.z, d.y, uTurn.y * d.x + uTurn.x * d.z);
  gl_Position = vec4(corner, 1.0, 1.0);
}
