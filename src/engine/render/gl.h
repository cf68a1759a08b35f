#pragma once
// The one place the renderer takes its GL ES 3.0 declarations from; the same header exists on
// Android.
#include <GLES3/gl3.h>

namespace bt {

// Every texture of ours is sampled smoothly and never wraps: screen-sized targets, the shadow
// map and text. Applies to the texture bound to GL_TEXTURE_2D.
inline void setLinearClampSampling() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace bt
