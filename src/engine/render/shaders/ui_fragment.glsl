#version 300 es
precision highp float;
// Built five times, with nothing, SHAPES, TEXT, ICONS or PICTURE defined, for the modes each draws:
// a software GL runs every branch of a shader for every pixel, so one program for all would pay
// for the icons' maths under every flat background.
//
// Modes: 0 flat, 1 rounded box, 2 disc, 3 text from the glyph atlas' distance field, 4 and up
// the game's icons, drawn as shapes so they cost no texture and stay sharp at every size. Text
// works in screen pixels: uDistanceScale turns a field value into pixels from the outline, so
// edges are one pixel soft at every size, the rim (uOutline pixels wide) and the shadow's blur
// (uSoftness) are exact, and colours come premultiplied.
//
// Scenery: 10 peak (a triangle standing on the box's bottom edge), 11 glow (soft towards its
// rim), 12 fade (full at the top, clear at the bottom), for backdrops made of a few shapes; 15 a
// ring (a band round an oval hole, a planet's ring seen aslant) and 16 its near half, the lower
// one, to lay over the planet that the whole ring is drawn behind.
//
// 17 framed: the rounded box inside a border of its own colour lightened, so a dark card stands
// off a dark sky.
//
// Icons: 4 coin, 5 star, 6 padlock, each in the image's colour over nothing; 7 back arrow, 8 sound
// on and 9 sound off, each a white sign on a rounded button of the image's colour, the sign in
// the button's left square so a label can stand to its right; 13 an open padlock.
//
// 14: a picture a Snapshot took, sampled from uTexture in a rounded frame.
in vec2 vLocal;
in vec2 vUv;
uniform vec4 uColor;
uniform int uMode;
uniform vec2 uSize;
uniform float uRadius;
uniform float uFill;
uniform sampler2D uTexture;
uniform float uDistanceScale;
uniform float uOutline;
uniform vec4 uOutlineColor;
uniform float uSoftness;
out vec4 fragColor;

float box(vec2 p, vec2 hs, float r) {
  vec2 q = abs(p) - hs + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float segment(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}
float cover(float d) { return clamp(0.5 - d, 0.0, 1.0); }
// Paints a layer over what is there, premultiplied.
vec4 over(vec4 under, vec3 rgb, float a) { return vec4(rgb * a, a) + under * (1.0 - a); }

// A five-pointed star of outer radius r: the point is folded into the half sector between the
// top tip and the next notch, and measured against the straight edge joining them.
float star(vec2 q, float r) {
  const float kSector = 1.2566371;
  float a = abs(mod(atan(q.x, q.y) + kSector * 0.5, kSector) - kSector * 0.5);
  vec2 f = length(q) * vec2(sin(a), cos(a));
  vec2 tip = vec2(0.0, r), notch = r * 0.45 * vec2(sin(kSector * 0.5), cos(kSector * 0.5));
  vec2 edge = notch - tip, rel = f - tip;
  float side = edge.x * rel.y - edge.y * rel.x;
  return segment(f, tip, notch) * (side < 0.0 ? -1.0 : 1.0);
}

vec4 coin(vec2 q, float e, vec3 c) {
  vec4 o = over(vec4(0.0), c * 0.7, cover(length(q) - e));
  float light = 1.0 + 0.35 * clamp(dot(q, vec2(-0.6, 0.8)) / e, -1.0, 1.0);
  o = over(o, c * light, cover(length(q) - e * 0.8));
  o = over(o, c * 0.78, cover(abs(length(q) - e * 0.52) - e * 0.06));
  return o;
}

vec4 starIcon(vec2 q, float e, vec3 c) {
  vec4 o = over(vec4(0.0), c * 0.72, cover(star(q, e)));
  o = over(o, min(c * 1.25, vec3(1.0)), cover(star(q - vec2(0.0, e * 0.05), e * 0.62)));
  return o;
}

// An open lock's shackle stands `lift` higher on its right leg, the left one out of the body.
vec4 padlock(vec2 q, float e, vec3 c, float lift) {
  vec2 top = q - vec2(0.0, e * 0.2 + lift);
  float arc = abs(length(top) - e * 0.38) - e * 0.1;
  float shackle = top.y > 0.0 ? arc : abs(abs(top.x) - e * 0.38) - e * 0.1;
  float end = lift > 0.0 && q.x < 0.0 ? -top.y - e * 0.12 : -q.y - e * 0.1;
  vec4 o = over(vec4(0.0), c * 0.75, cover(max(shackle, end)));
  o = over(o, c, cover(box(q - vec2(0.0, -e * 0.32), vec2(e * 0.66, e * 0.5), e * 0.14)));
  float hole = min(length(q - vec2(0.0, -e * 0.24)) - e * 0.12,
                   box(q - vec2(0.0, -e * 0.44), vec2(e * 0.05, e * 0.16), e * 0.04));
  return over(o, c * 0.35, cover(hole));
}

float arrow(vec2 q, float s) {
  float w = s * 0.05;
  float d = segment(q, vec2(-s * 0.22, 0.0), vec2(s * 0.24, 0.0));
  d = min(d, segment(q, vec2(-s * 0.24, 0.0), vec2(-s * 0.04, s * 0.2)));
  d = min(d, segment(q, vec2(-s * 0.24, 0.0), vec2(-s * 0.04, -s * 0.2)));
  return d - w;
}

float speaker(vec2 q, float s, bool on) {
  float body = box(q - vec2(-s * 0.2, 0.0), vec2(s * 0.07, s * 0.09), s * 0.02);
  float x = q.x + s * 0.05;
  float h = mix(s * 0.09, s * 0.23, clamp((x + s * 0.08) / (s * 0.16), 0.0, 1.0));
  float cone = max(abs(q.y) - h, abs(x) - s * 0.08);
  float d = min(body, cone);
  vec2 w = q - vec2(s * 0.03, 0.0);
  if (on) {
    float inView = w.x > 0.0 && abs(w.y) < w.x * 1.3 ? 0.0 : 1e4;
    float waves = min(abs(length(w) - s * 0.14), abs(length(w) - s * 0.25)) - s * 0.03;
    return min(d, max(waves, inView));
  }
  vec2 m = q - vec2(s * 0.2, 0.0);
  float xmark = min(segment(m, vec2(-0.08, -0.08) * s, vec2(0.08, 0.08) * s),
                    segment(m, vec2(-0.08, 0.08) * s, vec2(0.08, -0.08) * s)) - s * 0.035;
  return min(d, xmark);
}

void main() {
#ifdef TEXT
  float d = (texture(uTexture, vUv).r - 0.5) * uDistanceScale;
  float blur = max(uSoftness, 1.0);
  float fill = clamp(d / blur + 0.5, 0.0, 1.0);
  float rim = clamp((d + uOutline) / blur + 0.5, 0.0, 1.0) - fill;
  float a = fill * uColor.a + rim * uOutlineColor.a;
  fragColor = vec4(uColor.rgb * (fill * uColor.a) + uOutlineColor.rgb * (rim * uOutlineColor.a), a);
#else
  if (vLocal.x > uFill) discard;
  vec4 color = uColor;
  vec2 p = (vLocal - 0.5) * uSize;
#if defined(PICTURE)
  // A Snapshot's picture, in a rounded frame; rows count from the bottom in the texture.
  float a = uColor.a * cover(box(p, uSize * 0.5, uRadius));
  fragColor = vec4(texture(uTexture, vec2(vLocal.x, 1.0 - vLocal.y)).rgb * a, a);
  return;
#elif defined(SHAPES)
  if (uMode == 10) {
    vec2 q = vec2(abs(p.x), -p.y);
    vec2 n = normalize(vec2(uSize.y, uSize.x * 0.5));
    float d = max(-(q.y + uSize.y * 0.5), dot(q - vec2(0.0, uSize.y * 0.5), n));
    color.a *= cover(d);
  } else if (uMode == 11) {
    float r = length(p / (uSize * 0.5));
    color.a *= pow(clamp(1.0 - r, 0.0, 1.0), 1.6);
  } else if (uMode == 12) {
    color.a *= 1.0 - vLocal.y;
  } else if (uMode == 15 || uMode == 16) {
    float r = length(p / (uSize * 0.5));
    float w = fwidth(r);
    float band = min(1.0 - r, r - 0.72) / max(w, 1e-4);
    color.a *= clamp(band + 0.5, 0.0, 1.0) * (uMode == 16 && p.y < 0.0 ? 0.0 : 1.0);
  } else if (uMode == 1 || uMode == 17) {
    vec2 q = abs(p) - (uSize * 0.5 - vec2(uRadius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
    color.a *= clamp(0.5 - d, 0.0, 1.0);
    if (uMode == 17) {
      float border = 0.014 * min(uSize.x, uSize.y);
      float onBorder = clamp(d + border + 0.5, 0.0, 1.0);
      color.rgb = mix(color.rgb, mix(color.rgb, vec3(1.0), 0.5), onBorder);
      color.a = max(color.a, onBorder * clamp(0.5 - d, 0.0, 1.0));
    }
  } else if (uMode == 2) {
    color.a *= clamp(min(uSize.x, uSize.y) * 0.5 - length(p) + 0.5, 0.0, 1.0);
  }
#elif defined(ICONS)
  {
    vec2 q = vec2(p.x, -p.y);  // y up
    float s = min(uSize.x, uSize.y);
    vec4 o;
    if (uMode == 4) o = coin(q, s * 0.48, color.rgb);
    else if (uMode == 5) o = starIcon(q, s * 0.5, color.rgb);
    else if (uMode == 6) o = padlock(q, s * 0.5, color.rgb, 0.0);
    else if (uMode == 13) o = padlock(q - vec2(0.0, -s * 0.06), s * 0.44, color.rgb, s * 0.12);
    else {
      // Sound off greys its button as well, so the two states differ at a glance.
      vec3 face = uMode == 9 ? mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.5, 0.2))), 0.75) * 0.8
                             : color.rgb;
      o = vec4(face, 1.0) * cover(box(p, uSize * 0.5, uRadius));
      vec2 at = q - vec2(-0.5 * (uSize.x - s), 0.0);
      float d = uMode == 7 ? arrow(at, s) : speaker(at, s, uMode == 8);
      o = over(o, vec3(1.0), cover(d) * (uMode == 9 ? 0.75 : 1.0));
    }
    fragColor = o * color.a;
    return;
  }
#endif
  fragColor = vec4(color.rgb * color.a, color.a);
#endif
}
